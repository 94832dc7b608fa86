/*
 * Drives one XP bar: it shows figures, animates an XP award and opens the titles list. Init wires
 * the callbacks and ends in ReloadViewData, which copies the data source's state into the widgets.
 * An award passes from StartProgressAnimation to BeginAward; UpdateProgressAnimation then needs
 * calling each frame until CompleteProgressAnimation sets Done. The titles list follows a popup
 * flag kept in the data source, and an animated hide finishes through a second, instant one. Both
 * halves hold a frame-rate blocker, whose id of 0 means none is held.
 */
#include "meta/progression/bar/KVTProgressionElements.h"

#include <algorithm>
#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Progression {

using Content::KVTLocalization;
using Content::LocKey;

// Binds the names used in layout data to members, so renaming a string here breaks the data that
// uses it. The base class's fields are described first. titlesSource, allNewTitlesSeen and
// playAudioHook have no entry because the owner sets them in code.
void KVTProgressionElements::DescribeFields(Engine::FieldTable<KVTProgressionElements> t) {
    using E = KVTProgressionElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("showHideCanvasGroup", &E::_showHideCanvasGroup)
        .Field("showHideYOffset", &E::_showHideYOffset)
        .Field("topOffset", &E::topOffset)
        .Field("useTopSafeArea", &E::useTopSafeArea)
        .Field("barContainer", &E::barContainer)
        .Field("layoutGroupTransform", &E::layoutGroupTransform)
        .Field("textCurrentTitle", &E::textCurrentTitle)
        .Field("titleBadge", &E::titleBadge)
        .Field("titleButton", &E::titleButton)
        .Field("barLvlLabel", &E::barLvlLabel)
        .Field("barLvlLabelShadow", &E::barLvlLabelShadow)
        .Field("barXPLabel", &E::barXPLabel)
        .Field("barXPLabelShadow", &E::barXPLabelShadow)
        .Field("interactableGraphics", &E::interactableGraphics)
        .Field("sliderXP", &E::sliderXP)
        .Field("experienceParticles", &E::experienceParticles)
        .Field("levelUpAnim", &E::levelUpAnim)
        .Field("levelUpAnimDuration", &E::levelUpAnimDuration)
        .Field("progressBarMaterial", &E::progressBarMaterial)
        .Field("stripeOverlay", &E::stripeOverlay)
        .Field("xpProgressCoinIcon", &E::xpProgressCoinIcon)
        .Field("progressBarFadeAnimation", &E::progressBarFadeAnimation)
        .Field("progressBarFadeDurationSeconds", &E::progressBarFadeDurationSeconds)
        .Field("xpCoinPulseScale", &E::xpCoinPulseScale)
        .Field("xpCoinPulseDuration", &E::xpCoinPulseDuration)
        .Field("titlesCanvasGroup", &E::titlesCanvasGroup)
        .Field("titlesShowHideDuration", &E::titlesShowHideDuration)
        .Field("titlesShowHideAlphaTween", &E::titlesShowHideAlphaTween)
        .Field("titleList", &E::titleList)
        .Field("titlesDarkeningBG", &E::titlesDarkeningBG)
        .Field("titlesDarkeningRectTransform", &E::titlesDarkeningRectTransform)
        .Field("shortenedAnimationGradient", &E::shortenedAnimationGradient)
        .Field("landscapeContentSafeArea", &E::landscapeContentSafeArea)
        .Field("transparentBackground", &E::transparentBackground)
        .Field("defaultBackground", &E::defaultBackground)
        .Field("dailyStreakContainer", &E::dailyStreakContainer);
}

// ---------------------------------------------------------------------------
// Set-up and figures

