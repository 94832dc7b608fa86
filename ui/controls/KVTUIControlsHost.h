#pragma once
// What the controls need of the app above them, reached without naming it:
// texts by key (the app's localization answers), the product name, the
// frame-rate limiter's blockers, the UI manager that shows dialogs and the
// nickname service the nickname popup asks. The
// app creates one host and fills in what it has; a control whose service is
// missing goes on without it.
#include <functional>
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::UI {

class KVTINicknameService;
class KVTUIManagerBaseCore;

class KVTUIControlsHost : public Common::KVTSingletonBehaviour<KVTUIControlsHost> {
public:
    using FrameRateBlocker = std::function<bool()>;

    // The display text of a key; the key itself when nothing answers.
    std::function<std::string(std::string_view key)> lookUpText;
    std::string productName;
    // Registers a blocker that keeps the full frame rate while it answers
    // true; the id removes it again.
    std::function<int(FrameRateBlocker)> addFrameRateBlocker;
    std::function<void(int id)> removeFrameRateBlocker;
    KVTUIManagerBaseCore* uiManager = nullptr;
    KVTINicknameService* nicknameService = nullptr;
    // Plays a named audio hook.
    std::function<void(std::string_view hook)> playAudioHook;

    static std::string Text(std::string_view key);
    // 0 when there is no host or limiter.
    static int AddFrameRateBlocker(FrameRateBlocker blocker);
    static void RemoveFrameRateBlocker(int id);
    static KVTUIManagerBaseCore* UIManager();
    static KVTINicknameService* NicknameService();
    static void PlayAudioHook(std::string_view hook);
};

}  // namespace KVT::UI
