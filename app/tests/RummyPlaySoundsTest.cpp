// The app's sound wiring over its own play table and shell, its hint manager
// and its hook data (assets/audio/hooks.json): each place that plays a
// sound reaches the audio manager with the hook the game names, the base
// layer's service reports the shuffle's length, the reminders run through
// their list without a repeat, and nothing is wired once the wiring goes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/play/RummyHintBannerView.h"
#include "app/play/RummyPlaySounds.h"
#include "app/tests/PlayScreenWorld.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Material.h"
#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"
#include "game/table/RummyHUDManager.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"
#include "meta/boosts/ui/TBXISpecialOpponentAudioHooks.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace {

// Builds the play screen, the hint manager over its table and an audio manager over the app's hook
// data, and records each sound the audio manager starts. The order of the members matters: the
// view is made from the play screen's banner and the hint manager keeps to the view's address, so
// each must be built after what it uses, and is destroyed before it.
struct SoundsWorld {
    SoundsWorld()
        : play("rummy-play-sounds"),
          view(play.table.hud().hintBanner.Get()),
          hints(play.table.logic(), Engine::Material(), Engine::Material(), Engine::Material(),
                Rummy::Talk::RummyHintLibrary::LoadOrDefault(
                    (AppTest::PlayScreenWorld::Assets() / "hints" / "hint_library.json").string()),
                &view) {
        // Loading uses EXPECT because ASSERT returns from the function, which a constructor does
        // not allow. A failed load is therefore reported, and the world is still built with
        // whatever the hooks then hold.
        auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
        std::string error;
        EXPECT_TRUE(hooks->LoadFile(
            (AppTest::PlayScreenWorld::Assets() / "audio" / "hooks.json").string(), error))
            << error;
        audio = std::make_unique<Rummy::Audio::RummyAudioManager>(
            std::make_unique<Engine::Audio::SilentAudioBackend>(), std::move(hooks));
        // Each entry is the hook's name, one space, then the clip's path. The name tells which
        // hook ran, and the path tells apart the clips of one hook's list. The callback captures
        // this, so the world must not be moved or copied once it is built.
        audio->onHookStarted = [this](const KVT::Audio::KVTAudioHook& hook) {
            heard.push_back(hook.name() + " " + hook.normalClip()->path());
        };
    }
    // The hooks the action started, by name.
    std::vector<std::string> Heard(const std::function<void()>& action) {
        // Clearing first limits the result to this action's sounds. The full entries stay in heard
        // until the next call, so a test can read the clip paths after the names are returned.
        heard.clear();
        action();
        std::vector<std::string> names;
        // Cuts at the first space: in an entry that starts with "errorSound " the space is at
        // index 10, so the first 10 characters are kept.
        for (const auto& h : heard) names.push_back(h.substr(0, h.find(' ')));
        return names;
    }

    AppTest::PlayScreenWorld play;
    Rummy::App::RummyHintBannerView view;
    Rummy::Talk::RummyHintManager hints;
    std::unique_ptr<Rummy::Audio::RummyAudioManager> audio;
    std::vector<std::string> heard;
};

using Names = std::vector<std::string>;

// Runs a hook that the wiring set; an empty one is a failure, not a crash.
template <typename Hook, typename... Args>
void RunHook(const Hook& hook, Args... args) {
    // Calling an empty std::function would throw, so the hook is tested first. ADD_FAILURE does
    // not end the test: the action just plays nothing, and the remaining places are still tried.
    if (hook)
        hook(args...);
    else
        ADD_FAILURE() << "not wired";
}

