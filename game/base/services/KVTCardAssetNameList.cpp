/*
 * Splits card names into suits and ranks on first use and builds new names from them. The two
 * caches run parallel to the name list, so one index serves all three, and each reader fills them
 * through CacheCardAssets before touching them.
 */
#include "game/base/services/KVTCardAssetNameList.h"

#include <charconv>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

void KVTCardAssetNameList::SetCardAssetNames(std::vector<std::string> names) {
    cardAssetNames_ = std::move(names);
    // Without this, a new list of the same length would pass the size check in CacheCardAssets and
    // keep the old suits and ranks.
    cardSuits_.clear();
    cardRanks_.clear();
}

void KVTCardAssetNameList::CacheCardAssets() const {
    const std::size_t n = cardAssetNames_.size();
    if (cardSuits_.size() == n && cardRanks_.size() == n) return;
    cardSuits_.assign(n, '\0');
    cardRanks_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = cardAssetNames_[i];
        char suit = '\0';
        std::string digits;
        // Position does not matter: "h13" and "13h" both give suit h and rank 13, and letters
        // after the first are ignored.
        for (char c : name) {
            if (c >= '0' && c <= '9')
                digits += c;
            else if (suit == '\0')
                suit = c;
        }
        std::int32_t rank = 0;
        const bool valid =
            suit != '\0' && !digits.empty() &&
            std::from_chars(digits.data(), digits.data() + digits.size(), rank).ec == std::errc();
        // Digits too large for 32 bits also end here; the entry keeps its zeros so that later
        // indexes still line up.
        if (!valid) {
            KVTLogger::LogErrorFormat("Card asset name \"{0}\" needs a suit letter and a rank",
                                      name);
            continue;
        }
        cardSuits_[i] = suit;
        cardRanks_[i] = rank;
    }
}

const std::vector<char>& KVTCardAssetNameList::cardSuits() const {
    CacheCardAssets();
    return cardSuits_;
}

const std::vector<std::int32_t>& KVTCardAssetNameList::cardRanks() const {
    CacheCardAssets();
    return cardRanks_;
}

std::vector<std::string> KVTCardAssetNameList::GetCardAssetNames(std::string_view format) const {
    CacheCardAssets();
    std::vector<std::string> names;
    names.reserve(cardAssetNames_.size());
    for (std::size_t i = 0; i < cardAssetNames_.size(); ++i) {
        if (cardSuits_[i] == '\0') continue;
        names.push_back(
            Extensions::SafeFormat(format, std::string(1, cardSuits_[i]), cardRanks_[i]));
    }
    return names;
}

}  // namespace KVT::Common
