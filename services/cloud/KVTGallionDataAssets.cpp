/*
 * Stores deal texts as one byte per character and turns them back into text on demand, and
 * converts the manifest's start date to and from three plain numbers.
 */
#include "services/cloud/KVTGallionDataAssets.h"

namespace KVT::Gallion {

KVTGallionSavedDeal::KVTGallionSavedDeal(std::int32_t id, std::u16string_view deckString,
                                         std::u16string_view solutionString)
    : i(id), d(Compress(deckString)), s(Compress(solutionString)) {}

// Only characters up to U+00FF survive the round trip: U+0041 comes back as itself, but U+0141
// also becomes 0x41.
std::vector<std::uint8_t> KVTGallionSavedDeal::Compress(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (char16_t c : text) bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    return bytes;
}

std::u16string KVTGallionSavedDeal::Decompress(const std::vector<std::uint8_t>& bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes) text.push_back(static_cast<char16_t>(b));
    return text;
}

const std::u16string& KVTGallionSavedDeal::deckString() {
    // A flag, not an empty text, marks the work as done, so an empty deal is decoded once too.
    // Changing the bytes after that does not change the returned text.
    if (!deckDecoded_) {
        _deckString = Decompress(d);
        deckDecoded_ = true;
    }
    return _deckString;
}

const std::u16string& KVTGallionSavedDeal::solutionString() {
    if (!solutionDecoded_) {
        _solutionString = Decompress(s);
        solutionDecoded_ = true;
    }
    return _solutionString;
}

System::DateTime KVTGallionDailyChallengesManifest::GetDailyChallengeStartDate() const {
    return System::DateTime(dailyChallengeStartYear, dailyChallengeStartMonth,
                            dailyChallengeStartDay);
}

// The time of day is dropped.
void KVTGallionDailyChallengesManifest::SetDailyChallengeStartDate(System::DateTime date) {
    dailyChallengeStartYear = date.Year();
    dailyChallengeStartMonth = date.Month();
    dailyChallengeStartDay = date.Day();
}

}  // namespace KVT::Gallion
