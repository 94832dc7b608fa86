#include "app/play/RummyPlaySounds.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "app/play/RummyPlayLines.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/core/World.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/hints/RummyHintManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace Rummy::App {

RummyPlaySounds::RummyPlaySounds(Audio::RummyAudioManager& audio, RummyPlayShell& shell,
                                 RummyPlayTable& table, Talk::RummyHintManager& hints,
                                 bool reportPlayed)
    : audio_(audio),
      shell_(shell),
      table_(table),
      hints_(hints),
      core_(audio),
      specialOpponent_(audio) {
    AttachViewSounds();
    AttachHintSounds();
    AttachTableSounds();
    if (reportPlayed)
        audio_.onHookStarted =
            [&world = table.table().GetObject().GetWorld()](const KVT::Audio::KVTAudioHook& hook) {
                // The app clock's seconds, so a test can see how far apart two are.
                char at[32];
                const auto end = std::to_chars(at, at + sizeof at, world.Clock().TimeSinceStart(),
                                               std::chars_format::fixed, 2)
                                     .ptr;
                // The clip tells the entries of a named list apart.
                const auto* clip = hook.normalClip();
                // A hook made in code (an emote definition's own clip) has no name.
                Say("sound " + (hook.name().empty() ? std::string("-") : hook.name()) + " " +
                    (clip ? std::filesystem::path(clip->path()).filename().string() : "-") +
                    " at " + std::string(at, end));
            };
}

RummyPlaySounds::~RummyPlaySounds() {
    audio_.onHookStarted = nullptr;
    auto& ui = shell_.ui();
    ui.playAudioHook = nullptr;
    ui.playAudioHookVariant = nullptr;
    if (auto* controls = KVT::UI::KVTUIControlsHost::instance()) controls->playAudioHook = nullptr;
    if (auto* widgets = KVT::UI::KVTShellWidgetsHost::instance()) widgets->playAudioHook = nullptr;
    auto& rummy = ui.rummyServices();
    rummy.playNextHintSound = nullptr;
    rummy.playMeldBreakWarningSound = nullptr;
    rummy.playButtonTapSound = nullptr;
    hints_.playFtueHintSound = nullptr;
    hints_.ftueHintSoundCount = 0;
    hints_.playHintReminderSound = nullptr;
    table_.hud().playSpecialOpponentMatchInfoShow = nullptr;
}

void RummyPlaySounds::Play(std::string_view hook) const {
    auto* set = audio_.audioHooks();
    audio_.PlayAudioHook(set ? set->Hook(hook) : nullptr);
}

void RummyPlaySounds::PlayNextOf(std::string_view list) const {
    auto* set = audio_.audioHooks();
    if (set == nullptr || set->Hooks(list).empty()) return;
    audio_.PlayNextRandomAudioHook(set->Hooks(list), true);
}

// The view stack's window-in and window-out sounds and every named sound
// the UI manager plays; the controls' (a paginated popup's arrows, the
// settings' switches) and the shell widgets' (the toolbar's tray, the
// curtain) named sounds.
void RummyPlaySounds::AttachViewSounds() {
    auto play = [this](std::string_view hook) { Play(hook); };
    shell_.ui().playAudioHook = play;
    shell_.ui().playAudioHookVariant = [this](std::string_view hook, std::size_t variant) {
        auto* set = audio_.audioHooks();
        if (set == nullptr || variant >= set->Hooks(hook).size()) return;
        audio_.PlayAudioHook(set->Hooks(hook)[variant]);
    };
    if (auto* controls = KVT::UI::KVTUIControlsHost::instance()) controls->playAudioHook = play;
    if (auto* widgets = KVT::UI::KVTShellWidgetsHost::instance()) widgets->playAudioHook = play;
    auto& rummy = shell_.ui().rummyServices();
    rummy.playNextHintSound = [this] { PlayNextOf("hintButtonSounds"); };
    rummy.playMeldBreakWarningSound = [this] { Play("meldBreakWarningPopupShow"); };
    rummy.playButtonTapSound = [this] { Play("defaultButtonTapSound"); };
}

// A tutorial hint plays the entry of its count this round; an idle hint the
// next reminder of a shuffled cycle that never begins with the sound that
// ended the one before.
void RummyPlaySounds::AttachHintSounds() {
    auto* set = audio_.audioHooks();
    hints_.ftueHintSoundCount = set ? set->Hooks("ftueHintSounds").size() : 0;
    hints_.playFtueHintSound = [this](std::size_t index) {
        auto* hooks = audio_.audioHooks();
        if (hooks == nullptr) return;
        audio_.PlayAudioHook(Audio::RummyAudioManager::GetAudioHookWithIndex(
            static_cast<int>(index), hooks->Hooks("ftueHintSounds")));
    };
    hints_.playHintReminderSound = [this] { PlayNextOf("hintReminderSounds"); };
}

// The special opponent's intro text opens with its own sound. (The HUD's
// turn timer serves online play, which this game does not have: its
// countdown sound stays unset.)
void RummyPlaySounds::AttachTableSounds() {
    table_.hud().playSpecialOpponentMatchInfoShow = [this] {
        audio_.PlayAudioHook(
            RummyPlaySpecialOpponentAudio::Find(audio_, "specialOpponentMatchInfoShow"));
    };
}

}  // namespace Rummy::App
