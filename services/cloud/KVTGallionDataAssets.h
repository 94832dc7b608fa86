#pragma once
// Data assets of the subscription-service edition on the other mobile
// platform: a compact saved deal, the daily-challenges and winning-deals
// manifests that hold them, and the shader warm-up list. Nothing in this game
// creates or loads them; they are kept so that such assets can be read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"

namespace KVT::Gallion {

class KVTGallionSavedDeal {
public:
    KVTGallionSavedDeal() = default;
    KVTGallionSavedDeal(std::int32_t id, std::u16string_view deckString,
                        std::u16string_view solutionString);

    // One byte per character, keeping each character's low 8 bits.
    static std::vector<std::uint8_t> Compress(std::u16string_view text);
    // One character per byte, of the byte's value.
    static std::u16string Decompress(const std::vector<std::uint8_t>& bytes);

    std::int32_t id() const { return i; }
    // Decoded on first use and kept.
    const std::u16string& deckString();
    const std::u16string& solutionString();

    std::int32_t i = 0;
    std::vector<std::uint8_t> d;
    std::vector<std::uint8_t> s;

private:
    std::u16string _deckString;
    bool deckDecoded_ = false;
    std::u16string _solutionString;
    bool solutionDecoded_ = false;
};

struct KVTGallionDailyChallengesManifest {
    System::DateTime GetDailyChallengeStartDate() const;
    void SetDailyChallengeStartDate(System::DateTime date);

    std::int32_t dailyChallengeStartYear = 2020;
    std::int32_t dailyChallengeStartMonth = 1;
    std::int32_t dailyChallengeStartDay = 1;
    // One deal per day from the start date.
    std::vector<KVTGallionSavedDeal> dailyChallenges;
};

struct KVTGallionWinningDealsManifest {
    std::vector<KVTGallionSavedDeal> winningDeals;
};

struct KVTGallionShaderWarmup {
    // The names of the shader-variant collections to prepare.
    std::vector<std::string> shaderVariantCollections;
};

}  // namespace KVT::Gallion
