/*
 * Runs the two timed world-cup animations and reports their progress through stored callbacks. The
 * versus view fills in both sides, plays its intro, and on exit moves to AfterIntro, which runs
 * onIdle, plays the outro and then runs onCompletion. Skip replaces the rest of the intro with the
 * idle state and joins the same path at AfterIntro. The victory view waits for the exit of its
 * outro alone. Callbacks hold a handle to the view and look it up when they run, so they do
 * nothing once it is gone.
 */
#include "player/screens/RummyWorldCupViews.h"

#include "player/screens/RummyTimedStates.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace Rummy::Avatars {

using KVT::Mecanim::KVTMecanimComponent;

void RummyWorldCupVSView::DescribeFields(Engine::FieldTable<RummyWorldCupVSView>& t) {
    using V = RummyWorldCupVSView;
    // getContent and playSound are not data fields: they have to be set in code, before
    // ShowPlayfieldState if they are to count.
    t.Field("layoutType", &V::_layoutType)
        .Field("appUserLabel", &V::appUserLabel)
        .Field("opponentLabel", &V::opponentLabel)
        .Field("appUserAvatar", &V::appUserAvatar)
        .Field("opponentAvatar", &V::opponentAvatar)
        .Field("skipButton", &V::skipButton)
        .Field("introSeconds", &V::introSeconds)
        .Field("idleSeconds", &V::idleSeconds)
        .Field("outroSeconds", &V::outroSeconds);
}

// Each call passes the lengths as they are now. Callers don't keep the result, so Skip and
// ClearAllAnimations rely on getting the animator that is already playing.
KVTMecanimComponent& RummyWorldCupVSView::Animator() {
    return AddTimedStatesAnimator(GetObject(),
                                  {{std::string(ANIM_INTRO), introSeconds},
                                   {std::string(ANIM_IDLE), idleSeconds},
                                   {std::string(ANIM_OUTRO), outroSeconds}},
                                  0.8f);
}

void RummyWorldCupVSView::OnStart() {
    Engine::Handle<RummyWorldCupVSView> self(this);
    if (auto* b = skipButton.Get())
        b->onClick.AddListener([self] {
            if (auto* v = self.Get()) v->Skip();
        });
}

void RummyWorldCupVSView::SetSkipEnabled(bool enabled) {
    if (auto* b = skipButton.Get()) b->SetInteractable(enabled);
}

void RummyWorldCupVSView::PopulateAvatars() {
    // An unset getContent counts as no content; either way the pictures and labels stay as they
    // were.
    const auto content = getContent ? getContent() : std::nullopt;
    if (!content) return;
    // A side without a sprite keeps its present picture, while its label below is overwritten even
    // by an empty country name.
    if (auto* a = appUserAvatar.Get()) a->Populate(content->appUserSprite);
    if (auto* a = opponentAvatar.Get()) a->Populate(content->opponentSprite);
    if (auto* l = appUserLabel.Get()) l->SetText(content->appUserCountry);
    if (auto* l = opponentLabel.Get()) l->SetText(content->opponentCountry);
}

void RummyWorldCupVSView::ShowPlayfieldState(std::function<void()> argOnIdle,
                                             std::function<void()> argOnCompletion) {
    // Both callbacks are stored before anything plays, because AfterIntro and the outro's exit
    // read them from the members. A second call replaces the earlier pair.
    onIdle = std::move(argOnIdle);
    onCompletion = std::move(argOnCompletion);
    PopulateAvatars();
    if (playSound) playSound(VS_SOUND);
    Engine::Handle<RummyWorldCupVSView> self(this);
    Animator().PlayWithExit(std::string(ANIM_INTRO), [self] {
        if (auto* v = self.Get()) v->AfterIntro();
    });
}

void RummyWorldCupVSView::AfterIntro() {
    // The button goes off before the outro starts: a skip during the outro would cancel it and
    // come back here, running onIdle a second time.
    SetSkipEnabled(false);
    if (onIdle) onIdle();
    Engine::Handle<RummyWorldCupVSView> self(this);
    Animator().PlayWithExit(std::string(ANIM_OUTRO), [self] {
        auto* v = self.Get();
        if (v && v->onCompletion) v->onCompletion();
    });
}

void RummyWorldCupVSView::Skip() {
    // True drops the intro's exit callback. If it still ran, AfterIntro would be reached twice,
    // once from the intro and once from the idle state below.
    Animator().CancelAnimations(true);
    // Another press would start the idle state over. This blocks the button only; a direct call to
    // Skip still goes through.
    SetSkipEnabled(false);
    Engine::Handle<RummyWorldCupVSView> self(this);
    Animator().PlayWithExit(std::string(ANIM_IDLE), [self] {
        if (auto* v = self.Get()) v->AfterIntro();
    });
}

// With ignoreCallbacks true, a cancelled intro or outro doesn't report its exit, so onIdle or
// onCompletion may never run for that showing.
void RummyWorldCupVSView::ClearAllAnimations(bool ignoreCallbacks) {
    Animator().CancelAnimations(ignoreCallbacks);
}

void RummyWorldCupVictoryView::DescribeFields(Engine::FieldTable<RummyWorldCupVictoryView>& t) {
    using V = RummyWorldCupVictoryView;
    t.Field("layoutType", &V::_layoutType)
        .Field("introSeconds", &V::introSeconds)
        .Field("outroSeconds", &V::outroSeconds);
}

void RummyWorldCupVictoryView::Show(std::function<void()> argOnCompletion) {
    onCompletion = std::move(argOnCompletion);
    auto& animator = AddTimedStatesAnimator(
        GetObject(),
        {{std::string(ANIM_INTRO), introSeconds}, {std::string(ANIM_OUTRO), outroSeconds}}, 0.6f);
    Engine::Handle<RummyWorldCupVictoryView> self(this);
    animator.PlayWithCustomCallbacks(std::string(ANIM_INTRO),
                                     [self, &animator] {
                                         // Completion hangs on the outro's exit, not the intro's,
                                         // and is added from the intro's callback. Nothing here
                                         // plays the outro by name; it has to follow from the
                                         // intro.
                                         animator.AddCallback(std::string(ANIM_OUTRO),
                                                              KVTMecanimComponent::Callback::Exit,
                                                              [self](float) {
                                                                  auto* v = self.Get();
                                                                  if (v && v->onCompletion)
                                                                      v->onCompletion();
                                                              });
                                     },
                                     {}, {});
}

}  // namespace Rummy::Avatars