void KVTProgressionElements::Init(KVTIProgressionElementsDataSource& source) {
    // The callbacks below capture this handle instead of a raw pointer and check it on each call,
    // so one that fires after the component is gone does nothing.
    Engine::Handle<KVTProgressionElements> self(this);
    if (auto* list = titleList.Get()) {
        // The list receives the pointer as it stands now, so the owner has to set titlesSource
        // before calling Init.
        list->progressionManager = titlesSource;
        list->titleSelected = [self](const KVTTitleData& title) {
            if (auto* e = self.Get()) e->HandleTitleViewItemSelected(title);
        };
        list->genderSelected = [self](UI::KVTGender gender) {
            if (auto* e = self.Get()) e->HandleTitleGenderSelected(gender);
        };
        list->scrollPercentChanged = [self](float percent) {
            if (auto* e = self.Get()) e->HandleTitleScrollChanged(percent);
        };
        // The list starts closed; ReloadViewData at the end of Init reopens it if the data source
        // says the popup is visible.
        list->GetObject().SetActive(false);
    }
    // Kept as a plain pointer and not owned: the source must outlive this component's use of it,
    // including the level lookups that the award cycles capture.
    dataSource = &source;
    // The stripe's parameter changes per layout, so each fill has its own copy.
    if (!editableProgressMaterial && progressBarMaterial) {
        editableProgressMaterial = std::make_shared<Engine::Material>(*progressBarMaterial);
        if (auto* slider = sliderXP.Get())
            if (auto* fill = slider->FillRect())
                if (auto* image = fill->GetObject().Find<Engine::UI::Image>())
                    image->SetMaterial(editableProgressMaterial);
    }
    SetStripeOverlayAlpha(0.0f);
    if (auto* group = titlesCanvasGroup.Get()) group->SetAlpha(0.0f);
    // The backdrop behind the list closes it when tapped.
    if (auto* backdrop = titlesDarkeningBG.Get()) {
        if (auto* button = backdrop->GetObject().Find<Engine::UI::Button>()) {
            // Old listeners go first, so a second Init does not make one tap fire the handler
            // twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                if (auto* e = self.Get()) e->HandleTitleDarkeningClicked();
            });
        }
        backdrop->SetAlpha(0.0f);
        SetBackdropActive(false);
    }
    // The gradient is only a picture: with input switched off here, and FadeGradient changing
    // nothing but alpha, it lets taps through even when fully visible.
    if (auto* gradient = shortenedAnimationGradient.Get()) {
        gradient->SetAlpha(0.0f);
        gradient->SetInteractable(false);
        gradient->SetBlocksRaycasts(false);
    }
    if (auto* b = titleButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->ToggleShowHideTitlesList();
        });
    }
    if (auto* clip = levelUpAnim.Get()) clip->SetActive(false);
    // Has to come last, since it may open the list and raise the alphas that the lines above have
    // just reset.
    ReloadViewData();
}

// Brings the widgets in line with the data source without animation. It does nothing before Init.
void KVTProgressionElements::ReloadViewData() {
    if (!dataSource) return;
    SetTitleText(dataSource->GetCurrentTitle());
    const std::uint32_t since = dataSource->GetXpSinceLevel();
    const std::uint32_t next = dataSource->GetXpToNextLevel();
    ShowFigures(dataSource->GetCurrentLevel(), since, next);
    SetInteractable(dataSource->CanTitleBeChanged());
    // The source's popup flag decides, and the list is opened or closed only where it disagrees. A
    // list already open is therefore not rebuilt or scrolled again by a reload.
    if (dataSource->IsTitlePopupVisible()) {
        if (!IsTitlesViewShown()) ShowTitlesView(false);
    } else if (IsTitlesViewShown()) {
        HideTitlesView(false);
    }
    // SetInteractable is virtual, so the badge is cleared here whatever an override did with it.
    if (!titlesSource || titlesSource->GetNumNewTitles() == 0) SetTitleBadgeVisible(false);
}

void KVTProgressionElements::SetTitleText(const std::string& text) {
    if (auto* l = textCurrentTitle.Get()) l->SetText(text);
}

// Runs on each frame in which the fill grows, so labels are written only when their text differs.
// The shadow labels get the same text as the labels they sit with.
void KVTProgressionElements::ShowFigures(std::uint32_t level, std::uint32_t value,
                                         std::uint32_t target) {
    const std::string levelText =
        KVTLocalization::Get(LocKey::KVT::PROGRESSION_BAR_LEVEL,
                             Content::LocalizationExtensions::ToDelimitedString(level));
    const std::string xpText = KVTLocalization::Get(
        LocKey::KVT::PROGRESSION_BAR_XP, Content::LocalizationExtensions::ToDelimitedString(value),
        Content::LocalizationExtensions::ToDelimitedString(target));
    for (auto* l : {barLvlLabel.Get(), barLvlLabelShadow.Get()})
        if (l && l->GetText() != levelText) l->SetText(levelText);
    for (auto* l : {barXPLabel.Get(), barXPLabelShadow.Get()})
        if (l && l->GetText() != xpText) l->SetText(xpText);
    // The division is done in floats, as whole numbers would give 0 until the bar is full: 150 of
    // 600 gives 0.25. A value above the target, such as 700 of 600, is capped at 1. The slider is
    // set without raising its change event.
    if (auto* slider = sliderXP.Get()) {
        // A threshold of zero shows an empty bar rather than dividing by it.
        const float fraction =
            target > 0 ? std::min(static_cast<float>(value) / static_cast<float>(target), 1.0f)
                       : 0.0f;
        slider->SetValueWithoutNotify(fraction);
    }
}

