#pragma once
// A points badge the scoring template may carry: its label and the clips it
// plays as it appears, idles and travels. The template's own clips drive it;
// it has no behaviour of its own.
#include <string>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Rummy::Results {

class RummyScoringPointView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyScoringPointView>& t) {
        using V = RummyScoringPointView;
        t.Field("pointsLabel", &V::pointsLabel)
            .Field("animator", &V::animator)
            .Field("AppearAnimation", &V::AppearAnimation)
            .Field("IdleAnimation", &V::IdleAnimation)
            .Field("TravelAnimation", &V::TravelAnimation);
    }

    Engine::Handle<Engine::UI::Label> pointsLabel;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> animator;
    std::string AppearAnimation;
    std::string IdleAnimation;
    std::string TravelAnimation;
};

}  // namespace Rummy::Results
