/*
 * Stands in for an ad service by answering display requests at once with the "no ad" outcome, so
 * callers waiting on a callback continue. Ad params come from an optional JSON file, are held as
 * text in a map and are served by GetAdParam. Listeners are notified only after the file has been
 * read as an object.
 */
#include "app/services/KVTDesktopAdManager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/config/KVTAppFolders.h"

namespace KVT::Common {

// The started and shown callbacks are not called; onNoAd runs before this method returns.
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

std::optional<std::string> KVTDesktopAdManager::GetAdParam(std::string_view key) const {
    // The map's transparent comparator lets the string_view be looked up without building a
    // string.
    auto found = adParams_.find(key);
    if (found == adParams_.end()) return std::nullopt;
    return found->second;
}

void KVTDesktopAdManager::LoadAdParams() {
    const auto file = Platform::KVTAppConfiguration::Current().GetString(AD_PARAMS_FILE_SETTING);
    if (!file || file->empty()) return;
    std::filesystem::path path(*file);
    if (path.is_relative())
        path = std::filesystem::path(Platform::KVTAppFolders::PersistentDataPath()) / path;
    std::ifstream in(path);
    // With exceptions turned off, a missing file or broken JSON gives a discarded value, which the
    // next test catches.
    const auto params = nlohmann::json::parse(in, nullptr, false);
    if (params.is_discarded() || !params.is_object()) {
        KVTLogger::LogWarning("Desktop ad params: the file is not a JSON object; none arrive");
        return;
    }
    // Every value is kept as the text the ad service would give.
    for (const auto& [key, value] : params.items())
        adParams_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    NotifyAdParamsReceived();
}

}  // namespace KVT::Common