// Switches the tap on the title together with the pictures that hint at it. The badge needs three
// things at once: an interactable bar, a titles source and at least one new title.
void KVTProgressionElements::SetInteractable(bool isInteractable) {
    for (auto& handle : interactableGraphics)
        if (auto* image = handle.Get()) image->SetEnabled(isInteractable);
    if (auto* b = titleButton.Get()) b->SetInteractable(isInteractable);
    // The new-titles badge shows only while the bar takes taps.
    SetTitleBadgeVisible(isInteractable && titlesSource && titlesSource->GetNumNewTitles() > 0);
    if (auto* group = _showHideCanvasGroup.Get()) group->SetInteractable(isInteractable);
}

void KVTProgressionElements::SetTitleBadgeVisible(bool visible) {
    if (auto* badge = titleBadge.Get()) badge->SetActive(visible);
}

void KVTProgressionElements::SetGenderSelectionAvailable(bool available) {
    if (auto* list = titleList.Get()) list->SetTabAreaVisible(available);
}

// The owner's playAudioHook takes the sound when set; otherwise it goes to the shared controls
// host.
void KVTProgressionElements::PlayHook(std::string_view hook) const {
    if (playAudioHook)
        playAudioHook(hook);
    else
        UI::KVTUIControlsHost::PlayAudioHook(hook);
}

// ---------------------------------------------------------------------------
// The award

void KVTProgressionElements::StartProgressAnimation(
    const std::vector<Engine::Handle<Engine::Object>>& origins, std::uint32_t xp) {
    if (!dataSource) return;
    // The state is set before the blocker and the particles are started, because the blocker's
    // condition and both particle callbacks test it.
    animState = AnimState::Start;
    lastAwardCancelled = false;
    // Held until BeginAward, which may run many frames later, when the first particle lands.
    pendingXp = xp;
    auto* particles = experienceParticles.Get();
    const float duration = particles ? particles->animationSpawnDuration : 1.0f;
    auto* source = dataSource;
    cycles.Start(source->GetCurrentLevel(), source->GetXpSinceLevel(), xp, duration,
                 [source](std::uint32_t level) { return source->GetXpForLevel(level); });
    cycles.Stop();  // the fill waits for the first landing
    stripeAlphaTime = 0.0f;
    Engine::Handle<KVTProgressionElements> self(this);
    // One blocker serves the whole award: it reports true until the state is Done, and an award
    // started while another still holds one reuses it.
    if (awardBlocker == 0)
        awardBlocker = UI::KVTUIControlsHost::AddFrameRateBlocker([self] {
            const auto* e = self.Get();
            return e && e->animState != AnimState::Done;
        });
    // With no particles, or no coin for them to fly to, no landing would ever start the fill, so
    // it starts now.
    if (!particles || !xpProgressCoinIcon) {
        BeginAward();
        return;
    }
    particles->destinationTransform = xpProgressCoinIcon;
    particles->StartUp(
        origins, xp,
        [self] {
            if (auto* e = self.Get()) e->BeginAward();
        },
        [self] {
            // Particles gone before any landed: the fill would never start.
            if (auto* e = self.Get(); e && e->animState == AnimState::Start)
                e->CompleteProgressAnimation(true);
        });
}

// Moves from Start to Award. The state check makes later calls harmless: a second landing, or one
// after a cancel, cannot restart the fill.
void KVTProgressionElements::BeginAward() {
    if (animState != AnimState::Start || !dataSource) return;
    auto* source = dataSource;
    const auto* particles = experienceParticles.Get();
    const float duration = particles ? particles->animationSpawnDuration : 1.0f;
    // Starts the cycles anew with the level and XP read at this moment, not those read at launch.
    // The time given is the particles' spawn duration, or 1 second without particles.
    cycles.Start(source->GetCurrentLevel(), source->GetXpSinceLevel(), pendingXp, duration,
                 [source](std::uint32_t level) { return source->GetXpForLevel(level); });
    StartCoinPulse();
    animState = AnimState::Award;
}

