/*
 * Runs the souvenir scrapbook and the event-completed banner of one map layout. CreateScrapbook
 * makes the scrapbook that the flight, slide-in and dismissal work on, so it comes first; without
 * one the flight and the slide-in report completion at once. The flight and the banner each keep
 * their sequence in a slot, whose clean-up callback forgets it and then calls the caller's
 * callback. Handles guard the animated objects, since these may be destroyed while a tween still
 * runs.
 */
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"

#include <algorithm>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenController.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using Elements = KVTTravelSouvenirEventsHubSagaMapScreenElements;
using ::KVT::UI::KVTGenericTweener;
using ::KVT::UI::KVTTweenSequenceController;
using Easing = ::KVT::UI::KVTTweenerBase::TweenEasing;

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    // The base layout registers its fields through the same table, so a template can set both sets
    // on this one component.
    auto base = t.As<UI::KVTEventsHubSagaMapScreenElements>();
    UI::KVTEventsHubSagaMapScreenElements::DescribeFields(base);
    t.Field("scrapbookPrefabAsset", &Elements::scrapbookPrefabAsset)
        .Field("genieEffectPrefab", &Elements::genieEffectPrefab)
        .Field("scrapbookParent", &Elements::scrapbookParent)
        .Field("badgeCollectionButtonCenter", &Elements::badgeCollectionButtonCenter)
        .Field("eventCompletedContainer", &Elements::eventCompletedContainer)
        .Field("eventCompletedText", &Elements::eventCompletedText)
        .Field("eventCompletedCanvasGroup", &Elements::eventCompletedCanvasGroup)
        .Field("eventCompletedParticles", &Elements::eventCompletedParticles);
}

Elements::~KVTTravelSouvenirEventsHubSagaMapScreenElements() {
    // Running sequences hold callbacks into this layout: they go quietly.
    badgeToScrapbookSequenceController.Drop();
    eventCompletedSequenceController.Drop();
    // The field is emptied before Remove, so the fade's clean-up callback no longer matches it,
    // while the local pointer keeps the tweener alive through the call.
    if (auto fade = std::exchange(eventCompleteFadeOut, nullptr)) fade->Remove(false, false);
    if (auto timer = std::exchange(eventCompletedParticlesDelay, nullptr)) timer->Stop();
}

void Elements::Configure(const std::string& title,
                         const UI::KVTEventsHubSagaMapScreenThemeConfig& theme,
                         Progression::KVTIProgressionElementsDataSource* progressionSource) {
    UI::KVTEventsHubSagaMapScreenElements::Configure(title, theme, progressionSource);
    if (auto* banner = eventCompletedContainer.Get()) banner->SetActive(false);
}

// The search starts at the parent and the nearest screen wins; the result is null for a layout
// outside any screen, so callers check it.
UI::KVTEventsHubSagaMapScreenController* Elements::Screen() const {
    for (Engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* screen = o->Find<UI::KVTEventsHubSagaMapScreenController>()) return screen;
    return nullptr;
}

void Elements::PlaySound(const char* hook) const {
    auto* screen = Screen();
    if (auto* map = screen ? screen->sagaMapWorldSpaceController() : nullptr)
        map->services().Play(hook);
}

// Availability is checked before the manager is touched. The returned plain pointer does not keep
// the definition alive.
const KVTTravelSouvenirEventDefinition* Elements::ActiveEventDefinition() const {
    if (!KVTTravelSouvenirEventsManager::IsFeatureAvailable()) return nullptr;
    auto active = KVTTravelSouvenirEventsManager::instance()->activeEvent();
    return active ? active->eventDefinition().get() : nullptr;
}

void Elements::OnBadgeEarnedAnimationCompleted() {
    if (KVTTravelSouvenirEventsManager::IsFeatureAvailable())
        KVTTravelSouvenirEventsManager::instance()->OnBadgeEarnedAnimationCompleted();
}

// ---------------------------------------------------------------------------
// The scrapbook

