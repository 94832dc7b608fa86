/*
 * Answers an XP bar's questions from the progression callbacks, asking them afresh on each call.
 * The fallback is chosen per figure, so one unset callback does not affect the others.
 */
#include "player/screens/TBXProfileProgressionData.h"

#include "content/localization/KVTLocalization.h"

namespace TBX::Profile {

std::string TBXProfileProgressionData::GetCurrentTitle() {
    const auto* p = ProgressionSource();
    return p && p->titleWithLevel
               ? p->titleWithLevel()
               : KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS);
}
namespace {
// The source's figures are never negative; a negative one reads as 0.
std::uint32_t Unsigned(std::int32_t value) {
    // A plain cast would turn -1 into 4294967295.
    return value > 0 ? static_cast<std::uint32_t>(value) : 0u;
}
}  // namespace

std::uint32_t TBXProfileProgressionData::GetXpSinceLevel() {
    const auto* p = ProgressionSource();
    return p && p->xpSinceLevel ? Unsigned(p->xpSinceLevel()) : FALLBACK_XP_SINCE_LEVEL;
}
std::uint32_t TBXProfileProgressionData::GetCurrentLevel() {
    const auto* p = ProgressionSource();
    return p && p->displayedLevel ? Unsigned(p->displayedLevel()) : 1u;
}
std::uint32_t TBXProfileProgressionData::GetXpForLevel(std::uint32_t level) {
    const auto* p = ProgressionSource();
    return p && p->xpThresholdForLevel
               ? Unsigned(p->xpThresholdForLevel(static_cast<std::int32_t>(level)))
               : FALLBACK_XP_FOR_LEVEL;
}
// Asks for the threshold of the level after the displayed one: at level 4, that of level 5. With
// no displayedLevel callback the level counts as 1, so level 2 is asked for.
std::uint32_t TBXProfileProgressionData::GetXpToNextLevel() {
    const auto* p = ProgressionSource();
    return p && p->xpThresholdForLevel ? GetXpForLevel(GetCurrentLevel() + 1)
                                       : FALLBACK_XP_FOR_LEVEL;
}

void TBXProfileProgressionData::SetTitlePopupVisible(bool visible) {
    if (visible == titlePopupVisible) return;
    // Stored before titlePopupOpened runs, so a callback that asks already finds the list visible.
    titlePopupVisible = visible;
    if (!visible)
        titlePopupScroll = -1.0f;
    else if (titlePopupOpened)
        titlePopupOpened();
}

}  // namespace TBX::Profile