// Advances an award by one frame and does nothing when none is under way. The particles go first,
// so if their update raises a callback that changes the state, the checks below already act on the
// new state.
void KVTProgressionElements::UpdateProgressAnimation(float dt) {
    if (animState == AnimState::Done) return;
    if (auto* p = experienceParticles.Get(); p && p->IsAlive()) p->ParticleUpdate(dt);
    // Counted down before the cycles advance, so a clip started further down keeps its full time
    // until the next frame.
    if (levelUpClipTimeLeft > 0.0f) {
        levelUpClipTimeLeft = std::max(levelUpClipTimeLeft - dt, 0.0f);
        if (levelUpClipTimeLeft <= 0.0f) StopLevelUpClip();
    }
    if (animState == AnimState::Award) {
        UpdateStripe(dt, +1);
        if (cycles.running()) {
            const auto d = cycles.Advance(dt);
            if (d.leveledUp) {
                if (auto* clip = levelUpAnim.Get()) {
                    clip->SetActive(true);
                    // A further crossing while the clip is showing sets the time back to the full
                    // duration, so clips do not queue up.
                    levelUpClipTimeLeft = levelUpAnimDuration;
                }
                PlayHook("progressionBarLevelUp");
            }
            ShowFigures(d.level, d.value, d.target);
            if (d.done) {
                // Read before StopCoinPulse, which clears the pointer that IsCoinPulsing tests.
                // The closing sound plays only if the coin was pulsing and the particles have no
                // looping XP sound.
                const bool wasPulsing = IsCoinPulsing();
                StopCoinPulse();
                const bool loops = experienceParticles &&
                                   experienceParticles->loopingXPSound.loops &&
                                   experienceParticles->loopingXPSound.loops();
                if (wasPulsing && !loops) PlayHook("progressionBarXpAddDone");
            }
        }
        // Waits for the clip as well as the fill. With the default 0.6 seconds, a level gained on
        // the last step holds the award here for about that long, with the stripe still lit.
        if (!cycles.running() && !IsLevelUpClipPlaying()) animState = AnimState::Ending;
        return;
    }
    if (animState == AnimState::Ending) {
        UpdateStripe(dt, -1);
        // The stripe counts down from wherever it got to, so an award shorter than the fade also
        // fades out in less time.
        if (stripeAlphaTime <= 0.0f) CompleteProgressAnimation(false);
    }
}

// Moves the stripe's clock up or down within 0 and the fade duration, then reads the curve at that
// share. With a duration of 0.3, 0.1 seconds after the start reads the curve at about 0.33. A
// duration of 0 keeps the clock at 0, so the Ending state completes on its first frame.
void KVTProgressionElements::UpdateStripe(float dt, int direction) {
    const float span = std::max(progressBarFadeDurationSeconds, 0.0f);
    stripeAlphaTime =
        direction > 0 ? std::min(stripeAlphaTime + dt, span) : std::max(stripeAlphaTime - dt, 0.0f);
    if (!editableProgressMaterial) return;
    const float alpha = KVTProgressionParticles::EvaluateCurve(
        progressBarFadeAnimation, span > 0.0f ? stripeAlphaTime / span : 0.0f);
    editableProgressMaterial->SetFloat(STRIPE_ALPHA, alpha);
    // The renderer has no stripe effect: the stripe picture over the fill
    // takes the stripe's alpha, and the fill a light glaze with it.
    editableProgressMaterial->SetColor(Engine::Material::kColorAdd,
                                       Engine::Color(1, 1, 1, 0.45f * alpha));
    SetStripeOverlayAlpha(alpha);
}

void KVTProgressionElements::SetStripeOverlayAlpha(float alpha) {
    if (auto* overlay = stripeOverlay.Get()) overlay->SetAlpha(alpha);
}

