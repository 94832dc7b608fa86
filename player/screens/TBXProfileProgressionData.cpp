#include "player/screens/TBXProfileProgressionData.h"

#include "content/localization/KVTLocalization.h"

namespace TBX::Profile {

std::string TBXProfileProgressionData::GetCurrentTitle() {
    const auto* p = ProgressionSource();
    return p && p->titleWithLevel
               ? p->titleWithLevel()
               : KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS);
}
std::int32_t TBXProfileProgressionData::GetXpSinceLevel() {
    const auto* p = ProgressionSource();
    return p && p->xpSinceLevel ? p->xpSinceLevel() : FALLBACK_XP_SINCE_LEVEL;
}
std::int32_t TBXProfileProgressionData::GetCurrentLevel() {
    const auto* p = ProgressionSource();
    return p && p->displayedLevel ? p->displayedLevel() : 1;
}
std::int32_t TBXProfileProgressionData::GetXpForLevel(std::int32_t level) {
    const auto* p = ProgressionSource();
    return p && p->xpThresholdForLevel ? p->xpThresholdForLevel(level) : FALLBACK_XP_FOR_LEVEL;
}
std::int32_t TBXProfileProgressionData::GetXpToNextLevel() {
    const auto* p = ProgressionSource();
    return p && p->xpThresholdForLevel ? GetXpForLevel(GetCurrentLevel() + 1)
                                       : FALLBACK_XP_FOR_LEVEL;
}

void TBXProfileProgressionData::SetTitlePopupVisible(bool visible) {
    if (visible == titlePopupVisible) return;
    titlePopupVisible = visible;
    if (!visible)
        titlePopupScroll = -1.0f;
    else if (titlePopupOpened)
        titlePopupOpened();
}

}  // namespace TBX::Profile