void Elements::CreateScrapbook(int badgeStatus) {
    // The old scrapbook goes before the new template is loaded, so a failed load leaves the layout
    // with none rather than with one for an earlier status.
    if (auto* old = scrapbookInstance()) GetWorld().DestroyNow(old->GetObject());
    auto& world = GetWorld();
    auto prefab = scrapbookPrefabAsset.empty()
                      ? nullptr
                      : world.GetResources().Load<Engine::ObjectTemplate>(scrapbookPrefabAsset);
    // Without a configured parent the scrapbook hangs directly under the layout.
    Engine::Object* parent = scrapbookParent.Get() ? scrapbookParent.Get() : &GetObject();
    Engine::Object* object = prefab ? world.Instantiate(*prefab, parent) : nullptr;
    auto* book =
        object ? object->FindInChildren<KVTTravelSouvenirScrapbookElements>(true) : nullptr;
    if (!book) {
        Common::KVTLogger::LogErrorFormat(
            "Travel Souvenir: the scrapbook template '{0}' has no scrapbook", scrapbookPrefabAsset);
        if (object) world.DestroyNow(*object);
        return;
    }
    // The scrapbook has no route to the map's audio of its own; its sounds go through this
    // layout's screen.
    book->playSound = [this](std::string_view hook) { PlaySound(std::string(hook).c_str()); };
    scrapbookInstance_ = book;
    book->Configure(badgeStatus, ActiveEventDefinition());
}

void Elements::ShowNewBadgeSlot() {
    if (auto* book = scrapbookInstance()) book->ShowNewBadgeSlot();
}

void Elements::SlideScrapbookIn(std::function<void()> done) {
    if (auto* book = scrapbookInstance()) {
        book->AnimateScrapbookIn(std::move(done));
        return;
    }
    // With nothing to slide the step counts as done, so a caller waiting on it goes on.
    if (done) done();
}

void Elements::ActivateScrapbook() {
    if (auto* book = scrapbookInstance()) book->Show();
}

void Elements::FlyBadgeToScrapbook(SagaMap::KVTMapPoint from, std::function<void()> done) {
    // The node's world point as the map camera's viewport point.
    Engine::Vector2 viewport{0.5f, 0.5f};
    // Without a screen or map the flight starts from the middle of the screen, the default above.
    auto* screen = Screen();
    if (auto* map = screen ? screen->sagaMapWorldSpaceController() : nullptr) {
        const auto& view = map->scroller().scrollRect();
        // The lower bound keeps the division below defined when the visible rectangle is empty.
        // With xMin -2 and xMax 6 the width is 8, so a node at x 0 gives (0 + 2) / 8 = 0.25, a
        // quarter of the way across.
        const float w = std::max(view.xMax - view.xMin, 1e-4f);
        const float h = std::max(view.yMax - view.yMin, 1e-4f);
        viewport = {(from.x - view.xMin) / w, (from.y - view.yMin) / h};
    }
    StartTravelSouvenirBadgeToScrapbookAnimation(viewport, std::move(done));
}

// Two tweens run together, one moving the souvenir and one scaling it, both relative to the layout
// and not to the slot it came from.
void Elements::StartTravelSouvenirBadgeToScrapbookAnimation(Engine::Vector2 viewportPoint,
                                                            std::function<void()> onCompleted) {
    auto* book = scrapbookInstance();
    Engine::Object* badge = book ? book->GetNewBadgeTransform() : nullptr;
    auto* rect = badge ? Engine::UI::RectTransform::Of(*badge) : nullptr;
    if (!rect) {
        if (onCompleted) onCompleted();
        return;
    }
    // Lifted out of its slot onto the layout; where it sat is the target.
    badge->SetParent(&GetObject(), true);
    auto& t = badge->GetTransform();
    // Place and scale must be read after the move to the new parent, so they are in the layout's
    // space, and before the anchors and the zero scale below overwrite them.
    const Engine::Vector3 targetPosition = t.LocalPosition();
    const Engine::Vector3 targetScale = t.LocalScale();
    // With both anchors on the viewport point and no offset the souvenir sits at that fraction of
    // the layout. Reading the local position afterwards turns the fraction into the same units as
    // the target.
    rect->SetAnchors(viewportPoint, viewportPoint);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    const Engine::Vector3 start = t.LocalPosition();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    const auto& config = book->animationConfig();
    Engine::Handle<Engine::Object> b(badge);
    // A straight line from start to target: from x -200 to 300, a factor of 0.5 gives -200 + 500 *
    // 0.5 = 50.
    auto move = KVTGenericTweener::WithAction(
        [b, start, targetPosition](float f) {
            if (auto* o = b.Get())
                o->GetTransform().SetLocalPosition(start + (targetPosition - start) * f);
        },
        config.badgeFlyToScrapbookDuration, 0.0f, config.badgeFlyEasing);
    // The easing is linear because the curve gives the growth its shape. With the default
    // durations the souvenir arrives after 0.6 seconds and goes on scaling until 1.4, so the
    // sequence ends with the scale and not with the flight.
    auto grow = KVTGenericTweener::WithAction(
        [b, targetScale](float f) {
            if (auto* o = b.Get()) o->GetTransform().SetLocalScale(targetScale * f);
        },
        config.badgeScaleDuration, 0.0f, Easing::Linear, {},
        ::KVT::UI::KVTTweenerBase::PlayStyle::Once,
        book->IsKeychainBadge() ? config.badgeToScrapbookKeychainScaleCurve
                                : config.badgeToScrapbookStampedScaleCurve);
    auto sequence = std::make_shared<KVTTweenSequenceController>();
    sequence->AddTweeners({move, grow});
    // The exact target is set here too, so an early end or a curve that stops short of 1 still
    // leaves the souvenir in place at full size. The sequence is captured as a raw pointer, as a
    // shared one would make it own itself. It is forgotten before the caller's callback runs, so
    // that callback already finds the slot free.
    sequence->onSequenceCleanup = [this, b, targetPosition, targetScale, raw = sequence.get(),
                                   done = std::move(onCompleted)](bool, bool) {
        if (auto* o = b.Get()) {
            o->GetTransform().SetLocalPosition(targetPosition);
            o->GetTransform().SetLocalScale(targetScale);
        }
        badgeToScrapbookSequenceController.Forget(raw);
        if (done) done();
    };
    badgeToScrapbookSequenceController.Start(sequence);
}

