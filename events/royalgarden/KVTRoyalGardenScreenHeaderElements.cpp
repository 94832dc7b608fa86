/*
 * Drives the header and footer elements of the garden screen: texts and buttons, piece progress
 * views, reward pots, the reward dimmer and the end-of-garden animations. Game state is read from
 * the events manager and its active event, and layout values from the live screen. Init fills the
 * texts and routes clicks to callback members, and the Sync methods later bring the views in line
 * with the current tier. Tween callbacks hold handles to the element or widget and look them up
 * when they run. A progress or dimmer fade is kept in a member, cancelled by the next show or
 * hide, and on completion its method runs again without animation to set the end state.
 */
#include "events/royalgarden/KVTRoyalGardenScreenHeaderElements.h"

#include <algorithm>
#include <limits>

#include "content/assets/KVTHotSwapBank.h"
#include "content/assets/KVTHotSwapper.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/hub/KVTEventImages.h"
#include "events/royalgarden/KVTRoyalGardenBoardPieceProgressView.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyStreakNoAdsTimer.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {

namespace Support = PopupSupport;
using Elements = KVTRoyalGardenScreenHeaderElements;
using Generic = KVT::UI::KVTGenericTweener;
using Tweener = KVT::UI::KVTTweenerBase;

namespace {

float Clamp01(float f) {
    return std::clamp(f, 0.0f, 1.0f);
}

void SetActive(const Engine::Handle<Engine::Object>& o, bool active) {
    if (Engine::Object* object = o.Get()) object->SetActive(active);
}

// Null is accepted, so callers can pass the result of a handle's Get() for a button the layout
// does not have.
void SetInteractable(Engine::UI::Selectable* s, bool on) {
    if (s) s->SetInteractable(on);
}

// A tween that gives each eased factor to the action, or does nothing once
// the element is gone.
KVT::UI::KVTTweenerPtr FadeTween(Engine::Handle<Elements> self,
                                 std::function<void(Elements&, float)> action, float duration,
                                 Tweener::TweenEasing easing = Tweener::TweenEasing::Linear,
                                 float delay = 0.0f) {
    // The handle is looked up at every step, so the tween may outlive the element. The factor is
    // passed on as it comes: an easing such as BackOut goes above 1 on its way, which is why the
    // actions that set an opacity clamp it themselves.
    return std::make_shared<Generic>(
        [self, action = std::move(action)](float f, bool) {
            if (Elements* e = self.Get()) action(*e, f);
        },
        duration, delay, easing);
}

}  // namespace

// [SECTION] fields

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    // The base class describes its own fields into the same table; without this call they would be
    // missing from it.
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("fullAreaContainer", &Elements::fullAreaContainer)
        .Field("headerContainer", &Elements::headerContainer)
        .Field("footerContainer", &Elements::footerContainer)
        .Field("titleContainer", &Elements::titleContainer)
        .Field("leftSectionContainer", &Elements::leftSectionContainer)
        .Field("middleSectionContainer", &Elements::middleSectionContainer)
        .Field("rightSectionContainer", &Elements::rightSectionContainer)
        .Field("settingsButton", &Elements::settingsButton)
        .Field("exitButton", &Elements::exitButton)
        .Field("badgeButton", &Elements::badgeButton)
        .Field("infoButton", &Elements::infoButton)
        .Field("playButton", &Elements::playButton)
        .Field("playButtonSwapImage", &Elements::playButtonSwapImage)
        .Field("headerText", &Elements::headerText)
        .Field("headerTextShadow", &Elements::headerTextShadow)
        .Field("timerText", &Elements::timerText)
        .Field("timerCanvasGroup", &Elements::timerCanvasGroup)
        .Field("rewardDimmerCanvasGroup", &Elements::rewardDimmerCanvasGroup)
        .Field("dimmerFadeDuration", &Elements::dimmerFadeDuration)
        .Field("boardPieceProgressViewContainer", &Elements::boardPieceProgressViewContainer)
        .Field("boardPieceProgressViewsCanvasGroup", &Elements::boardPieceProgressViewsCanvasGroup)
        .Field("boardPieceProgressViews", &Elements::boardPieceProgressViews)
        .Field("rewardFlowerPots", &Elements::rewardFlowerPots)
        .Field("rewardText", &Elements::rewardText)
        .Field("inactiveTierBackerSprite", &Elements::inactiveTierBackerSprite)
        .Field("activeTierBackerSprite", &Elements::activeTierBackerSprite)
        .Field("tierTextBgImages", &Elements::tierTextBgImages)
        .Field("sparkleEffects", &Elements::sparkleEffects)
        .Field("sparkleTarget", &Elements::sparkleTarget)
        .Field("eventCompleteMessageCanvasGroup", &Elements::eventCompleteMessageCanvasGroup)
        .Field("eventCompleteMessageFadeInDuration", &Elements::eventCompleteMessageFadeInDuration)
        .Field("eventCompleteMessageFadeInTweenEasing",
               &Elements::eventCompleteMessageFadeInTweenEasing)
        .Field("eventCompleteMessageText", &Elements::eventCompleteMessageText)
        .Field("eventCompleteParticleBurst", &Elements::eventCompleteParticleBurst)
        .Field("dailyStreakNoAds", &Elements::dailyStreakNoAds)
        .Field("noAdsTimer", &Elements::noAdsTimer)
        .Field("eventHubBadgeWidgetPrefab", &Elements::eventHubBadgeWidgetPrefab);
}

