#pragma once
// The month's crowns against its days as a bar with three trophies, a crown
// counter and a button to the trophy room that carries a badge until the
// first trophy has been seen there. Every call recomputes from the archives;
// a progress modifier is added to the month's crowns (-1 hides the crown
// just won until it reaches the meter).
//
// Data fields: "crownCountLabel" (Label id), "progressBar" (Slider id),
// "clickableArea" (EventTrigger id), "trophyRoomButton" (Button id),
// "crownIcon" (Image id), "bronzeTrophyIcon", "silverTrophyIcon",
// "goldTrophyIcon" (KVTTrophyIcon ids), "disableLockedTrophies",
// "enableBadgeText".
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/time/DateTime.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"
#include "meta/dailychallenges/screens/KVTTrophyIcon.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::DailyChallenges {

class KVTTrophyMeterView : public Engine::Component {
public:
    using DateTime = System::DateTime;
    static constexpr float SLIDER_ANIMATION_DURATION = 0.7f;
    static constexpr float SLIDER_ANIMATION_DELAY = 0.0f;

    static void DescribeFields(Engine::FieldTable<KVTTrophyMeterView>& t);

    void Init(const Common::KVTDailyChallengesArchives* archives) {
        dailyChallengeArchives = archives;
    }
    Engine::UI::Image* crownIcon() const { return _crownIcon.Get(); }
    void SetInteractionCallback(std::function<void()> callback);
    void SetStateImmediate(DateTime month, int progressModifier);
    void UpdateCounterLabel(DateTime month, int progressModifier);
    // Without a bar nothing is animated and onAnimationComplete never runs.
    void AnimateState(DateTime month, int progressModifier,
                      std::function<void()> onAnimationComplete);
    void UpdateCrownCountLabel(int currentCrowns, int maxCrowns);
    void UpdateTrophyIcons(DateTime month, int progressModifier, bool animated);
    void UpdateTrophyIconForMonth(KVTTrophyIcon& icon, DateTime month, int progressModifier,
                                  bool animated);
    void UpdateButtonBadge();
    void ForEachTrophyIcon(const std::function<void(KVTTrophyIcon&)>& action);
    void PlayTrophyEarnedSFX();
    Engine::Vector3 GetParticleEffectTargetPosition() const;
    bool hasBadge() const { return buttonBadge.Get() != nullptr; }

    Engine::Handle<Engine::UI::Label> crownCountLabel;
    Engine::Handle<Engine::UI::Slider> progressBar;
    Engine::Handle<Engine::UI::EventTrigger> clickableArea;
    Engine::Handle<Engine::UI::Button> trophyRoomButton;
    Engine::Handle<Engine::UI::Image> _crownIcon;
    Engine::Handle<KVTTrophyIcon> bronzeTrophyIcon, silverTrophyIcon, goldTrophyIcon;
    bool disableLockedTrophies = false;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    Engine::Handle<UI::KVTBadge> buttonBadge;
    bool enableBadgeText = true;

private:
    int CurrentCrowns(DateTime month, int progressModifier) const;
    void ShowBarFill(bool shown);
    UI::KVTTweenerPtr sliderTween;
};

}  // namespace KVT::DailyChallenges