// The single way back to Done, for a finished award and a cancelled one. Labels and fill keep the
// last figures shown; ReloadViewData or ShowFigures has to write new ones.
void KVTProgressionElements::CompleteProgressAnimation(bool cancelled) {
    if (animState == AnimState::Done) return;
    // Set before the particles are shut down, so a callback raised from there finds the award over
    // and cannot complete it twice. A call after Done also leaves lastAwardCancelled as it was.
    animState = AnimState::Done;
    lastAwardCancelled = cancelled;
    cycles.Stop();
    StopCoinPulse();
    StopLevelUpClip();
    if (auto* p = experienceParticles.Get(); p && p->IsAlive()) p->Shutdown(cancelled);
    stripeAlphaTime = 0.0f;
    if (editableProgressMaterial) {
        editableProgressMaterial->SetFloat(STRIPE_ALPHA, 0.0f);
        editableProgressMaterial->SetColor(Engine::Material::kColorAdd, Engine::Color(1, 1, 1, 0));
    }
    SetStripeOverlayAlpha(0.0f);
    RemoveAwardBlocker();
}

void KVTProgressionElements::StartCoinPulse() {
    auto* coin = xpProgressCoinIcon.Get();
    // A pulse already running is kept, since a second tweener would fight it over the coin's
    // scale. A duration of 0 or less means no pulse, and with it no closing sound.
    if (!coin || xpCoinPulseDuration <= 0.0f || coinPulse) return;
    using Base = UI::KVTTweenerBase;
    // The ping-pong style goes out and back, so each way gets half the duration: the default 0.3
    // gives 0.15 seconds up to 1.2 and 0.15 back to 1.
    coinPulse = std::make_shared<UI::KVTScaleTweener>(
        Engine::Vector3::One(), Engine::Vector3{xpCoinPulseScale, xpCoinPulseScale, 1.0f}, coin,
        false, xpCoinPulseDuration / 2.0f, 0.0f, Base::TweenEasing::SineInOut,
        Base::OnTweenCompletedCallback{}, Base::PlayStyle::PingPong);
    coinPulse->Start();
}

void KVTProgressionElements::StopCoinPulse() {
    if (coinPulse) coinPulse->Remove(false, false);
    coinPulse.reset();
    // A pulse stopped midway would leave the coin enlarged, say at 1.1, so the scale is put back
    // by hand.
    if (auto* coin = xpProgressCoinIcon.Get())
        coin->GetTransform().SetLocalScale(Engine::Vector3::One());
}

void KVTProgressionElements::StopLevelUpClip() {
    // The timer is cleared along with the object because IsLevelUpClipPlaying reads only the
    // timer, and the Award state waits on it.
    levelUpClipTimeLeft = 0.0f;
    if (auto* clip = levelUpAnim.Get()) clip->SetActive(false);
}

void KVTProgressionElements::RemoveAwardBlocker() {
    if (awardBlocker != 0) UI::KVTUIControlsHost::RemoveFrameRateBlocker(awardBlocker);
    awardBlocker = 0;
}

// ---------------------------------------------------------------------------
// Placement

Engine::UI::RectTransform* KVTProgressionElements::CanvasRect() const {
    // Climbs to the topmost rect, whose size stands for the canvas. The result is null if this
    // object has no rect of its own.
    auto* rect = GetObject().Find<Engine::UI::RectTransform>();
    while (rect && rect->ParentRect()) rect = rect->ParentRect();
    return rect;
}