// Returned by value, so an animation keeps the numbers it was built with. Without a manager the
// struct's defaults apply and callers need no check.
KVTRoyalGardenScreenAnimationParameters Elements::animationParameters() const {
    const auto* m = Support::Manager();
    return m ? m->screenAnimationParams() : KVTRoyalGardenScreenAnimationParameters{};
}

// A layout that matches both orientations does not count as landscape, so its side sections are
// not resized in UpdateSafeAreaContainerLayout.
bool Elements::isLandscape() const {
    return layoutType().IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Landscape) &&
           !layoutType().IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Portrait);
}

// [SECTION] set-up and buttons

void Elements::Init() {
    // The manager, the event and its definition may each be missing: the title is then empty, the
    // progress views get shape -1 and the pots get no assets.
    auto* m = Support::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    const auto* definition = e ? e->eventDefinition().get() : nullptr;
    const std::string title =
        definition ? KVTEventTexts::Get(definition->GetEventName().kvtKey) : std::string{};
    if (Engine::UI::Label* l = headerText.Get()) l->SetText(title);
    if (Engine::UI::Label* l = headerTextShadow.Get()) l->SetText(title);
    // Tiers count from 0 but the labels count from 1, so the label at index 0 shows garden number
    // 1.
    for (std::size_t i = 0; i < rewardText.size(); ++i)
        if (Engine::UI::Label* l = rewardText[i].Get())
            l->SetText(KVTEventTexts::Format(GARDEN_NUMBER_KEY, {static_cast<int>(i) + 1}));
    // The play button gets its own copy of the material, because GleamPlayButton writes the gleam
    // speed into it and would otherwise change every image that shares it.
    if (Engine::UI::Image* image = PlayButtonImage())
        if (const auto& material = image->GetMaterial())
            image->SetMaterial(std::make_shared<Engine::Material>(*material));
    InitBoardPieceProgressViews();
    InitRewardViews();
    Engine::Handle<Elements> self(this);
    // Takes a pointer to the callback member and reads it at the moment of the click, so the owner
    // can set or replace the callback after Init. An empty callback is ignored. A blockable button
    // also does nothing while IsHeaderInputBlocked is true.
    auto click = [self](std::function<void()> Elements::*slot, bool blockable) {
        return [self, slot, blockable] {
            Elements* el = self.Get();
            if (!el || (blockable && el->IsHeaderInputBlocked())) return;
            if (const auto& action = el->*slot) action();
        };
    };
    auto wire = [](Engine::UI::Button* b, std::function<void()> action) {
        if (!b) return;
        // Clearing first keeps a second Init from running the action twice per click.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    };
    wire(settingsButton.Get(), click(&Elements::onSettingsButtonPressed, true));
    wire(infoButton.Get(), click(&Elements::onInfoButtonPressed, true));
    wire(badgeButton.Get(), click(&Elements::onBadgeButtonPressed, true));
    // Exit and play are not blockable, so they still respond while the pointer tutorial is
    // showing; the three buttons above do not.
    wire(exitButton.Get(), click(&Elements::onExitButtonPressed, false));
    wire(playButton.Get(), click(&Elements::onPlayButtonPressed, false));
    if (m && e) SetPlayButtonText(m->GetGardenUIPlayButtonText());
    // Start from the normal state: the message hidden, the timer visible at full opacity, and the
    // burst and sparkle objects inactive until their animations switch them on.
    SetEventCompleteMessageVisible(false, false, nullptr, false);
    SetActive(eventCompleteParticleBurst, false);
    SetActive(sparkleEffects, false);
}

// Shapes and views are paired by position, and views left over get -1. With 3 shapes and 5 views,
// the views at index 3 and 4 receive -1.
void Elements::InitBoardPieceProgressViews() {
    auto* m = Support::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    const std::vector<std::int32_t> shapes =
        e && e->gardenGameData ? e->gardenGameData->GetAllGamePieceShapeIndicesForCurrentBoard()
                               : std::vector<std::int32_t>{};
    for (std::size_t i = 0; i < boardPieceProgressViews.size(); ++i)
        if (auto* view = boardPieceProgressViews[i].Get())
            view->Init(i < shapes.size() ? shapes[i] : -1);
}

// The pot at index i shows the garden status with value i + 1, so pot 0 gets 1 and pot 2 gets 3.
// The order of the pots in the layout therefore has to follow the values of the status
// enumeration.
void Elements::InitRewardViews() {
    auto* m = Support::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    const auto* definition = e ? e->eventDefinition().get() : nullptr;
    for (std::size_t i = 0; i < rewardFlowerPots.size(); ++i)
        if (auto* pot = rewardFlowerPots[i].Get())
            pot->SetComposition(static_cast<KVTRoyalGardenEventGardenStatus>(i + 1),
                                definition ? &definition->royalGardenEventAssets() : nullptr);
}

void Elements::SetOnFlowerPotButtonPressed(const std::function<void(std::int32_t)>& action) {
    for (const auto& pot : rewardFlowerPots)
        if (auto* p = pot.Get()) p->SetOnFlowerPotButtonPressed(action);
}

// Asked at click time by the handlers set up in Init, so the tutorial can block clicks without
// touching the buttons' interactable state, which EnableHeaderButtons controls. Without a live
// board nothing is blocked.
bool Elements::IsHeaderInputBlocked() const {
    const auto* board = KVTRoyalGardenBoardView::instance();
    return board && board->isShowingPointerFTUE();
}

void Elements::SetPlayButtonText(const std::string& text) {
    if (auto* button = playButton.Get())
        if (Engine::UI::Label* label = button->label.Get()) label->SetText(text);
}

void Elements::SetTimerText(const std::string& text) {
    if (Engine::UI::Label* l = timerText.Get()) l->SetText(text);
}

void Elements::EnableHeaderButtons(bool enabled) {
    SetInteractable(settingsButton.Get(), enabled);
    SetInteractable(infoButton.Get(), enabled);
    SetInteractable(badgeButton.Get(), enabled);
    SetInteractable(exitButton.Get(), enabled);
    EnablePlayButton(enabled);
}

// Disabling also stops the gleam, but enabling does not start it again; that takes a separate
// GleamPlayButton(true).
void Elements::EnablePlayButton(bool enabled) {
    SetInteractable(playButton.Get(), enabled);
    if (!enabled) GleamPlayButton(false);
}

// Init copies the material of this image and GleamPlayButton changes it, so both have to reach the
// image through this one lookup.
Engine::UI::Image* Elements::PlayButtonImage() const {
    auto* button = playButton.Get();
    return button ? button->GetObject().Find<Engine::UI::Image>() : nullptr;
}

// Changes the material in place and so relies on the private copy made in Init. A speed of 0 stops
// the gleam; without a button, image or material nothing happens.
void Elements::GleamPlayButton(bool on) {
    Engine::UI::Image* image = PlayButtonImage();
    const auto& material = image ? image->GetMaterial() : nullptr;
    if (material) material->SetFloat(GLEAM_SPEED_PROPERTY, on ? GLEAM_SPEED : 0.0f);
}

void Elements::AttachRewardsButtonBadge() {
    if (auto* b = badgeButton.Get()) KVT::UI::KVTBadge::Attach(&b->GetObject());
}

void Elements::RemoveRewardsButtonBadge() {
    if (auto* b = badgeButton.Get()) KVT::UI::KVTBadge::Remove(&b->GetObject());
}

// Needs both the no-ads object and the play button's swap image. If either is missing, an error is
// logged and nothing is changed, not even half of the display.
void Elements::ConfigureDailyStreakSubscriptionCountdown(bool shown) {
    Assets::KVTHotSwapImage* swap = playButtonSwapImage.Get();
    if (!dailyStreakNoAds.Get() || !swap) {
        Common::KVTLogger::LogError(NO_ADS_COMPONENTS_MISSING);
        return;
    }
    dailyStreakNoAds.Get()->SetActive(shown);
    auto* ui = Support::UIManager();
    const bool tablet = ui && ui->isTablet();
    using Images = Assets::ButtonImages;
    // The yellow button goes with the no-ads display and the green one with the normal state, each
    // in a tablet and a phone version. Without a UI manager the phone version is used.
    swap->SwapTo(shown ? (tablet ? Images::YellowTab : Images::YellowPhone)
                       : (tablet ? Images::GreenTab : Images::GreenPhone));
    // Only showing notifies the game logic; hiding leaves its interstitial state alone.
    if (shown)
        if (auto* game = Common::KVTGameManagerBase::instance())
            if (auto* logic = game->gameLogicBase()) logic->SetDontShowNextInterstitial();
}

// Advances the countdown by the given time values and acts only when it reports 0. The game logic
// is then told once more about the next interstitial, and the button returns to its normal look.
void Elements::UpdateNoAdsTimer(Common::KVTTimeVals timeVals) {
    auto* timer = noAdsTimer.Get();
    if (!timer || timer->DoUpdateAndUpdateTimer(timeVals) != 0) return;
    if (auto* game = Common::KVTGameManagerBase::instance())
        if (auto* logic = game->gameLogicBase()) logic->SetDontShowNextInterstitial();
    ConfigureDailyStreakSubscriptionCountdown(false);
}

// Swaps the timer for the completion message or back. A null text selects the localized default.
// Only showing can be animated: with visible false the change is immediate, whatever animate says,
// and the sound belongs to the animated path alone.
void Elements::SetEventCompleteMessageVisible(bool visible, bool animate, const std::string* text,
                                              bool playSound) {
    if (Engine::UI::Label* l = eventCompleteMessageText.Get())
        l->SetText(text ? *text : KVTEventTexts::Get(EVENT_COMPLETE_KEY));
    Engine::UI::CanvasGroup* message = eventCompleteMessageCanvasGroup.Get();
    Engine::UI::CanvasGroup* timer = timerCanvasGroup.Get();
    if (!(visible && animate)) {
        if (message) {
            message->GetObject().SetActive(visible);
            message->SetAlpha(visible ? 1.0f : 0.0f);
        }
        if (timer) {
            timer->GetObject().SetActive(!visible);
            // An animated show fades the timer down to 0, so its opacity has to be restored here,
            // or the object would be active but invisible.
            if (!visible) timer->SetAlpha(1.0f);
        }
        return;
    }
    const auto p = animationParameters();
    Engine::Handle<Elements> self(this);
    // One factor drives both groups, so they cross-fade: at 0.25 the message has opacity 0.25 and
    // the timer 0.75.
    auto fade = FadeTween(
        self,
        [](Elements& e, float f) {
            if (auto* m = e.eventCompleteMessageCanvasGroup.Get()) m->SetAlpha(Clamp01(f));
            if (auto* t = e.timerCanvasGroup.Get()) t->SetAlpha(1.0f - Clamp01(f));
        },
        eventCompleteMessageFadeInDuration, eventCompleteMessageFadeInTweenEasing);
    // The message object becomes active, and the sound and burst play, when the fade starts and
    // not while it is being built.
    fade->startCallbacks.Add([self, playSound] {
        Elements* e = self.Get();
        if (!e) return;
        if (auto* m = e->eventCompleteMessageCanvasGroup.Get()) m->GetObject().SetActive(true);
        if (playSound)
            Support::PlaySound(
                KVTRoyalGardenAudioHooks::Current().royalGardenEventCompletePopupAppear);
        if (Engine::Object* burst = e->eventCompleteParticleBurst.Get()) {
            burst->SetActive(true);
            if (auto* emitter = burst->Find<Engine::ParticleEmitter>()) emitter->Play();
        }
    });
    // The timer object has to stay active during the cross-fade and is switched off only
    // afterwards.
    fade->cleanupCallbacks.Add([self](Tweener&) {
        Elements* e = self.Get();
        if (auto* t = e ? e->timerCanvasGroup.Get() : nullptr) t->GetObject().SetActive(false);
    });
    const float from = p.eventCompleteMessageTextScaleInAmount;
    auto scale = FadeTween(
        self,
        [from](Elements& e, float f) {
            if (auto* l = e.eventCompleteMessageText.Get()) {
                // Goes from the starting scale to 1: from 2, a factor of 0.5 gives 1.5. The factor
                // is not clamped, so the overshoot of BackOut shows; 1.1 gives 0.9, slightly under
                // full size, before the text settles at 1.
                const float s = from + (1.0f - from) * f;
                l->GetTransform().SetLocalScale({s, s, s});
            }
        },
        p.eventCompleteMessageTextScaleInDuration, p.eventCompleteMessageTextScaleInTweenEasing);
    // Drops the tweens of an earlier run, so that only the new pair plays.
    eventCompleteSequence.ResetTweeners();
    eventCompleteSequence.AddTweener(fade);
    eventCompleteSequence.AddTweener(scale);
    eventCompleteSequence.StartSequence();
}

// [SECTION] progress views, pots and dimmer

void Elements::SyncBoardPieceProgressViews() {
    for (const auto& v : boardPieceProgressViews)
        if (auto* view = v.Get()) view->SyncState();
}

// Matches by shape index and does not stop at the first hit, so every view with the piece's shape
// plays its tween.
void Elements::PlayPieceFullyRevealedTween(const KVTRoyalGardenMiniGamePiece& piece) {
    for (const auto& v : boardPieceProgressViews)
        if (auto* view = v.Get(); view && view->GetPieceShapeIndex() == piece.shapeIndex)
            view->PlayFullyRevealedTween();
}

// The member is emptied before the tween is ended, so callbacks that run during EndTween no longer
// find it there.
void Elements::CancelProgressViewsFadeAnimations() {
    if (auto t = std::exchange(progressViewsFadeTweener, nullptr)) t->EndTween(false, false);
}

// Ends a running fade first, so that a show and a hide never write the opacity against each other.
void Elements::ShowProgressViews(bool animate) {
    CancelProgressViewsFadeAnimations();
    Engine::UI::CanvasGroup* group = boardPieceProgressViewsCanvasGroup.Get();
    if (!group) return;
    if (!animate) {
        group->SetAlpha(1.0f);
        group->GetObject().SetActive(true);
        return;
    }
    // Activated before the fade, since an inactive group would stay invisible until the end.
    group->GetObject().SetActive(true);
    Engine::Handle<Elements> self(this);
    auto fade = FadeTween(
        self,
        [](Elements& e, float f) {
            if (auto* g = e.boardPieceProgressViewsCanvasGroup.Get()) g->SetAlpha(Clamp01(f));
        },
        dimmerFadeDuration);
    // The immediate path sets the end state, so both ways finish active at exactly full opacity.
    fade->completeCallbacks.Add([self] {
        if (Elements* e = self.Get()) e->ShowProgressViews(false);
    });
    // Clears the member only if it still holds this tween; by now a newer fade may be stored
    // there, and dropping that would leave it impossible to cancel.
    fade->cleanupCallbacks.Add([self](Tweener& t) {
        if (Elements* e = self.Get(); e && e->progressViewsFadeTweener.get() == &t)
            e->progressViewsFadeTweener.reset();
    });
    progressViewsFadeTweener = fade;
    fade->Start();
}

// The counterpart of ShowProgressViews. The fade counts down from full opacity, and the object
// stays active until it completes, because deactivating it earlier would cut the fade off.
void Elements::HideProgressViews(bool animate) {
    CancelProgressViewsFadeAnimations();
    Engine::UI::CanvasGroup* group = boardPieceProgressViewsCanvasGroup.Get();
    if (!group) return;
    if (!animate) {
        group->SetAlpha(0.0f);
        group->GetObject().SetActive(false);
        return;
    }
    Engine::Handle<Elements> self(this);
    auto fade = FadeTween(
        self,
        [](Elements& e, float f) {
            if (auto* g = e.boardPieceProgressViewsCanvasGroup.Get())
                g->SetAlpha(1.0f - Clamp01(f));
        },
        HIDE_FADE_DURATION);
    fade->completeCallbacks.Add([self] {
        if (Elements* e = self.Get()) e->HideProgressViews(false);
    });
    fade->cleanupCallbacks.Add([self](Tweener& t) {
        if (Elements* e = self.Get(); e && e->progressViewsFadeTweener.get() == &t)
            e->progressViewsFadeTweener.reset();
    });
    progressViewsFadeTweener = fade;
    fade->Start();
}

void Elements::CancelRewardScreenDimmerAnimations() {
    if (auto t = std::exchange(rewardScreenDimmerFadeTweener, nullptr)) t->EndTween(false, false);
}

// Works like ShowProgressViews, with its own tween member, so the dimmer and the progress views
// can fade at the same time without cancelling each other.
void Elements::ShowRewardScreenDimmer(bool animate) {
    CancelRewardScreenDimmerAnimations();
    Engine::UI::CanvasGroup* group = rewardDimmerCanvasGroup.Get();
    if (!group) return;
    // Both paths need the object active, so this comes before the choice between them.
    group->GetObject().SetActive(true);
    if (!animate) {
        group->SetAlpha(1.0f);
        return;
    }
    Engine::Handle<Elements> self(this);
    auto fade = FadeTween(
        self,
        [](Elements& e, float f) {
            if (auto* g = e.rewardDimmerCanvasGroup.Get()) g->SetAlpha(Clamp01(f));
        },
        dimmerFadeDuration);
    fade->completeCallbacks.Add([self] {
        if (Elements* e = self.Get()) e->ShowRewardScreenDimmer(false);
    });
    fade->cleanupCallbacks.Add([self](Tweener& t) {
        if (Elements* e = self.Get(); e && e->rewardScreenDimmerFadeTweener.get() == &t)
            e->rewardScreenDimmerFadeTweener.reset();
    });
    rewardScreenDimmerFadeTweener = fade;
    fade->Start();
}

void Elements::HideRewardScreenDimmer(bool animate) {
    CancelRewardScreenDimmerAnimations();
    Engine::UI::CanvasGroup* group = rewardDimmerCanvasGroup.Get();
    if (!group) return;
    if (!animate) {
        group->SetAlpha(0.0f);
        group->GetObject().SetActive(false);
        return;
    }
    // Fades from the opacity the group has now, so hiding a half-shown dimmer does not flash to
    // full first. From 0.4, the midpoint of the fade is 0.4 * (1 - 0.5) = 0.2.
    const float from = group->Alpha();
    Engine::Handle<Elements> self(this);
    auto fade = FadeTween(
        self,
        [from](Elements& e, float f) {
            if (auto* g = e.rewardDimmerCanvasGroup.Get()) g->SetAlpha(from * (1.0f - Clamp01(f)));
        },
        HIDE_FADE_DURATION);
    fade->completeCallbacks.Add([self] {
        if (Elements* e = self.Get()) e->HideRewardScreenDimmer(false);
    });
    fade->cleanupCallbacks.Add([self](Tweener& t) {
        if (Elements* e = self.Get(); e && e->rewardScreenDimmerFadeTweener.get() == &t)
            e->rewardScreenDimmerFadeTweener.reset();
    });
    rewardScreenDimmerFadeTweener = fade;
    fade->Start();
}

// Adds the heights of the title and the progress view containers; a missing one counts as 0.
// Heights of 120 and 80 give 200.
float Elements::GetHeightForRewardScreen() const {
    float h = 0.0f;
    if (auto* r = titleContainer.Get()) h += r->Size().y;
    if (auto* r = boardPieceProgressViewContainer.Get()) h += r->Size().y;
    return h;
}

// Brings the pots in line with the manager's tier. The update waits for the growth delay only if
// animation is wanted, a tier was displayed before, the tier has changed and the new one is
// neither the first nor past the last pot. With 5 pots, going from 1 to 2 waits, while reaching 5
// is shown at once.
void Elements::SyncRewardViews(bool animate) {
    auto* m = Support::Manager();
    if (!m || !m->activeEvent()) return;
    const std::int32_t a = m->currentTierIndex();
    const auto pots = static_cast<std::int32_t>(rewardFlowerPots.size());
    if (animate && a > 0 && a < pots && displayedCurrentTierIndex >= 0 &&
        a != displayedCurrentTierIndex) {
        Engine::Handle<Elements> self(this);
        Support::StartCountdown(
            delayedRewardsSyncTimer, animationParameters().flowerPotGrowthDelay, [self] {
                Elements* e = self.Get();
                if (!e) return;
                // Reads the tier again when the countdown ends, so a change during the delay is
                // included.
                e->SyncRewardViewsNow();
                Support::PlaySound(
                    KVTRoyalGardenAudioHooks::Current().royalGardenNewChestHighlighted);
            });
        return;
    }
    SyncRewardViewsNow();
}

void Elements::SyncRewardViewsNow() {
    auto* m = Support::Manager();
    if (!m || !m->activeEvent()) return;
    const std::int32_t a = m->currentTierIndex();
    // While a completed garden is still the current one, the marker stays on the pot just earned.
    // With tier 3, pots 0 to 2 are open in both cases; the marker is on pot 2 if the garden is
    // completed and on pot 3 if not. The max keeps the index from going below 0 at tier 0.
    const std::int32_t c = m->IsCurrentGardenCompleted() ? std::max(a - 1, 0) : a;
    for (std::size_t i = 0; i < rewardFlowerPots.size(); ++i) {
        auto* pot = rewardFlowerPots[i].Get();
        if (!pot) continue;
        pot->SetOpen(static_cast<std::int32_t>(i) < a);
        pot->SetCurrent(static_cast<std::int32_t>(i) == c);
    }
    const auto* screen = KVTRoyalGardenScreen::instance();
    // While another garden is being viewed, the tier backgrounds are left as they are, since they
    // then need not mark the active tier.
    if (screen && screen->isViewingActiveGarden) SetActiveGardenRewardBackground(a);
    // Remembered so that the next SyncRewardViews can tell whether the tier has changed.
    displayedCurrentTierIndex = a;
}

// Handles only indexes that have both a pot and a background image. A tier outside that range,
// such as the one after the last pot, leaves every background inactive.
void Elements::SetActiveGardenRewardBackground(std::int32_t tier) {
    const std::size_t n = std::min(rewardFlowerPots.size(), tierTextBgImages.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Engine::UI::Image* image = tierTextBgImages[i].Get())
            Events::UI::SetEventImage(image, static_cast<std::int32_t>(i) == tier
                                                 ? activeTierBackerSprite
                                                 : inactiveTierBackerSprite);
}

// Opens a single pot without moving the current marker or updating displayedCurrentTierIndex, so a
// later SyncRewardViews still sees the tier change. A tier outside the pots is ignored.
void Elements::GrowFlowerForTierIndex(std::int32_t tier) {
    if (tier < 0 || tier >= static_cast<std::int32_t>(rewardFlowerPots.size())) return;
    if (auto* pot = rewardFlowerPots[static_cast<std::size_t>(tier)].Get()) pot->SetOpen(true);
}

// [SECTION] end-of-garden animations

void Elements::AnimateSparkleToBadge(std::int32_t s, std::function<void()> onComplete) {
    // The index s selects the pot the sparkle starts from. If the pot, the sparkle or the target
    // is missing, the callback runs at once, so a flow waiting for it carries on without the
    // animation.
    Engine::Object* sparkle = sparkleEffects.Get();
    Engine::UI::RectTransform* target = sparkleTarget.Get();
    auto* pot = s >= 0 && s < static_cast<std::int32_t>(rewardFlowerPots.size())
                    ? rewardFlowerPots[static_cast<std::size_t>(s)].Get()
                    : nullptr;
    if (!sparkle || !target || !pot) {
        if (onComplete) onComplete();
        return;
    }
    const auto p = animationParameters();
    Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenSparklesAppear);
    sparkle->SetActive(true);
    const Engine::Vector3 from = pot->GetTransform().Position();
    sparkle->GetTransform().SetPosition(from);
    auto& sequence = badgeSparkleSequence;
    sequence.ResetTweeners();
    // Both end points are read here, once, so the flight does not follow a pot or target that
    // moves after the start.
    auto move = KVT::UI::KVTPositionTweener::GetPooledTween(
        from, target->GetTransform().Position(), sparkle, true, p.sparkleMovementDuration,
        p.sparkleMovementIntroDelay, Tweener::TweenEasing::Linear);
    move->completeCallbacks.Add(
        [] { Support::PlaySound(KVTRoyalGardenAudioHooks::Current().royalGardenSparklesLand); });
    sequence.AddTweener(move);
    // A tween with no action that just keeps the sequence open after the landing. With the default
    // timings it starts at 0.5 + 0.75 = 1.25 s and ends at 1.75 s.
    sequence.AddTweener(
        std::make_shared<Generic>(Generic::PerformTweenFunction{}, p.sparkleMovementFinishedDelay,
                                  p.sparkleMovementIntroDelay + p.sparkleMovementDuration));
    Engine::Handle<Elements> self(this);
    // Runs at the sequence's cleanup. The badge and the sparkle are touched only if the element
    // still exists, but the callback runs either way, so the caller is not left waiting when the
    // header is gone.
    sequence.onSequenceCleanup = [self, onComplete = std::move(onComplete)](bool, bool) {
        if (Elements* e = self.Get()) {
            e->AttachRewardsButtonBadge();
            SetActive(e->sparkleEffects, false);
        }
        if (onComplete) onComplete();
    };
    sequence.StartSequence();
}

