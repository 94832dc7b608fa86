#pragma once
// The app's progression and boosts: the Rummy progression manager over the
// level table and titles of assets/progression, the boost manager with the
// "XP_BOOST" definition of assets/boosts, both attached to the game manager,
// and the figures the XP bar and the profile page show.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/screens/TBXPlayerProfilePageServices.h"

namespace Rummy::App {

class RummyGameManager;

class RummyPlayProgression {
public:
    // Detaches both managers when it goes.
    static std::unique_ptr<RummyPlayProgression> Attach(RummyGameManager& manager,
                                                        const std::filesystem::path& assets);
    ~RummyPlayProgression();
    RummyPlayProgression(const RummyPlayProgression&) = delete;
    RummyPlayProgression& operator=(const RummyPlayProgression&) = delete;

    // The XP figures from the progression manager; none without one.
    static std::optional<TBX::Profile::TBXProfileProgressionSource> Source();

private:
    explicit RummyPlayProgression(RummyGameManager& manager);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
