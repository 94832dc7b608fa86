#pragma once
// One trophy of the trophy meter: its month trophy, an effect shown while the
// month has reached this trophy, the number of crowns it needs and the clip
// played when it is won.
//
// Data fields: "trophyType" (1 bronze, 2 silver, 3 gold), "trophyView"
// (KVTTrophyMonthView id), "decorativeEffects" (object id),
// "crownRequirementLabel" (Label id), "stateTransitionAnimation"
// (ClipAnimationComponent id).
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "meta/dailychallenges/screens/KVTTrophyMonthView.h"

namespace KVT::DailyChallenges {

class KVTTrophyIcon : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTTrophyIcon>& t);

    Common::KVTDailyChallengeTrophyType trophyType() const { return _trophyType; }
    // Only a decorated trophy wears its wreath.
    void SetState(int monthId, bool isDecorated, bool disabled);
    void SetCrownRequirement(int crownRequirement);
    void PlayEarnedAnimation();

    Common::KVTDailyChallengeTrophyType _trophyType = Common::KVTDailyChallengeTrophyType::Bronze;
    Engine::Handle<KVTTrophyMonthView> trophyView;
    Engine::Handle<Engine::Object> decorativeEffects;
    Engine::Handle<Engine::UI::Label> crownRequirementLabel;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> stateTransitionAnimation;
};

}  // namespace KVT::DailyChallenges