TEST(PlaySounds, EachPlaceThatPlaysASoundReachesTheAudioManager) {
    SoundsWorld w;
    auto& ui = w.play.shell.ui();
    auto& rummy = ui.rummyServices();
    auto& hud = w.play.table.hud();
    {
        // The wiring lives only as long as this block, so the checks after the closing brace see
        // the state its destruction leaves. It needs a name, since an unnamed temporary would be
        // gone before the first case ran.
        const Rummy::App::RummyPlaySounds sounds(*w.audio, w.play.shell, w.play.table, w.hints,
                                                 false);
        // The service pointers are fetched after the wiring is made and are used only inside this
        // block, because both instances are null again once it ends.
        auto* core = KVT::Common::KVTIAudioManager::instance();
        ASSERT_NE(core, nullptr);
        auto* so = TBX::Boosts::TBXISpecialOpponentAudioHooks::instance();
        ASSERT_NE(so, nullptr);
        auto* controls = KVT::UI::KVTUIControlsHost::instance();
        ASSERT_NE(controls, nullptr);
        struct Case {
            const char* place;
            std::function<void()> action;
            Names heard;
        };
        // The actions capture the locals by reference, so they have to run within this block.
        const Case cases[] = {
            {"the base's shuffle",
             [&] { core->PlayCoreSound("shuffleSound", {}, 0.0f, 1.0f); },
             {"shuffleSound"}},
            {"the base's error",
             [&] { core->PlayCoreSound("errorSound", {}, 0.0f, 1.0f); },
             {"errorSound"}},
            {"the view stack",
             [&] { RunHook(ui.playAudioHook, "windowInSound"); },
             {"windowInSound"}},
            {"the controls",
             [] { KVT::UI::KVTUIControlsHost::PlayAudioHook("defaultButtonTapSound"); },
             {"defaultButtonTapSound"}},
            {"the shell widgets",
             [] { KVT::UI::KVTShellWidgetsHost::PlayAudioHook("windowOutSound"); },
             {"windowOutSound"}},
            {"the toolbar's Hint", [&] { RunHook(rummy.playNextHintSound); }, {"hintButtonSounds"}},
            {"the meld-break warning",
             [&] { RunHook(rummy.playMeldBreakWarningSound); },
             {"meldBreakWarningPopupShow"}},
            {"a tap", [&] { RunHook(rummy.playButtonTapSound); }, {"defaultButtonTapSound"}},
            {"a tutorial hint",
             [&] { RunHook(w.hints.playFtueHintSound, std::size_t{1}); },
             {"ftueHintSounds"}},
            {"an idle hint",
             [&] { RunHook(w.hints.playHintReminderSound); },
             {"hintReminderSounds"}},
            {"the special opponent's intro",
             [&] { RunHook(hud.playSpecialOpponentMatchInfoShow); },
             {"specialOpponentMatchInfoShow"}},
            {"the boost popup's continue",
             [&] { so->PlaySpecialOpponentAudio("boostFTUEPopupContinue"); },
             {"boostFTUEPopupContinue"}},
            {"the boost badge's start",
             [&] { so->PlaySpecialOpponentAudio("boostRewardAnimationStartMovement"); },
             {"boostRewardAnimationStartMovement"}},
            {"the boost badge's arrival",
             [&] { so->PlaySpecialOpponentAudio("boostRewardAnimationReachBar"); },
             {"boostRewardAnimationReachBar"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.place);
            // The whole list is compared, so a place that plays its sound twice, or plays another
            // one besides, fails just as a silent one does.
            EXPECT_EQ(w.Heard(c.action), c.heard);
        }
        // The deal waits for the shuffle's clip: a second in the silent backend.
        EXPECT_FLOAT_EQ(core->GetHookClipLength("shuffleSound"), 1.0f);
        EXPECT_FLOAT_EQ(core->GetHookClipLength("noSuchHook"), 0.0f);
        // A tutorial hint plays the list's entry of its count; there are three.
        EXPECT_EQ(w.hints.ftueHintSoundCount, 3u);
        // The index counts from zero, so 2 asks for the third entry, chime_3.wav. The returned
        // names are ignored, as they would be the same for each entry of the list; the path in
        // heard decides.
        w.Heard([&] { RunHook(w.hints.playFtueHintSound, std::size_t{2}); });
        ASSERT_EQ(w.heard.size(), 1u);
        EXPECT_NE(w.heard[0].find("chime_3.wav"), std::string::npos) << w.heard[0];
        // The reminders: never the same twice in a row, and all three heard.
        std::vector<std::string> reminders;
        for (int i = 0; i < 12; ++i) {
            w.Heard([&] { RunHook(w.hints.playHintReminderSound); });
            ASSERT_EQ(w.heard.size(), 1u);
            // The first reminder has no predecessor, and back() on an empty vector is undefined.
            // Twelve plays therefore give eleven comparisons.
            if (!reminders.empty()) {
                EXPECT_NE(w.heard[0], reminders.back()) << "reminder " << i;
            }
            reminders.push_back(w.heard[0]);
        }
        // Without this count, two clips taking turns would pass the no-repeat check: the set would
        // then hold 2 entries, not 3.
        EXPECT_EQ(std::set<std::string>(reminders.begin(), reminders.end()).size(), 3u);
    }
    // Gone with the wiring: the hooks are empty again and no service is left.
    EXPECT_EQ(KVT::Common::KVTIAudioManager::instance(), nullptr);
    EXPECT_EQ(TBX::Boosts::TBXISpecialOpponentAudioHooks::instance(), nullptr);
    // These hooks belong to the shell, the hint manager and the table, which outlive the wiring,
    // so they can still be read here.
    EXPECT_FALSE(ui.playAudioHook);
    EXPECT_FALSE(rummy.playNextHintSound);
    EXPECT_FALSE(w.hints.playHintReminderSound);
    EXPECT_FALSE(hud.playSpecialOpponentMatchInfoShow);
}

// The garden plays its sounds by the names of its hook set; each is in the
// app's hook data, so none is silent once the garden is switched on.
TEST(PlaySounds, EveryGardenHookNameIsInTheHookData) {
    // Only the hook data is needed here, so no play screen or audio manager is built. The load is
    // an ASSERT because each lookup below depends on it.
    Rummy::Audio::RummyAudioHooks hooks;
    std::string error;
    ASSERT_TRUE(hooks.LoadFile(
        (AppTest::PlayScreenWorld::Assets() / "audio" / "hooks.json").string(), error))
        << error;
    const KVT::Events::RoyalGarden::KVTRoyalGardenAudioHooks garden;
    // The 27 single names are listed by hand, so one added to the hook set is checked only once it
    // is added here too.
    Names names = {garden.royalGardenWateringCanAppear,
                   garden.royalGardenWateringCanDunk,
                   garden.royalGardenScreenAppear,
                   garden.royalGardenScreenDisappear,
                   garden.royalGardenChestTooltipAppear,
                   garden.royalGardenGardenSlideAway,
                   garden.royalGardenNewChestHighlighted,
                   garden.royalGardenInfoPressed,
                   garden.royalGardenInfoScreenShown,
                   garden.royalGardenInfoScreenClosed,
                   garden.royalGardenNewEventPromptShown,
                   garden.royalGardenPlayfieldButtonToast,
                   garden.royalGardenInfoScreenAppear,
                   garden.royalGardenInfoScreenDisappear,
                   garden.royalGardenFTUEScreenAppear,
                   garden.royalGardenFTUEScreenDisappear,
                   garden.royalGardenEventCompletePopupAppear,
                   garden.royalGardenRVPopupWater,
                   garden.royalGardenRVPopupDoubleWateringCans,
                   garden.royalGardenNoWateringCansMessage,
                   garden.royalGardenFlowerShapeComplete,
                   garden.royalGardenGardenTierComplete,
                   garden.royalGardenWateringCansEarnedSequenceStart,
                   garden.royalGardenWateringCansEarnedAppear,
                   garden.royalGardenCompleteButtonAppears,
                   garden.royalGardenSparklesAppear,
                   garden.royalGardenSparklesLand};
    // These three members are lists of names. Looping over their addresses avoids copying them,
    // and each is appended whole, so a longer list is picked up without a change here.
    for (const auto* list : {&garden.royalGardenWateringCansEarnedHit, &garden.royalGardenGrassGrow,
                             &garden.royalGardenFlowerGrow})
        names.insert(names.end(), list->begin(), list->end());
    // The 27 single names and the 9 from the three lists make 36. A list that came out empty would
    // add nothing to look up, and this count is what would show it.
    EXPECT_EQ(names.size(), 36u);
    Names missing;
    // Missing names are gathered before the check, so one failure prints them all.
    for (const auto& name : names)
        if (!hooks.Hook(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
