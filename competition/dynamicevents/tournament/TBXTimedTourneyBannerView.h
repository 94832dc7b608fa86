#pragma once
// The banner over the table after a tournament's last game: "Winner Intro"
// with the congratulations title or "Lose Intro" with the losses title; the
// completion runs when the animator leaves that state.
//
// Data fields: "titleLabel", "subTitleLabel" (Label ids), "animator"
// (KVTMecanimComponent id; without one the completion runs at once).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyBannerView : public Engine::Component {
public:
    enum class State { Winner = 0, Loser = 1 };
    static constexpr const char* ANIM_WINNER = "Winner Intro";
    static constexpr const char* ANIM_LOSER = "Lose Intro";

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyBannerView>& t);

    // Any other state runs the completion at once.
    void ShowState(State state, std::function<void()> onCompletion);
    void ClearAllAnimations(bool ignoreCallbacks);

    Engine::Handle<Engine::UI::Label> titleLabel;
    Engine::Handle<Engine::UI::Label> subTitleLabel;
    KVT::Mecanim::KVTMecanimAnimation animator;
};

}  // namespace TBX::DynamicEvent::TimedTourney