void KVTProgressionElements::UpdateSizeForSafeArea() {
    // Measures once, then returns early until InvalidateSafeAreaSize clears the flag.
    if (updatedHeightForSafeArea) return;
    updatedHeightForSafeArea = true;
    auto* target =
        presentationTarget ? presentationTarget->Find<Engine::UI::RectTransform>() : nullptr;
    const auto* canvas = CanvasRect();
    if (!target || !canvas) return;
    const Engine::Vector2 canvasSize = canvas->Size();
    const Engine::Rect safe = Common::KVTUtil::GetSafeAreaInUISpace();
    // The sizes from the layout are stored once and the insets are added to them, so measuring
    // again does not add an inset twice. originalElementsOffsetYMax holds a horizontal value, the
    // content's right offset.
    if (!storedOriginalSizes) {
        storedOriginalSizes = true;
        originalElementsHeight = target->SizeDelta().y;
        if (auto* content = landscapeContentSafeArea.Get()) {
            originalElementsOffsetXMin = content->OffsetMin().x;
            originalElementsOffsetYMax = content->OffsetMax().x;
        }
    }
    // The space above the safe area. On a canvas 2000 high with a safe area at y 50 and 1850 high,
    // it is 2000 - 1850 - 50 = 100, so a bar 300 high becomes 400.
    const float topInset =
        useTopSafeArea ? std::max(canvasSize.y - safe.height - safe.y, 0.0f) : 0.0f;
    target->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, originalElementsHeight + topInset);
    if (auto* content = landscapeContentSafeArea.Get()) {
        // The missing width is split evenly: a canvas 2400 wide with 2200 safe moves both sides in
        // by 100, even when the cut-out is on one side only.
        const float inset = std::abs(canvasSize.x - safe.width) / 2.0f;
        content->SetOffsetMin({originalElementsOffsetXMin + inset, content->OffsetMin().y});
        content->SetOffsetMax({originalElementsOffsetYMax - inset, content->OffsetMax().y});
    }
    if (auto* backdrop = titlesDarkeningRectTransform.Get()) {
        const float bottom = backdrop->GetRect().y;
        backdrop->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, canvasSize.y - bottom);
    }
}

float KVTProgressionElements::GetHeight() const {
    const auto* rect = barContainer.Get();
    return rect ? rect->Size().y : 0.0f;
}

void KVTProgressionElements::SetHeaderOffset(float yOffset, bool argUseTopSafeArea) {
    topOffset = yOffset;
    useTopSafeArea = argUseTopSafeArea;
    // Must precede GetFinalAnchorPosition, which measures again only when the flag is cleared and
    // would otherwise keep the height worked out for the old useTopSafeArea.
    InvalidateSafeAreaSize();
    const Engine::Vector2 at = GetFinalAnchorPosition();
    if (auto* target =
            presentationTarget ? presentationTarget->Find<Engine::UI::RectTransform>() : nullptr)
        target->SetAnchoredPosition(at);
}

// Not a plain getter: it may resize the bar first. An offset of 40 gives a y of -40, and the x is
// 0.
Engine::Vector2 KVTProgressionElements::GetFinalAnchorPosition() {
    UpdateSizeForSafeArea();
    return {0.0f, -topOffset};
}

void KVTProgressionElements::SetProgressionBarBackground(bool useDefault) {
    if (auto* o = defaultBackground.Get()) o->SetActive(useDefault);
    if (auto* o = transparentBackground.Get()) o->SetActive(!useDefault);
}

void KVTProgressionElements::HandleScreenSizeChanged() {
    InvalidateSafeAreaSize();
    UpdateSizeForSafeArea();
}

// ---------------------------------------------------------------------------
// The shortened award's overlay and the streak tracker

void KVTProgressionElements::FadeGradient(float from, float to, bool withAnimation) {
    // Ends a fade in progress before setting or starting another, so that two tweeners never write
    // the same alpha. Without animation, from is ignored and the gradient jumps to the target. The
    // duration and easing are those of the titles list.
    auto* gradient = shortenedAnimationGradient.Get();
    if (!gradient) return;
    if (gradientFade) gradientFade->Remove(false, false);
    gradientFade.reset();
    if (!withAnimation || titlesShowHideDuration <= 0.0f) {
        gradient->SetAlpha(to);
        return;
    }
    gradientFade = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
        from, to, gradient, titlesShowHideDuration, 0.0f,
        static_cast<UI::KVTTweenerBase::TweenEasing>(titlesShowHideAlphaTween));
    gradientFade->Start();
}

void KVTProgressionElements::ShowShortenedAnimationGradient(bool withAnimation) {
    FadeGradient(0.0f, 1.0f, withAnimation);
}

void KVTProgressionElements::HideShortenedAnimationGradient(bool withAnimation) {
    const auto* gradient = shortenedAnimationGradient.Get();
    // Starts from the present alpha, so hiding in the middle of a fade-in, at 0.4 for instance,
    // goes on from 0.4 without a jump.
    FadeGradient(gradient ? gradient->Alpha() : 0.0f, 0.0f, withAnimation);
}

void KVTProgressionElements::UpdateDailyStreakUITracker(bool featureAvailable, bool withBadge) {
    auto* tracker = dailyStreakContainer.Get();
    if (!tracker) return;
    // An unavailable feature only hides the tracker; its badge is left as it was until the next
    // call that shows it.
    if (!featureAvailable) {
        tracker->GetObject().SetActive(false);
        return;
    }
    tracker->GetObject().SetActive(true);
    tracker->ConfigureUITracker(true);
    if (withBadge)
        AttachBadgeToUITracker();
    else
        RemoveUITrackerBadge();
}