void Elements::DismissScrapbook(bool animate, std::function<void()> done) {
    auto* book = scrapbookInstance();
    if (!book) return;
    // The flight left the souvenir under the layout; it has to belong to the scrapbook again to
    // leave together with it.
    book->AttachEarnedBadgeToScrapbook();
    // This comes while the scrapbook is still held, because the banner takes its fade-out time
    // from the scrapbook's configuration.
    DismissEventCompleted();
    if (!animate) {
        // Cleared by hand, so HasScrapbook is false from here on without waiting for the object to
        // be destroyed.
        scrapbookInstance_ = nullptr;
        GetWorld().Destroy(book->GetObject());
        return;
    }
    auto* screen = Screen();
    auto* centre = badgeCollectionButtonCenter.Get();
    // The closing animation is run by the scrapbook, so its callback holds the layout by handle
    // and skips it if it has gone.
    Engine::Handle<Elements> self(this);
    // The scrapbook shrinks towards the configured centre object, or towards the rewards button
    // itself when none is set. HasScrapbook stays true until the animation calls back.
    book->AnimateScrapbookToBadgeButton(
        rewardsButtonRect.Get(),
        centre ? centre : (rewardsButtonRect ? &rewardsButtonRect->GetObject() : nullptr),
        [self, done = std::move(done)] {
            if (auto* s = self.Get()) s->scrapbookInstance_ = nullptr;
            if (done) done();
        },
        screen ? screen->services.uiManager : nullptr, genieEffectPrefab);
}

void Elements::CancelScrapbookAnimations() {
    if (auto* book = scrapbookInstance()) {
        book->CancelAnimations();
        book->Show();
    }
    // Ending the sequences runs their clean-up, so callers waiting for the flight or the banner
    // are called back from here.
    badgeToScrapbookSequenceController.End();
    eventCompletedSequenceController.End();
    // A confetti burst still waiting is dropped along with its sound; it is not played early.
    if (auto timer = std::exchange(eventCompletedParticlesDelay, nullptr)) timer->Stop();
    if (auto fade = std::exchange(eventCompleteFadeOut, nullptr)) fade->Remove(true, true);
}

// Without a scrapbook neither the resizing nor the report to the manager takes place.
void Elements::UpdateScrapbookSizing() {
    auto* book = scrapbookInstance();
    if (!book) return;
    book->UpdateSizing();
    OnBadgeEarnedAnimationCompleted();
}

void Elements::MoveHomeButtonToFront() {
    if (auto* play = buttonPlay.Get()) {
        // Sibling order only counts among children of one parent, so the button has to become a
        // direct child of the layout before it is put last.
        play->GetObject().SetParent(&GetObject(), true);
        play->GetObject().SetAsLastSibling();
    }
}

// ---------------------------------------------------------------------------
// The event-completed banner

