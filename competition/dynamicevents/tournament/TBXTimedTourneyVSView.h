#pragma once
// The match introduction over the table before a tournament game: the
// match's title ("Final" or "Qualifier"), the manager's subtitle and the
// avatars of both teams, then "Intro"; at its end the idle moment (the
// manager prepares the tournament's table look) and "Outro". The skip
// button cuts the intro short through "Idle". A view destroyed meanwhile
// calls nothing.
//
// Data fields: the layout field "layoutType", "titleLabel", "subTitleLabel"
// (Label ids), "participantsByTeam" (per team side a list of
// TBXTimedTourneyAvatarView ids), "qualifierOnlyObjects", "finalOnlyObjects"
// (object ids), "animator" (KVTMecanimComponent id), "skipButton" (KVTButton
// id).
#include <functional>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyAvatarView.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyVSView : public Engine::Component, public KVT::UI::KVTIMultiLayoutElement {
public:
    using Action = std::function<void()>;
    class VSAnimation : public KVT::Mecanim::KVTMecanimAnimation {
    public:
        static constexpr const char* ANIM_INTRO = "Intro";
        static constexpr const char* ANIM_IDLE = "Idle";
        static constexpr const char* ANIM_OUTRO = "Outro";
    };
    struct TeamView {
        std::vector<Engine::Handle<TBXTimedTourneyAvatarView>> participants;
    };

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyVSView>& t);

    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    // Without a focused tournament onIdle and onCompletion run at once.
    void ShowPlayfieldState(Action argOnIdle, Action argOnCompletion);
    void ClearAllAnimations(bool ignoreCallbacks) { animator.CancelAnimations(ignoreCallbacks); }

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::UI::Label> titleLabel;
    Engine::Handle<Engine::UI::Label> subTitleLabel;
    std::vector<TeamView> participantsByTeam;
    std::vector<Engine::Handle<Engine::Object>> qualifierOnlyObjects;
    std::vector<Engine::Handle<Engine::Object>> finalOnlyObjects;
    VSAnimation animator;
    Engine::Handle<KVT::UI::KVTButton> skipButton;
    Action onIdle;
    Action onCompletion;

protected:
    void OnStart() override;

private:
    void PopulateContent(bool isFinal);
    void OnSkip();
    // onIdle, then "Outro" ending in onCompletion.
    void GoIdleThenOut();
    void SetSkipEnabled(bool enabled);
};

// A team side's avatar views, read from a list of ids.
void ReadValue(const nlohmann::json& j, TBXTimedTourneyVSView::TeamView& out,
               Engine::FieldReadContext& c);
void CopyValue(const TBXTimedTourneyVSView::TeamView& from, TBXTimedTourneyVSView::TeamView& to,
               const Engine::CloneMap& map);

}  // namespace TBX::DynamicEvent::TimedTourney
