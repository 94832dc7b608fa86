#pragma once
// One team's node of the tournament bracket: its avatars, a backing tinted
// for the user's team or an opponent, and a fill bar along the path from the
// team's first match to the champion podium in 2S + 1 equal units (S the
// number of stages): one for each match the team entered, one for each it
// won, and one more when the path is drawn into its next match. Every
// population call rebuilds the node's state.
//
// Data fields: "appUserTeamColor", "opponentTeamColor" (colours),
// "backingImages" (Image ids), "animator" (KVTMecanimComponent id), "players"
// (TBXTimedTourneyAvatarView ids), "multiPath" (TBXMultiPathFill id),
// "optionalIdleFx" (object id), "visibilityGroup" (CanvasGroup id).
#include <cstdint>
#include <functional>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyAvatarView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyBracket.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/shell/widgets/cardgame/TBXMultiPathFill.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyProgressArchive;

class TBXTimedTourneyBracketNodeView : public Engine::Component {
public:
    class NodeAnimation : public KVT::Mecanim::KVTMecanimAnimation {
    public:
        static constexpr const char* IDLE_ACTIVE = "Idle Active";
        static constexpr const char* IDLE_LOSE = "Lose Idle";
        static constexpr const char* ANIM_LOSE = "Lose";
        static constexpr const char* ANIM_UNLOCK = "Unlock2";
        static constexpr const char* ANIM_WIN = "Win";
        static constexpr const char* ANIM_CHAMPION = "Champion 1";
        static constexpr const char* PARAM_CHAMP = "Champ";
        static constexpr const char* PARAM_IDLE = "Idle";
        static constexpr const char* PARAM_WIN = "Win";

    protected:
        BoolParameters defaultBoolParameters() const override {
            return {{PARAM_CHAMP, false}, {PARAM_IDLE, false}, {PARAM_WIN, false}};
        }
    };
    using Action = std::function<void()>;
    using Archive = TBXTimedTourneyProgressArchive;

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyBracketNodeView>& t);

    // 0 when S is 0, and 0 for a team that lost a match while the next match
    // is drawn; else (won + completed + showNextMatch) / (2S + 1).
    static float GetFillValueForStatus(std::int32_t won, std::int32_t completed,
                                       std::int32_t stages, bool showNextMatch);
    static float GetFillValueForStatus(const Archive& archive, const TBXTimedTourneyTeamPtr& team,
                                       bool showNextMatch, bool constrained);

    void PopulateWithConfiguration(const Archive& archive, const TBXTimedTourneyTeamPtr& argTeam,
                                   bool showNextMatch);
    void PopulateAsFinalsChampionPodium(const Archive& archive,
                                        const TBXTimedTourneyTeamPtr& argTeam, bool visible);
    void PopulateAsHiddenForChampionPodium(const TBXTimedTourneyTeamPtr& argTeam);
    void PopulateAsHidden(const TBXTimedTourneyTeamPtr& argTeam);
    void PopulateAsBeforeAdvancement(const TBXTimedTourneyTeamPtr& argTeam, const Archive& archive);
    void PopulateAsDefault(const TBXTimedTourneyTeamPtr& argTeam, const Archive& archive);
    void PopulateAsCompletedLoser(const TBXTimedTourneyTeamPtr& argTeam, const Archive& archive);

    void PlayAnimationUnlockAnimation(Action onCompletion);
    void PlayAnimationLoseAnimation(Action onCompletion);
    void PlayAnimationWinnerAnimation(Action onCompletion);
    void PlayAnimationChampionAnimation(Action onCompletion);
    void CancelAnimations(bool ignoreCallbacks) { animator.CancelAnimations(ignoreCallbacks); }

    // Sets the fill bar (nothing without one).
    void SetFill(float value);
    float GetFill() const;
    // The path's alpha (the fill bar's visibility), for the fade-out.
    void SetPathAlpha(float alpha);
    float GetPathAlpha() const;
    void SetIdleFxActive(bool active);
    bool HoldsAppUser() const { return team && team->HasAppUser(); }

    Engine::Color appUserTeamColor = Engine::Color::White();
    Engine::Color opponentTeamColor = Engine::Color::White();
    std::vector<Engine::Handle<Engine::UI::Image>> backingImages;
    NodeAnimation animator;
    std::vector<Engine::Handle<TBXTimedTourneyAvatarView>> players;
    Engine::Handle<TBX::UI::TBXMultiPathFill> multiPath;
    Engine::Handle<Engine::Object> optionalIdleFx;
    Engine::Handle<Engine::UI::CanvasGroup> visibilityGroup;
    // Compared by identity.
    TBXTimedTourneyTeamPtr team;

protected:
    void OnCreated() override { animator.InitializeParameters(); }

private:
    void Populate(const TBXTimedTourneyTeamPtr& argTeam, std::int32_t won, std::int32_t completed,
                  std::int32_t stages, bool showNextMatch);
    void SetTeam(const TBXTimedTourneyTeamPtr& argTeam);
    void SetNodeAlpha(float alpha);
    void SetPathPiecesActive(bool active);
};

// The node the bracket uses as the champion podium.
//
// Data fields: "nodeView" (TBXTimedTourneyBracketNodeView id).
class TBXTimedTourneyBracketFinalView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyBracketFinalView>& t) {
        t.Field("nodeView", &TBXTimedTourneyBracketFinalView::nodeView);
    }
    Engine::Handle<TBXTimedTourneyBracketNodeView> nodeView;
};

}  // namespace TBX::DynamicEvent::TimedTourney