// Creates a badge widget under the given parent and plays it through one sequence. With the
// default timings the dimmer, fade-in and elastic growth all start at 0 s, the badge has grown by
// 0.6 s and holds until 1.95 s, flies to the rewards button by 2.55 s, and fades out with the
// dimmer by 2.85 s. Then the widget is destroyed and the callback runs.
void Elements::ShowFinalFlowerEarnedAnimation(const KVTRoyalGardenEventInstance& event,
                                              Engine::Object* parent,
                                              std::function<void()> onComplete) {
    // The play button is not enabled again in this method, on any path; that is left to whoever
    // continues the flow.
    EnablePlayButton(false);
    finalBadgeCompletion = std::move(onComplete);
    // The callback is taken out of the member before it is called, so it runs at most once and may
    // itself start another animation that stores a new one.
    auto finish = [](Elements& e) {
        if (auto done = std::exchange(e.finalBadgeCompletion, nullptr)) done();
    };
    // The UI configuration's badge widget, else the layout's own.
    const auto* m = Support::Manager();
    const std::string widgetPath =
        m ? m->gardenServices.PathOf(BADGE_WIDGET_PATH_ENTRY, eventHubBadgeWidgetPrefab)
          : eventHubBadgeWidgetPrefab;
    auto widgetTemplate = widgetPath.empty()
                              ? nullptr
                              : GetWorld().GetResources().Load<Engine::ObjectTemplate>(widgetPath);
    Engine::Object* object =
        widgetTemplate ? GetWorld().Instantiate(*widgetTemplate, parent) : nullptr;
    auto* widget = object ? object->Find<Events::UI::KVTEventHubBadgeWidget>() : nullptr;
    // Without a template, or with one that has no badge widget in it, the object is removed again
    // and the callback still runs, so the flow does not stall.
    if (!widget) {
        if (object) GetWorld().Destroy(*object);
        finish(*this);
        return;
    }
    const auto p = animationParameters();
    // The parent may be outside this element, so the widget has to copy the header's visibility
    // itself.
    object->SetActive(GetObject().IsActiveInHierarchy());
    earnedBadgeWidget = widget;
    Engine::Object* container = widget->containerImage.Get();
    badgeContainerImageTransform = container;
    if (container)
        container->GetTransform().SetLocalScale(
            {p.finalBadgeFlowerScale, p.finalBadgeFlowerScale, 1});
    const auto* definition = event.eventDefinition().get();
    widget->SetEvent(definition ? definition->royalGardenEventAssets().finishedBadgeSprite() : "",
                     "", Engine::Color::White(), Engine::Color::White(), "");
    widget->ToggleGleamEffect(true);
    SetActive(widget->godrays, true);
    if (auto* dimmer = widget->badgeEarnedDimmerImage.Get()) dimmer->SetEnabled(true);

    const float d1 = p.finalBadgeDimmerFadeInDuration, d2 = p.finalBadgeFadeInDuration,
                d3 = p.finalBadgeAppearDuration, h = p.finalBadgeHoldDuration,
                mv = p.finalBadgeMoveToTabDuration, fo = p.finalBadgeFadeOutDuration;
    using E = Tweener::TweenEasing;
    // The tweens below hold a handle, because the widget can be destroyed while they run, for
    // example by OnDestroyed.
    Engine::Handle<Events::UI::KVTEventHubBadgeWidget> w(widget);
    auto on = [w](std::function<void(Events::UI::KVTEventHubBadgeWidget&, float)> action,
                  float duration, float delay, E easing) {
        return std::make_shared<Generic>(
            [w, action = std::move(action)](float f, bool) {
                if (auto* x = w.Get()) action(*x, f);
            },
            duration, delay, easing);
    };
    auto dimmerAlpha = [](Events::UI::KVTEventHubBadgeWidget& x, float a) {
        if (auto* g = x.dimmerCanvasGroup.Get()) g->SetAlpha(a);
    };
    const float dimmerTo = p.finalBadgeDimmerAlpha;
    auto dimIn =
        on([dimmerAlpha, dimmerTo](auto& x, float f) { dimmerAlpha(x, dimmerTo * Clamp01(f)); }, d1,
           0.0f, E::IOSEaseInOut);
    // Sets the exact end value, then starts the confetti and its sound once the dimmer is at full
    // strength.
    dimIn->completeCallbacks.Add([w, dimmerAlpha, dimmerTo] {
        if (auto* x = w.Get()) {
            dimmerAlpha(*x, dimmerTo);
            if (auto* confetti = x->badgeCompleteConfetti.Get()) confetti->Play();
        }
        Support::PlaySound("weeklyEventFinalConfettiFlutter");
    });
    auto alphaIn = on([](auto& x, float f) { x.SetAlpha(Clamp01(f)); }, d2, 0.0f, E::IOSEaseIn);
    const float elasticity = p.finalBadgeAppearTweenElasticity;
    auto appear = on(
        [elasticity](auto& x, float f) {
            // The tween itself is linear and the elastic curve is applied here, because its
            // elasticity is a parameter. This scales the whole widget, while the move below scales
            // only the container inside it, so the two factors multiply.
            const float s = Tweener::ElasticOut(Clamp01(f), elasticity);
            x.GetTransform().SetLocalScale({s, s, s});
        },
        d3, 0.0f, E::Linear);
    // The badge flies to the rewards button's lower right corner.
    Engine::Vector3 targetLocal{};
    if (auto* b = badgeButton.Get(); b && container) {
        auto* rect = Engine::UI::RectTransform::Of(b->GetObject());
        const Engine::Vector3 at = b->GetTransform().Position();
        const Engine::Vector2 size = rect ? rect->Size() : Engine::Vector2{};
        const Engine::Vector3 lossy = b->GetTransform().LossyScale();
        // Takes the button's position as its centre and y as pointing up. The size is in local
        // units, hence the lossy scale: at x 100 with width 80 and scale 0.5, the corner is at 100
        // + 80 * 0.5 * 0.5 = 120.
        const Engine::Vector3 world{at.x + size.x * lossy.x * 0.5f, at.y - size.y * lossy.y * 0.5f,
                                    0};
        // The move writes local positions, so the corner is converted to the space of the
        // container's parent. Without a button or a parent the target stays at the origin and the
        // badge shrinks in place.
        if (Engine::Object* parentOfContainer = container->Parent())
            targetLocal = parentOfContainer->GetTransform().InverseTransformPoint(world);
    }
    const float startScale = p.finalBadgeFlowerScale, endScale = p.finalBadgeMinimumBadgeScale;
    Engine::Handle<Engine::Object> containerHandle(container);
    auto move = std::make_shared<Generic>(
        [containerHandle, targetLocal, startScale, endScale](float f, bool) {
            Engine::Object* c = containerHandle.Get();
            if (!c) return;
            // With the defaults the scale goes from 0.3 to 0.05 and is 0.175 at the midpoint.
            const float s = startScale + (endScale - startScale) * f;
            c->GetTransform().SetLocalScale({s, s, 1});
            // The path starts at the local origin, so the container is expected to rest there: for
            // a target of (200, -100) a factor of 0.5 puts it at (100, -50).
            c->GetTransform().SetLocalPosition(targetLocal * Clamp01(f));
        },
        mv, d3 + h, E::CubeIn);
    move->startCallbacks.Add([] { Support::PlaySound("weeklyEventBadgeMove"); });
    move->completeCallbacks.Add([] { Support::PlaySound("weeklyEventCompleteBadgeLand"); });
    auto fadeOut =
        on([](auto& x, float f) { x.SetAlpha(1.0f - Clamp01(f)); }, fo, d3 + h + mv, E::CubeIn);
    auto dimOut = on([dimmerAlpha, dimmerTo](
                         auto& x, float f) { dimmerAlpha(x, dimmerTo * (1.0f - Clamp01(f))); },
                     fo, d3 + h + mv, E::IOSEaseInOut);
    dimOut->completeCallbacks.Add([w, dimmerAlpha] {
        if (auto* x = w.Get()) dimmerAlpha(*x, 0.0f);
    });
    auto& sequence = finalFlowerAwardedSequence;
    sequence.ResetTweeners();
    sequence.AddTweeners({dimIn, alphaIn, appear, move, fadeOut, dimOut});
    Engine::Handle<Elements> self(this);
    // The widget is destroyed and both members are cleared before the callback runs, so the
    // callback finds no badge left over. Unlike the sparkle animation, the callback is not run
    // once the element is gone.
    sequence.onSequenceCompleted = [self, finish](bool, bool) {
        Elements* e = self.Get();
        if (!e) return;
        if (auto* x = e->earnedBadgeWidget.Get()) e->GetWorld().Destroy(x->GetObject());
        e->earnedBadgeWidget = nullptr;
        e->badgeContainerImageTransform = nullptr;
        finish(*e);
    };
    sequence.StartSequence();
}

