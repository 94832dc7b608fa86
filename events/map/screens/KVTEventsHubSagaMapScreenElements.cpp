/*
 * Fills one screen layout with its texts and colours, fits it to the safe area and runs the
 * effects on its buttons and confetti. Configure comes first: it creates the level bar element
 * that ShowProgression reads, and stores the plain header and footer heights to which
 * ApplySafeAreaInsets adds the insets. The gleam's speed lives in the play button's material,
 * where SetPlayButtonGleam writes it and AdvanceGleam reads it back, so TakeOwnPlayButtonMaterial
 * belongs before both. Parts are reached through handles and checked for null at use, so a layout
 * may lack some of them.
 */
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "events/framework/KVTEventTexts.h"
#include "events/sagamap/KVTSagaMapSoundFade.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::UI {
namespace {

// The level bar's texts from the string table, or the bare figures.
std::string ProgressionText(const char* key, std::uint32_t a, std::uint32_t b) {
    // Format is given int arguments, so a count above the int maximum is held at 2147483647
    // instead of turning negative.
    const auto whole = [](std::uint32_t v) {
        return static_cast<int>(std::min<std::uint32_t>(v, std::numeric_limits<int>::max()));
    };
    // Compared as text, since comparing two char pointers would only compare addresses. Only this
    // key uses both figures; for other keys b is ignored.
    const bool xp = std::string_view(key) == "PROGRESSION_BAR_XP";
    std::string text = xp ? KVTEventTexts::Format(key, {whole(a), whole(b)})
                          : KVTEventTexts::Format(key, {whole(a)});
    // An empty result means no usable text came back. XP 120 of 300 then reads "120/300" and level
    // 7 reads "7", from the unclamped figures.
    if (text.empty()) text = xp ? std::to_string(a) + "/" + std::to_string(b) : std::to_string(a);
    return text;
}

// The gleam's light: a sweep per second at this speed, as the brightness
// added at its peak.
constexpr float kGleamPeak = 0.35f;

}  // namespace

