/*
 * Keeps a player's progression in memory: the getters and setters pass values to and from public
 * fields without checks, so a test can preset what a manager reads and inspect what it wrote.
 */
#pragma once
// The progression values of a profile as plain fields, for the managers'
// tests.
#include <cstdint>

#include "player/profile/KVTPlayerProfile.h"

namespace ProgressionTest {

struct Profile : KVT::Profile::KVTIProgressionProfile {
    std::uint32_t level = 1, exp = 0;
    std::int32_t title = 0;
    KVT::Profile::KVTGender gender = KVT::Profile::KVTGender::Unknown;
    std::uint32_t GetPlayerProgressionLevel() const override { return level; }
    void SetPlayerProgressionLevel(std::uint32_t l) override { level = l; }
    std::uint32_t GetExpForCurrentPlayerProgressionLevel() const override { return exp; }
    void SetExpForCurrentPlayerProgressionLevel(std::uint32_t e) override { exp = e; }
    std::int32_t GetSelectedProgressionTitleID() const override { return title; }
    void SetSelectedProgressionTitleID(std::int32_t id) override { title = id; }
    KVT::Profile::KVTGender GetSelectedProgressionTitleGender() const override { return gender; }
    void SetSelectedProgressionTitleGender(KVT::Profile::KVTGender g) override { gender = g; }
    // Assigns a freshly built Profile, so level goes back to 1, exp and title to 0 and gender to
    // Unknown.
    void ResetProgression() override { *this = Profile(); }
};

}  // namespace ProgressionTest