// [SECTION] layout

void Elements::HandleLayoutChanged() {
    // A fade cut off by the cancel could leave the progress views half transparent, so their
    // opacity is set back to 1 after it. Whether the group is active is not changed, so hidden
    // views stay hidden. The pots are synced without the growth delay.
    UpdateSafeAreaContainerLayout();
    CancelAllAnimations();
    if (auto* g = boardPieceProgressViewsCanvasGroup.Get()) g->SetAlpha(1.0f);
    SyncRewardViews(false);
}

void Elements::CancelAllAnimations() {
    // Ends only the fade of the progress views. The dimmer fade, the delayed pot update and the
    // sparkle and badge sequences are not touched, so a layout change does not drop the callbacks
    // that the end-of-garden flow waits for.
    CancelProgressViewsFadeAnimations();
}

void Elements::UpdateSafeAreaContainerLayout() {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
        KVT::UI::MultiLayoutDetail::FitRect(*rect, true);
    const auto* screen = KVTRoyalGardenScreen::instance();
    // The sizes below come from the screen, so without a live one the containers keep those they
    // have.
    if (!screen) return;
    const KVTRoyalGardenScreenLayoutValues& v = screen->currentLayoutValues();
    const KVTRoyalGardenScreenMetrics s = screen->Metrics();
    using Axis = Engine::UI::Axis;
    if (isLandscape()) {
        // sidePanelAreaWidth covers both side sections together, so each gets half and the middle
        // gets the rest of the safe width. On a canvas 1000 wide with safe insets of 40 on each
        // side and a panel width of 300, the sides are 150 each and the middle is 1000 - 80 - 300
        // = 620.
        for (auto* side : {leftSectionContainer.Get(), rightSectionContainer.Get()})
            if (side) side->SetSizeDeltaAxis(Axis::Horizontal, v.sidePanelAreaWidth * 0.5f);
        if (auto* middle = middleSectionContainer.Get())
            middle->SetSizeDeltaAxis(Axis::Horizontal, s.CanvasWidth() - s.safeLeft - s.safeRight -
                                                           v.sidePanelAreaWidth);
    }
    if (auto* r = headerContainer.Get())
        r->SetSizeDeltaAxis(Axis::Vertical, v.totalHeaderSafeAreaHeight);
    if (auto* r = footerContainer.Get()) r->SetSizeDeltaAxis(Axis::Vertical, v.footerAreaHeight);
    if (auto* r = fullAreaContainer.Get()) {
        // Extends the area over the top inset. With stretched anchors and a centred pivot, an
        // inset of 40 makes it 40 taller and moves it up by 20, so the bottom edge stays where it
        // was.
        r->SetSizeDeltaAxis(Axis::Vertical, s.safeTop);
        r->SetAnchoredPositionAxis(Axis::Vertical, s.safeTop * 0.5f);
    }
}

Engine::UI::RectTransform* Elements::GetExitButtonRectTransform() const {
    auto* b = exitButton.Get();
    return b ? Engine::UI::RectTransform::Of(b->GetObject()) : nullptr;
}

Engine::UI::RectTransform* Elements::GetPlayButtonRectTransform() const {
    auto* b = playButton.Get();
    return b ? Engine::UI::RectTransform::Of(b->GetObject()) : nullptr;
}

void Elements::OnDestroyed() {
    // The countdown and the fades are stopped so that they do not run on after the element. The
    // badge widget was created under a parent chosen by the caller, so it may not be destroyed
    // along with this element and has to be removed here.
    Support::StopCountdown(delayedRewardsSyncTimer);
    CancelProgressViewsFadeAnimations();
    CancelRewardScreenDimmerAnimations();
    if (auto* x = earnedBadgeWidget.Get()) GetWorld().Destroy(x->GetObject());
}

}  // namespace KVT::Events::RoyalGarden
