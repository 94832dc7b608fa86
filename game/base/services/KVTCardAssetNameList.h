#pragma once
// The cards of a face set by name: a suit letter and a rank number each
// ("s1", "h13"). The suits and ranks are read from the names once and kept;
// setting new names drops them. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Common {

class KVTCardAssetNameList {
public:
    KVTCardAssetNameList() = default;
    explicit KVTCardAssetNameList(std::vector<std::string> names)
        : cardAssetNames_(std::move(names)) {}

    const std::vector<std::string>& cardAssetNames() const { return cardAssetNames_; }
    void SetCardAssetNames(std::vector<std::string> names);

    // Reads every name's suit (its first character that is not a digit) and
    // rank (its digits as a decimal number) unless both caches already hold
    // one entry per name. A name without a letter or a digit is logged and
    // kept as suit 0, rank 0.
    void CacheCardAssets() const;
    const std::vector<char>& cardSuits() const;
    const std::vector<std::int32_t>& cardRanks() const;

    // The format filled for every valid name, in list order: {0} the suit
    // letter, {1} the rank.
    std::vector<std::string> GetCardAssetNames(std::string_view format) const;

private:
    std::vector<std::string> cardAssetNames_;
    mutable std::vector<char> cardSuits_;
    mutable std::vector<std::int32_t> cardRanks_;
};

}  // namespace KVT::Common