void KVTEventsHubSagaMapScreenElements::DescribeFields(
    Engine::FieldTable<KVTEventsHubSagaMapScreenElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsHubSagaMapScreenElements;
    // The names are the keys of the layout's data, so renaming one here means renaming it there
    // too. The stored heights, the level bar element and the flutter sound are left out because
    // they are set at run time.
    t.Field("scrollArea", &E::scrollArea)
        .Field("headerBackgroundRect", &E::headerBackgroundRect)
        .Field("headerContentRects", &E::headerContentRects)
        .Field("footerBackgroundRect", &E::footerBackgroundRect)
        .Field("footerContentRect", &E::footerContentRect)
        .Field("rewardsButtonRect", &E::rewardsButtonRect)
        .Field("sagaMapNameText", &E::sagaMapNameText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("playButtonLabel", &E::playButtonLabel)
        .Field("progressionTitleText", &E::progressionTitleText)
        .Field("progressionLevelText", &E::progressionLevelText)
        .Field("progressionXPText", &E::progressionXPText)
        .Field("headerImage", &E::headerImage)
        .Field("headerLandscapeBottomImage", &E::headerLandscapeBottomImage)
        .Field("subheaderImage", &E::subheaderImage)
        .Field("footerImage", &E::footerImage)
        .Field("homeButtonImage", &E::homeButtonImage)
        .Field("progressionBarImage", &E::progressionBarImage)
        .Field("progressionFill", &E::progressionFill)
        .Field("playButtonImage", &E::playButtonImage)
        .Field("dividerImages", &E::dividerImages)
        .Field("settingsButton", &E::settingsButton)
        .Field("goalsButton", &E::goalsButton)
        .Field("rewardsButton", &E::rewardsButton)
        .Field("buttonHome", &E::buttonHome)
        .Field("buttonPlay", &E::buttonPlay)
        .Field("playButtonSwapImage", &E::playButtonSwapImage)
        .Field("noAdsTimer", &E::noAdsTimer)
        .Field("buttonPlayChallengeBorder", &E::buttonPlayChallengeBorder)
        .Field("buttonPlayAD", &E::buttonPlayAD)
        .Field("dailyStreakNoAds", &E::dailyStreakNoAds)
        .Field("confetti", &E::confetti);
}

void KVTEventsHubSagaMapScreenElements::Configure(
    const std::string& title, const KVTEventsHubSagaMapScreenThemeConfig& theme,
    Progression::KVTIProgressionElementsDataSource* progressionSource) {
    if (auto* name = sagaMapNameText.Get()) name->SetText(title);
    // Created on the first call only; a later Configure keeps the element and binds it to the
    // source passed then.
    if (!progressionElement) progressionElement.emplace(ProgressionText);
    progressionElement->Init(progressionSource);
    ShowProgression();
    // These heights are the base for the insets, so they must be read while the rectangles still
    // have their plain size, before ApplySafeAreaInsets has grown them.
    if (auto* header = headerBackgroundRect.Get()) headerBackgroundHeight = header->SizeDelta().y;
    if (auto* footer = footerBackgroundRect.Get()) footerBackgroundHeight = footer->SizeDelta().y;
    const auto tint = [](Engine::Handle<Engine::UI::Image>& image, Engine::Color c) {
        if (auto* i = image.Get()) i->SetColor(c);
    };
    tint(headerImage, theme.headerColor);
    tint(headerLandscapeBottomImage, theme.headerColor);
    tint(footerImage, theme.footerColor);
    tint(subheaderImage, theme.subHeaderColor);
    tint(homeButtonImage, theme.homeButtonColor);
    tint(progressionBarImage, theme.progressionBarColor);
    for (auto& divider : dividerImages) tint(divider, theme.dividerColor);
}

void KVTEventsHubSagaMapScreenElements::ShowProgression() {
    // Dereferenced without a check: Configure must have created the element before this runs.
    const auto& p = *progressionElement;
    if (auto* l = progressionTitleText.Get()) l->SetText(p.textCurrentTitle);
    if (auto* l = progressionLevelText.Get()) l->SetText(p.barLvlLabel);
    if (auto* l = progressionXPText.Get()) l->SetText(p.barXPLabel);
    if (auto* f = progressionFill.Get()) f->SetFillAmount(p.sliderXPFill);
}

// Sizes are worked out from the stored heights and not from the current ones, so repeated calls,
// as after a rotation, replace the old insets instead of adding to them.
void KVTEventsHubSagaMapScreenElements::ApplySafeAreaInsets(float top, float bottom, float left,
                                                            float right) {
    if (auto* header = headerBackgroundRect.Get())
        header->SetSizeDelta({header->SizeDelta().x, headerBackgroundHeight + top});
    // Sums the space taken from the top. With a top inset of 40 and rows of 100 and 60 it ends at
    // 200, and the scroll area starts 200 below the top. A missing row adds nothing.
    float running = top;
    for (auto& handle : headerContentRects) {
        auto* row = handle.Get();
        if (!row) continue;
        row->SetOffsetMin({left, row->OffsetMin().y});
        // The right inset is negated because the maximum offset counts rightwards from the anchor,
        // so moving the edge inwards takes a negative value. The y offsets are written back
        // unchanged, which keeps the row's height.
        row->SetOffsetMax({-right, row->OffsetMax().y});
        running += row->SizeDelta().y;
    }
    if (auto* footer = footerBackgroundRect.Get())
        footer->SetSizeDelta({footer->SizeDelta().x, footerBackgroundHeight + bottom});
    if (auto* content = footerContentRect.Get()) {
        content->SetOffsetMin({left, content->OffsetMin().y});
        content->SetOffsetMax({-right, content->OffsetMax().y});
    }
    if (auto* area = scrollArea.Get()) {
        // With a footer of 120 and a bottom inset of 30 the area begins 150 up, right at the top
        // of the grown footer.
        area->SetOffsetMin({left, footerBackgroundHeight + bottom});
        area->SetOffsetMax({-right, -running});
    }
}

void KVTEventsHubSagaMapScreenElements::TakeOwnPlayButtonMaterial() {
    auto* image = playButtonImage.Get();
    // The flag is set only after a copy was made, so a call that finds no image or no material
    // leaves a later call free to try again.
    if (ownMaterial_ || !image || !image->GetMaterial()) return;
    image->SetMaterial(std::make_shared<Engine::Material>(*image->GetMaterial()));
    ownMaterial_ = true;
}

void KVTEventsHubSagaMapScreenElements::SetPlayButtonGleam(float speed) {
    auto* image = playButtonImage.Get();
    if (!image || !image->GetMaterial()) return;
    // Writes to whichever material the image holds now; while that one is still shared, its other
    // users get the speed as well.
    image->GetMaterial()->SetFloat(GLEAM_SPEED_PROPERTY, speed);
    // AdvanceGleam does nothing at speed zero, so the added light has to be cleared here or it
    // would stay frozen at its last brightness. The phase restarts so the next gleam begins dark.
    if (speed == 0.0f) {
        gleamPhase_ = 0.0f;
        image->GetMaterial()->SetColor(Engine::Material::kColorAdd, Engine::Color::Clear());
    }
}

float KVTEventsHubSagaMapScreenElements::playButtonGleamSpeed() const {
    const auto* image = playButtonImage.Get();
    return image && image->GetMaterial()
               ? image->GetMaterial()->GetFloat(GLEAM_SPEED_PROPERTY, 0.0f)
               : 0.0f;
}

void KVTEventsHubSagaMapScreenElements::AdvanceGleam(float seconds) {
    auto* image = playButtonImage.Get();
    auto* material = image ? image->GetMaterial().get() : nullptr;
    const float speed = material ? material->GetFloat(GLEAM_SPEED_PROPERTY, 0.0f) : 0.0f;
    // Stops before the canvas is marked dirty, so a button without a gleam causes no redraw.
    if (speed == 0.0f) return;
    // The light rises and falls once a sweep: phase 0..1, brightest at 0.5.
    gleamPhase_ = std::fmod(gleamPhase_ + seconds * speed, 1.0f);
    // Half a sine wave per sweep: phase 0.25 gives about 0.25, phase 0.5 the full 0.35, and both
    // ends give zero, so the wrap from 1 to 0 shows no jump. At speed 0.319 a sweep lasts about
    // 3.1 seconds.
    const float light = kGleamPeak * std::sin(gleamPhase_ * 3.14159265f);
    material->SetColor(Engine::Material::kColorAdd, Engine::Color(1, 1, 1, light));
    image->SetVerticesDirty();  // the canvas draws the change
}

bool KVTEventsHubSagaMapScreenElements::ConfigureDailyStreakSubscriptionCountdown(bool active,
                                                                                  bool isTablet) {
    auto* swap = playButtonSwapImage.Get();
    auto* noAds = dailyStreakNoAds.Get();
    // Both parts are checked before either is changed, so the badge and the sprite cannot end up
    // showing different states.
    if (!noAds || !swap) {
        Common::KVTLogger::LogError(NO_ADS_COMPONENTS_MISSING);
        return false;
    }
    noAds->SetActive(active);
    using Images = Assets::ButtonImages;
    swap->SwapTo(active ? (isTablet ? Images::YellowTab : Images::YellowPhone)
                        : (isTablet ? Images::GreenTab : Images::GreenPhone));
    return true;
}

std::optional<int> KVTEventsHubSagaMapScreenElements::UpdateNoAdsTimer(
    Common::KVTTimeVals timeVals) {
    auto* object = noAdsTimer.Get();
    auto* timer = object ? object->Find<KVT::UI::KVTIDailyStreakNoAdsTimer>() : nullptr;
    // No value means there is no countdown at all, which callers can tell apart from a countdown
    // that has reached zero.
    if (!timer) return std::nullopt;
    return timer->DoUpdateAndUpdateTimer(timeVals);
}

void KVTEventsHubSagaMapScreenElements::FadeOutConfetti(Engine::Object* keepUnder, float seconds) {
    auto* emitter = confetti.Get();
    if (!emitter || !emitter->IsAlive()) return;
    emitter->Stop(true, false);
    Engine::Object& object = emitter->GetObject();
    // Must happen while the screen still exists: left under the layout, the confetti would be
    // destroyed along with it.
    object.SetParent(keepUnder, true);
    // Each step scales these starting alphas and not the current ones, so the fade stays linear:
    // from 0.8, a quarter of the way gives 0.6.
    const Engine::Color start = emitter->Settings().startColor;
    const Engine::Color end = emitter->Settings().endColor;
    // The tween captures this handle and no pointer to the layout, so it can run on after the
    // layout is gone. The handle is resolved anew at each step, in case the emitter is destroyed
    // before the fade ends.
    const Engine::Handle<Engine::ParticleEmitter> handle(emitter);
    KVT::UI::KVTGenericTweener::WithAction(
        [handle, start, end](float f) {
            auto* e = handle.Get();
            if (!e) return;
            e->Settings().startColor.a = start.a * (1.0f - f);
            e->Settings().endColor.a = end.a * (1.0f - f);
        },
        seconds, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [handle] {
            if (auto* e = handle.Get()) e->GetWorld().Destroy(e->GetObject());
        })
        ->Start();
}

void KVTEventsHubSagaMapScreenElements::FadeOutConfettiSound(float seconds) {
    SagaMap::FadeOutSound(confettiFlutterAudioRequest, seconds);
}

void KVTEventsHubSagaMapScreenElements::SetRewardsBadged(bool badged) {
    auto* button = rewardsButton.Get();
    if (!button) return;
    if (!badged) {
        KVT::UI::KVTBadge::Remove(&button->GetObject());
        return;
    }
    // A badge that cannot be made, whether by exception or by a null result, leaves the button
    // without one and lets the screen carry on.
    try {
        if (auto* badge = KVT::UI::KVTBadge::Attach(&button->GetObject()))
            badge->SetPosition(KVT::UI::KVTBadge::Location::TopRight,
                               Extensions::PivotPreset::MiddleCenter, {0, 0});
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat("The rewards button's badge could not be made: {0}",
                                          std::string(e.what()));
    }
}

bool KVTEventsHubSagaMapScreenElements::rewardsBadged() const {
    const auto* button = rewardsButton.Get();
    // Looks for the badge itself instead of keeping a flag, so the answer follows what is really
    // attached to the button.
    return button && button->GetObject().FindInChildren<KVT::UI::KVTBadge>(true) != nullptr;
}

}  // namespace KVT::Events::UI