void KVTProgressionElements::AttachBadgeToUITracker() {
    auto* tracker = dailyStreakContainer.Get();
    auto* container = tracker ? tracker->badgeContainer() : nullptr;
    if (container) UI::KVTBadge::Attach(&container->GetObject());
}

void KVTProgressionElements::RemoveUITrackerBadge() {
    auto* tracker = dailyStreakContainer.Get();
    auto* container = tracker ? tracker->badgeContainer() : nullptr;
    if (container) UI::KVTBadge::Remove(&container->GetObject());
}

// ---------------------------------------------------------------------------
// The titles list

bool KVTProgressionElements::IsTitlesViewShown() const {
    // Reads the list object's own active flag, which stays true during the closing fade.
    const auto* list = titleList.Get();
    return list && list->GetObject().IsActiveSelf();
}

void KVTProgressionElements::ToggleShowHideTitlesList() {
    if (!dataSource) return;
    if (dataSource->IsTitlePopupVisible())
        HideTitlesView(true);
    else
        ShowTitlesView(true);
}

// Changes input only, not alpha: a backdrop that is invisible but still blocks raycasts would
// swallow taps meant for the screen beneath.
void KVTProgressionElements::SetBackdropActive(bool active) {
    if (auto* backdrop = titlesDarkeningBG.Get()) {
        backdrop->SetInteractable(active);
        backdrop->SetBlocksRaycasts(active);
    }
}

// Runs before either alpha is set or faded again, so an old fade cannot overwrite the new value.
void KVTProgressionElements::StopTitlesTweens() {
    for (auto* fade : {&listFade, &backdropFade}) {
        if (*fade) (*fade)->Remove(false, false);
        fade->reset();
    }
}

void KVTProgressionElements::RemoveTitlesBlocker() {
    if (titlesBlocker != 0) UI::KVTUIControlsHost::RemoveFrameRateBlocker(titlesBlocker);
    titlesBlocker = 0;
}

void KVTProgressionElements::ShowTitlesView(bool withAnimation) {
    auto* list = titleList.Get();
    if (!list || !dataSource) return;
    // The list is initialised on its first opening, not in Init; its data is generated again on
    // each opening.
    if (!hasInitializedList) {
        hasInitializedList = true;
        list->Init();
    }
    list->GenerateListData();
    list->ReloadListData();
    // A negative percent means no remembered position, and the list goes to the selected title. An
    // animated hide stores -1, while an instant one leaves the value, so a reload can bring the
    // list back where it was.
    const float scroll = dataSource->GetTitlesScrollPercent();
    if (scroll < 0.0f)
        list->ScrollToSelectedItem();
    else
        list->ScrollToPercent(scroll);
    hasShownTitlesList = true;
    dataSource->SetTitlePopupVisible(true);
    list->GetObject().SetActive(true);
    StopTitlesTweens();
    auto* group = titlesCanvasGroup.Get();
    auto* backdrop = titlesDarkeningBG.Get();
    if (withAnimation) {
        PlayHook("progressionTitlePickerShow");
        const auto easing = static_cast<UI::KVTTweenerBase::TweenEasing>(titlesShowHideAlphaTween);
        if (group) {
            listFade = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
                0.0f, 1.0f, group, titlesShowHideDuration, 0.0f, easing);
            listFade->Start();
        }
        if (backdrop) {
            backdropFade = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
                0.0f, 1.0f, backdrop, titlesShowHideDuration, 0.0f, easing);
            backdropFade->Start();
        }
    } else {
        if (group) group->SetAlpha(1.0f);
        if (backdrop) backdrop->SetAlpha(1.0f);
    }
    SetBackdropActive(true);
    // A list reopened during its closing fade still holds its blocker, so no second one is added.
    // The blocker asks the list whether it needs the frame rate and reports false once the list is
    // gone.
    if (titlesBlocker == 0) {
        Engine::Handle<KVTTitleScrollList> handle(list);
        titlesBlocker = UI::KVTUIControlsHost::AddFrameRateBlocker([handle] {
            const auto* l = handle.Get();
            return l && l->TitlesListFrameRateBlocker();
        });
    }
}

