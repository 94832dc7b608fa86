#include "app/services/KVTDesktopAdManager.h"

namespace KVT::Common {

void KVTDesktopAdManager::DisplayAd(const std::function<void()>&, const std::function<void()>&,
                                    const std::function<void()>& onNoAd) {
    if (onNoAd) onNoAd();
}

void KVTDesktopAdManager::DisplayRewardedVideo(
    const std::function<void()>&, const RewardedVideoParameters&,
    const std::function<void(RewardedVideoResult)>& onResult) {
    if (onResult) onResult(RewardedVideoResult::NoAdShown);
}

void KVTDesktopAdManager::ShowNoSkippingMessage(const std::function<void()>& onConfirm) {
    if (onConfirm) onConfirm();
}

void KVTDesktopAdManager::ShowAdNotAvailableMessage(const std::function<void()>& onConfirm) {
    if (onConfirm) onConfirm();
}

}  // namespace KVT::Common
