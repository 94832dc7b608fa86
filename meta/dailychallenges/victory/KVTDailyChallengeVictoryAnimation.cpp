/*
 * Holds the view side of the win animation: it fills in timing clips, prepares the calendar and
 * switches one icon area between a crown and a trophy. Init has to run before a sequence plays
 * clips by name or shows the calendar. SetCrownView and SetTrophyView each hide the other's object
 * and leave the icon root scaled to nothing, so whoever calls them must scale it up again.
 */
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimation.h"

#include <utility>

#include "engine/anim/AnimationClip.h"

namespace KVT::DailyChallenges {

namespace {

// The banner's and the icon's timing clips by name and length (seconds);
// a template whose players already hold a clip of the name keeps it.
constexpr std::pair<const char*, float> kBannerClips[] = {{"Anim_Victory", 2.5f},
                                                          {"Anim_Victory_A", 1.2f},
                                                          {"Anim_Victory_B", 1.0f},
                                                          {"Anim_Victory_GoldTrophy", 3.0f}};
// These names must match CROWN_PULSE_ANIM and CROWN_TROPHY_BAR_ANIM in the crown sequence;
// otherwise its lookup finds no state and the effect is skipped.
constexpr std::pair<const char*, float> kIconClips[] = {{"anim_calendar_crown_pulse", 0.4f},
                                                        {"anim_calendar_crown_trophy_bar", 0.3f}};

// An added clip has only a name and a length, enough to time a stage by. Calling this again adds
// nothing, because the states are then found, and a null player is skipped.
template <std::size_t N>
void EnsureClips(Engine::Anim::ClipAnimationComponent* player,
                 const std::pair<const char*, float> (&clips)[N]) {
    if (!player) return;
    for (const auto& [name, length] : clips) {
        if (player->Player().FindState(name)) continue;
        auto clip = std::make_shared<Engine::Anim::AnimationClip>(name);
        clip->SetLength(length);
        player->Player().AddClip(std::move(clip), name);
    }
}

}  // namespace

void KVTDailyChallengeVictoryAnimation::DescribeFields(
    Engine::FieldTable<KVTDailyChallengeVictoryAnimation>& t) {
    // The base class adds its own fields to the same table, so only the fields of this class are
    // listed below.
    UI::KVTVictoryAnimation::DescribeFields(t.As<UI::KVTVictoryAnimation>());
    using V = KVTDailyChallengeVictoryAnimation;
    t.Field("crownImageBank", &V::crownImageBank)
        .Field("trophyImageBank", &V::trophyImageBank)
        .Field("iconRoot", &V::iconRoot)
        .Field("iconView", &V::iconView)
        .Field("iconParticles", &V::iconParticles)
        .Field("trophyView", &V::trophyView)
        .Field("ghostCrownCanvasGroup", &V::ghostCrownCanvasGroup)
        .Field("ghostCrown", &V::ghostCrown)
        .Field("calendarController", &V::calendarController)
        .Field("defaultBackground", &V::defaultBackground)
        .Field("youWinStandardFontSize", &V::youWinStandardFontSize);
}

void KVTDailyChallengeVictoryAnimation::Init(const UI::KVTLayout& currentLayout,
                                             const UI::KVTLayout& supportedLayouts) {
    // The clips come before the calendar check, so a view without a calendar still gets its
    // timing.
    EnsureClips(victoryAnimation.Get(), kBannerClips);
    EnsureClips(iconAnimation.Get(), kIconClips);
    auto* calendar = calendarController.Get();
    if (!calendar) return;
    calendar->Init(currentLayout, supportedLayouts);
    // The calendar is initialised first and then hidden; the crown sequence activates it when its
    // turn comes.
    calendar->GetObject().SetActive(false);
    // Without a default image the calendar keeps the background it has.
    if (defaultBackground) calendar->SetBackgroundImage(defaultBackground);
}

void KVTDailyChallengeVictoryAnimation::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    if (auto* calendar = calendarController.Get()) calendar->HandleScreenSizeChanged(layout);
}

void KVTDailyChallengeVictoryAnimation::ResetScaler() {
    if (auto* root = iconRoot.Get()) {
        // Zero in x and y hides whatever is under the root until an animation or a caller scales
        // it up.
        root->GetTransform().SetLocalScale({0, 0, 1});
        root->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void KVTDailyChallengeVictoryAnimation::SetCrownView(Assets::CrownImages crown) {
    ResetScaler();
    if (auto* view = trophyView.Get()) view->GetObject().SetActive(false);
    if (auto* icon = iconView.Get()) {
        icon->GetObject().SetActive(true);
        // The bank is set before SwapTo so that the crown is looked up in it; without one, the
        // icon keeps its current bank.
        if (crownImageBank) icon->setBank(crownImageBank);
        icon->SwapTo(crown);
    }
}

void KVTDailyChallengeVictoryAnimation::SetTrophyView(int monthId,
                                                      KVTTrophyMonthView::TrophyType trophy) {
    ResetScaler();
    if (auto* icon = iconView.Get()) icon->GetObject().SetActive(false);
    if (auto* view = trophyView.Get()) {
        view->GetObject().SetActive(true);
        view->LoadTrophy(monthId, trophy, true, false);
    }
}

}  // namespace KVT::DailyChallenges
