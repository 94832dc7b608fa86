/*
 * Sets up a world in which the real tournament screen opens, animates and renders, with its sounds
 * recorded by name. The constructor registers types and services, points the definition at the
 * shipped templates and then opens the first day's tournament. A test normally reports results
 * with PlayGames, opens the screen with Open and waits with SettleAnimations or StepUntil before
 * it looks at the bracket or the played sounds. All access to the tournament goes through the
 * manager's focused event, so it still works after the event has left the active slot.
 */
#pragma once
// The tournament screen on the shipped templates under assets/tournament in
// a UI world of a phone's size in either orientation: the manager with real
// screens, the VS views of both orientations and the banner, every sound
// hook named after its field, and helpers that step, settle and render.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyTypes.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {

using Node = TBXTimedTourneyBracketNodeView;
using Bracket = TBXTimedTourneyZoomedBracketView;
using Hooks = TBXTimedTourneyAudioHooks;

// Renders the world offscreen into DYNAMIC_EVENTS_SHOTS/<name>.png when set.
inline void RenderShot(Engine::World& world, Engine::SceneRenderer& renderer,
                       const std::string& name) {
    // Read at each call; with the variable unset the function returns before any rendering is
    // done, so tests can ask for shots freely.
    const char* dir = std::getenv("DYNAMIC_EVENTS_SHOTS");
    if (!dir) return;
    // Brings the canvases up to date first, so the picture holds layout changes made since the
    // last step.
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
    Engine::SoftwareRenderDevice out(frame);
    renderer.Render(world, out);
    frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

// Day 0 is 10 June 2026 at midnight, and the hour is added on top: the Day(0, 13) of the
// constructor is 13:00 that day.
inline DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

// Every sound hook named after its field, so the played list reads as the flow.
inline void NameSounds(Hooks& h) {
    // Pairs a pointer to the member with its name, and the loop below writes the name through it.
    // A hook not listed here keeps its value, so a test that wants to find one with Played needs
    // it in this table.
    const std::pair<std::string Hooks::*, const char*> names[] = {
        {&Hooks::hubShownDefault, "hubShownDefault"},
        {&Hooks::hubShownWithEnterAnimation, "hubShownWithEnterAnimation"},
        {&Hooks::hubShownWithEnterIdle, "hubShownWithEnterIdle"},
        {&Hooks::hubOnImmediateQualifierLoss, "hubOnImmediateQualifierLoss"},
        {&Hooks::hubOnImmediateFinalLoss, "hubOnImmediateFinalLoss"},
        {&Hooks::hubOnImmediateQualifierWin, "hubOnImmediateQualifierWin"},
        {&Hooks::hubOnImmediateFinalWin, "hubOnImmediateFinalWin"},
        {&Hooks::hubOnPodiumLoss, "hubOnPodiumLoss"},
        {&Hooks::hubOnBannerQualifierWin, "hubOnBannerQualifierWin"},
        {&Hooks::hubOnBannerFinalWin, "hubOnBannerFinalWin"},
        {&Hooks::hubOnPlayerQualifierWin, "hubOnPlayerQualifierWin"},
        {&Hooks::hubOnPlayerQualifierMoveUp, "hubOnPlayerQualifierMoveUp"},
        {&Hooks::hubOnPlayerQualifierReachNext, "hubOnPlayerQualifierReachNext"},
        {&Hooks::hubOnPlayerFinalWin, "hubOnPlayerFinalWin"},
        {&Hooks::hubOnPlayerFinalMoveUp, "hubOnPlayerFinalMoveUp"},
        {&Hooks::hubOnPlayerFinalReachNext, "hubOnPlayerFinalReachNext"},
        {&Hooks::hubDoubleLeaguesAnimation, "hubDoubleLeaguesAnimation"},
        {&Hooks::hubXCloseButton, "hubXCloseButton"},
        {&Hooks::hubPlayQualifierButton, "hubPlayQualifierButton"},
        {&Hooks::hubDoneButton, "hubDoneButton"},
        {&Hooks::hubRvReplayButton, "hubRvReplayButton"},
        {&Hooks::vsQualifier, "vsQualifier"},
        {&Hooks::vsFinal, "vsFinal"},
    };
    for (const auto& [field, name] : names) h.*field = name;
}

struct TourneyScreen : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    KVT::Testing::RecordingAudioManager audio;
    // Declared last and so destroyed first: the manager in it is given a pointer to the base
    // fixture's UI manager, which is still alive at that time.
    TourneyWorld tourney;

    // The default is a phone held upright. Swapping the two numbers gives landscape, and with it
    // the other VS view.
    explicit TourneyScreen(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        RegisterTimedTourneyTypes(world);
        fonts.AddDefaultFont();
        // Services already installed in the world are reused, so the font library is set on the
        // ones the world's UI finds; new ones are installed when there are none.
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        auto& definition = tourney.definition();
        definition.eventScreenControllerPrefabAsset = "tournament/TBXTimedTourneyScreen";
        using Layout = KVT::UI::KVTLayout;
        // The same value fills device, aspect ratio and platform in both entries below, which
        // leaves the orientation as the one thing that tells them apart.
        const auto any = static_cast<Layout::LayoutDevices>(-1);
        const auto anyAspect = static_cast<Layout::LayoutAspectRatios>(-1);
        const auto anyPlatform = static_cast<Layout::LayoutPlatforms>(-1);
        definition.eventVSViewsByLayoutAssets = {
            {Layout(any, Layout::LayoutOrientations::Portrait, anyAspect, anyPlatform),
             "tournament/TBXTimedTourneyVSView"},
            {Layout(any, Layout::LayoutOrientations::Landscape, anyAspect, anyPlatform),
             "tournament/TBXTimedTourneyVSViewLandscape"}};
        definition.eventBannerViewAsset = "tournament/TBXTimedTourneyBanner";
        NameSounds(definition.tourneyAudioHooks);
        tourney.manager->uiManager = ui.get();
        tourney.manager->realScreens = true;
        // Comes last, so the definition's assets, the sound names and the UI manager are in place
        // before the tournament opens.
        tourney.At(Day(0, 13));
    }
    // The tournament the screen shows (it leaves the active slot once lost).
    std::shared_ptr<TBXTimedTourneyEventInstance> tournament() {
        return tourney.manager->focusedEvent();
    }
    // Needs a tournament in focus, as the pointer is not checked. The reference belongs to that
    // tournament, so it should not be kept over a step that may remove it.
    TBXTimedTourneyProgressArchive& archive() { return tournament()->progressArchive(); }
    // Tournament games played to these results, the screen seen before.
    void PlayGames(const std::vector<bool>& results) {
        archive().hasViewedEventHub = true;
        tournament()->AttemptToStartNewTournamentGame();
        for (const bool won : results) tourney.manager->OnTimedTourneyGameCompleted(won);
    }
    void Open(const std::string& entry = "Play Menu") {
        // Forgets earlier sounds, so Played answers for this opening and what follows it.
        audio.played.clear();
        tourney.manager->ShowEventScreen(entry, nullptr);
        Step();
    }
    TBXTimedTourneyScreenController* Screen() {
        return world.FindComponent<TBXTimedTourneyScreenController>(true);
    }
    // Null while no screen exists or the screen shows no element.
    TBXTimedTourneyScreenElement* Element() {
        auto* screen = Screen();
        return screen ? screen->currentlyDisplayedElement : nullptr;
    }
    // Needs a displayed element; Animating checks for one before it calls this.
    Bracket& TheBracket() { return *Element()->bracketView; }
    Node& NodeAt(std::size_t k) { return *TheBracket().nodeViews.at(k); }
    bool Played(const std::string& hook) const {
        return std::find(audio.played.begin(), audio.played.end(), hook) != audio.played.end();
    }
    void Render(const std::string& name) { RenderShot(world, renderer, name); }
    // Steps until the screen's animations have ended: no delay of the screen
    // or the bracket left, every path tween over, every join counter fired,
    // no clip awaited, no banner, and the game-flow flag cleared; at most a
    // minute.
    bool Animating() {
        // No element counts as not animating, which ends the wait when the screen closes.
        // SettleAnimations tells the two cases apart afterwards.
        auto* e = Element();
        if (!e) return false;
        const auto& b = TheBracket();
        const bool tweening = std::any_of(b.activeTweens.begin(), b.activeTweens.end(),
                                          [](const auto& t) { return !t->tweenCompleted(); });
        // A sequence stays in the list after it ends; its completion callback being empty is the
        // sign that it has fired.
        const bool joining =
            std::any_of(b.activeSequences.begin(), b.activeSequences.end(),
                        [](const auto& s) { return s->onTotalCompletion != nullptr; });
        // A view without an animator has nothing to wait for. The check comes first because the
        // second half uses the pointer.
        const auto waits = [](const KVT::Mecanim::KVTMecanimAnimation& a) {
            return a.mecanim.Get() && a.mecanim->HasPendingCompletion();
        };
        const bool playing = waits(b.animator) ||
                             std::any_of(b.nodeViews.begin(), b.nodeViews.end(),
                                         [&](auto& n) { return n.Get() && waits(n->animator); });
        return !e->activeTimers.empty() || !b.activeTimers.empty() || tweening || joining ||
               playing || tourney.manager->IsAnyBannerVisible() ||
               (tournament() && tournament()->isViewingCompletionOfEventThisSession);
    }
    bool SettleAnimations() {
        // 1200 steps of 0.05 seconds make the minute. The condition is asked before each step, so
        // a screen already at rest is not moved on.
        for (int i = 0; i < 1200 && Animating(); ++i) Step();
        // At rest is a success only with an element still shown; a screen that closed meanwhile
        // gives false without a failure message.
        if (!Animating()) return Element() != nullptr;
        auto* e = Element();
        // Lists each thing waited for, so the log shows which one did not end. The element is
        // there to be read, since Animating has just returned true.
        ADD_FAILURE() << "still animating: timers " << e->activeTimers.size() << "/"
                      << TheBracket().activeTimers.size() << ", banner "
                      << tourney.manager->IsAnyBannerVisible() << ", in flow "
                      << (tournament() && tournament()->isViewingCompletionOfEventThisSession)
                      << ", bracket " << StateOf(TheBracket().animator) << ", sounds "
                      << ::testing::PrintToString(audio.played);
        return false;
    }
    // Frames until `done` holds, at most `seconds`; the seconds it took.
    template <typename Pred>
    float StepUntil(Pred done, float seconds = 30.0f) {
        // Returns 0 when the condition holds at once, and about the limit or slightly more when it
        // was not met in time. Running out is not reported as a failure, so the caller has to
        // compare the result or check the condition again.
        float t = 0.0f;
        for (; t < seconds && !done(); t += 0.05f) Step();
        return t;
    }
    // The state the animator behind a view's player is in.
    static std::string StateOf(const KVT::Mecanim::KVTMecanimAnimation& animation) {
        // A missing player or animator gives an empty name, so this can be used in a failure
        // message whatever state the view is in.
        const auto* player = animation.mecanim.Get();
        const auto* animator = player ? player->animator.Get() : nullptr;
        return animator ? animator->GetAnimator().CurrentStateName() : std::string();
    }
};

}  // namespace TBX::DynamicEvent::TimedTourney::Testing
