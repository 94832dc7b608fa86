/*
 * Puts static calls in front of the single host: each one fetches the instance anew and, when the
 * host or the member it needs is unset, falls back to a neutral result instead of failing.
 */
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

std::string KVTUIControlsHost::Text(std::string_view key) {
    auto* host = instance();
    if (host && host->lookUpText) return host->lookUpText(key);
    return std::string(key);
}

int KVTUIControlsHost::AddFrameRateBlocker(FrameRateBlocker blocker) {
    auto* host = instance();
    if (!host || !host->addFrameRateBlocker) return 0;
    return host->addFrameRateBlocker(std::move(blocker));
}

void KVTUIControlsHost::RemoveFrameRateBlocker(int id) {
    // Id 0 is what AddFrameRateBlocker gives when nothing was registered, so a caller may hand its
    // result back here without checking it.
    auto* host = instance();
    if (id != 0 && host && host->removeFrameRateBlocker) host->removeFrameRateBlocker(id);
}

KVTUIManagerBaseCore* KVTUIControlsHost::UIManager() {
    auto* host = instance();
    return host ? host->uiManager : nullptr;
}

KVTINicknameService* KVTUIControlsHost::NicknameService() {
    auto* host = instance();
    return host ? host->nicknameService : nullptr;
}

void KVTUIControlsHost::PlayAudioHook(std::string_view hook) {
    auto* host = instance();
    if (host && host->playAudioHook) host->playAudioHook(hook);
}

}  // namespace KVT::UI