void Elements::AnimateEventCompletedSequence(std::function<void()> onComplete) {
    auto* text = eventCompletedText.Get();
    auto* container = eventCompletedContainer.Get();
    auto* group = eventCompletedCanvasGroup.Get();
    if (!text || !container || !group || hasPlayedEventCompletedAnimation_) return;
    // Set only after the parts are found, so a layout that lacks one does not count as having
    // played.
    hasPlayedEventCompletedAnimation_ = true;
    // The banner can play without a scrapbook, on the default timings; otherwise it works on a
    // copy of the scrapbook's configuration.
    KVTTravelSouvenirScrapbookAnimationConfig config;
    if (auto* book = scrapbookInstance()) config = book->animationConfig();
    Engine::Handle<Elements> self(this);
    // Confetti runs on its own timer, apart from the text sequence. By default it bursts at 0.25
    // seconds, while the text starts at 1.0 and is complete at 1.75.
    if (auto* timers = Timer::KVTTimerManager::instance())
        eventCompletedParticlesDelay = timers->StartCountdownTimer(
            config.eventCompletedConfettiDelay, [self](Timer::KVTTimerBase&) {
                auto* s = self.Get();
                if (!s) return;
                s->eventCompletedParticlesDelay.reset();
                if (auto* p = s->eventCompletedParticles.Get()) p->Play();
                s->PlaySound(CONFETTI_SOUND);
            });
    container->SetActive(true);
    text->GetObject().SetActive(true);
    container->SetAsLastSibling();
    Engine::Handle<Engine::Object> label(&text->GetObject());
    Engine::Handle<Engine::UI::CanvasGroup> fade(group);
    // The tweens wait out their delay first, so the hidden starting state is set here; otherwise
    // the text would stand at full size until they begin.
    text->GetObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    group->SetAlpha(0.0f);
    auto grow = KVTGenericTweener::WithAction(
        [label](float f) {
            if (auto* o = label.Get()) o->GetTransform().SetLocalScale({f, f, f});
        },
        config.eventCompletedTextInDuration, config.eventCompletedTextInDelay,
        config.eventCompletedTextEasing);
    // Runs over the same delay and duration as the growth, but always linear, whatever easing the
    // text is configured with.
    auto appear = KVTGenericTweener::WithAction(
        [fade](float f) {
            if (auto* g = fade.Get()) g->SetAlpha(f);
        },
        config.eventCompletedTextInDuration, config.eventCompletedTextInDelay, Easing::Linear);
    auto sequence = std::make_shared<KVTTweenSequenceController>();
    sequence->AddTweeners({grow, appear});
    // Clears the slot before calling back, as the flight does. Capturing the layout directly
    // relies on the destructor's Drop, which removes this callback first.
    sequence->onSequenceCleanup = [this, raw = sequence.get(), done = std::move(onComplete)](bool,
                                                                                             bool) {
        eventCompletedSequenceController.Forget(raw);
        if (done) done();
    };
    eventCompletedSequenceController.Start(sequence);
}

void Elements::DismissEventCompleted() {
    auto* text = eventCompletedText.Get();
    auto* container = eventCompletedContainer.Get();
    auto* group = eventCompletedCanvasGroup.Get();
    if (!text || !container || !group) return;
    KVTTravelSouvenirScrapbookAnimationConfig config;
    if (auto* book = scrapbookInstance()) config = book->animationConfig();
    // Above everything while the scrapbook leaves.
    Engine::Handle<Engine::Object> former(container->Parent());
    auto* screen = Screen();
    auto* ui = screen ? screen->services.uiManager : nullptr;
    // Without a UI manager or root the banner stays under its parent and is only drawn last there.
    if (ui && ui->uiRoot) container->SetParent(&ui->uiRoot->GetObject(), true);
    container->SetAsLastSibling();
    group->SetAlpha(1.0f);
    Engine::Handle<Engine::UI::CanvasGroup> g(group);
    Engine::Handle<Engine::Object> box(container);
    if (auto old = std::exchange(eventCompleteFadeOut, nullptr)) old->Remove(true, true);
    // The factor runs from 0 to 1 and the alpha the other way: at 0.25 the banner is at 0.75.
    auto fade = KVTGenericTweener::WithAction(
        [g](float f) {
            if (auto* x = g.Get()) x->SetAlpha(1.0f - f);
        },
        config.eventCompletedTextOutDuration, 0.0f, Easing::Linear);
    // The banner is hidden before it returns to its parent, so it does not show there. The
    // layout's handle is tested before the member is read, as the layout may be gone, and the
    // field is cleared only if it still holds this fade and not a newer one.
    fade->cleanupCallbacks.Add(
        [this, self = Engine::Handle<Elements>(this), box, former](::KVT::UI::KVTTweenerBase& t) {
            if (auto* o = box.Get()) {
                o->SetActive(false);
                if (auto* p = former.Get()) o->SetParent(p, true);
            }
            if (self.Get() && eventCompleteFadeOut.get() == &t) eventCompleteFadeOut.reset();
        });
    // Stored before the start, so that a fade ending right away is found and cleared by its own
    // clean-up.
    eventCompleteFadeOut = fade;
    fade->Start();
}

}  // namespace KVT::Events::TravelSouvenir