// Closes the list in one or two passes. The animated pass starts the fades and returns, leaving
// the list active and the popup flag set; when the list's fade ends, it calls this again without
// animation to do the actual closing.
void KVTProgressionElements::HideTitlesView(bool withAnimation) {
    auto* list = titleList.Get();
    if (!list) {
        if (dataSource) dataSource->SetTitlePopupVisible(false);
        return;
    }
    // The flag is cleared at once, so the second pass does not mark the titles as seen or call
    // allNewTitlesSeen again.
    if (hasShownTitlesList) {
        hasShownTitlesList = false;
        if (titlesSource) titlesSource->MarkAllTitlesAsSeen();
        if (allNewTitlesSeen) allNewTitlesSeen();
        SetTitleBadgeVisible(false);
    }
    StopTitlesTweens();
    auto* group = titlesCanvasGroup.Get();
    auto* backdrop = titlesDarkeningBG.Get();
    // Input goes off before the fade, so taps during it do not reach the backdrop's button.
    SetBackdropActive(false);
    if (withAnimation && list->GetObject().IsActiveSelf()) {
        if (dataSource) dataSource->SetTitlesScrollPercent(-1.0f);
        PlayHook("progressionTitlePickerHide");
        const auto easing = static_cast<UI::KVTTweenerBase::TweenEasing>(titlesShowHideAlphaTween);
        Engine::Handle<KVTProgressionElements> self(this);
        if (group) {
            listFade = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
                group->Alpha(), 0.0f, group, titlesShowHideDuration, 0.0f, easing, [self] {
                    if (auto* e = self.Get()) e->HideTitlesView(false);
                });
            listFade->Start();
        }
        if (backdrop) {
            backdropFade = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
                backdrop->Alpha(), 0.0f, backdrop, titlesShowHideDuration, 0.0f, easing);
            backdropFade->Start();
        }
        // Only the list's fade carries the closing callback. Without a canvas group nothing would
        // call back, so the closing below runs straight away.
        if (group) return;
    }
    list->StopScrolling();
    if (group) group->SetAlpha(0.0f);
    if (backdrop) backdrop->SetAlpha(0.0f);
    if (dataSource) dataSource->SetTitlePopupVisible(false);
    list->GetObject().SetActive(false);
    RemoveTitlesBlocker();
}

void KVTProgressionElements::HandleTitleViewItemSelected(const KVTTitleData& title) {
    if (!titlesSource) return;
    // Picking the title already in use closes the list; picking another selects it and leaves the
    // list open.
    if (title.titleID == titlesSource->GetSelectedTitleID()) {
        HideTitlesView(true);
        return;
    }
    PlayHook("progressionTitlePickerPick");
    titlesSource->SetSelectedTitleID(title.titleID);
    // The label is read back from the data source and not taken from the picked entry, so it shows
    // the text that the source gives for the new selection.
    if (dataSource) SetTitleText(dataSource->GetCurrentTitle());
}

void KVTProgressionElements::HandleTitleGenderSelected(UI::KVTGender gender) {
    // The sound waits until the list is almost fully opaque, so a gender set while it is closed or
    // still fading makes no noise. With no canvas group it plays regardless.
    if (const auto* group = titlesCanvasGroup.Get(); !group || group->Alpha() > 0.99f)
        PlayHook(gender == UI::KVTGender::Male ? "progressionGenderMalePicked"
                                               : "progressionGenderFemalePicked");
    if (titlesSource) titlesSource->SetTitleGenderSelected(gender);
    if (dataSource) SetTitleText(dataSource->GetCurrentTitle());
}

void KVTProgressionElements::HandleTitleScrollChanged(float percent) {
    // Remembered in the data source for the next ShowTitlesView to scroll to.
    if (dataSource) dataSource->SetTitlesScrollPercent(percent);
}

void KVTProgressionElements::OnDestroyed() {
    // Cancels an award still under way; for one already finished it changes nothing. The blockers
    // are removed here because the controls host holds them, not this component.
    CompleteProgressAnimation(true);
    StopTitlesTweens();
    if (gradientFade) gradientFade->Remove(false, false);
    gradientFade.reset();
    RemoveTitlesBlocker();
    RemoveAwardBlocker();
}

}  // namespace KVT::Progression
