/*
 * Draws one team's node in the bracket from the team's won and completed match counts. The
 * population methods go through SetTeam, which resets what earlier calls changed, and then apply
 * their own fill, visibility and animator state. For that reason SetTeam has to come before any
 * such change. The archive supplies the counts and the number of stages, while the animation
 * methods only play states on the node as it was last populated.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyBracketNodeView.h"

#include "competition/dynamicevents/tournament/TBXTimedTourneyProgressArchive.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent::TimedTourney {

using Node = TBXTimedTourneyBracketNodeView;

void Node::DescribeFields(Engine::FieldTable<Node>& t) {
    t.Field("appUserTeamColor", &Node::appUserTeamColor)
        .Field("opponentTeamColor", &Node::opponentTeamColor)
        .Field("backingImages", &Node::backingImages)
        .Field("animator", &Node::animator)
        .Field("players", &Node::players)
        .Field("multiPath", &Node::multiPath)
        .Field("optionalIdleFx", &Node::optionalIdleFx)
        .Field("visibilityGroup", &Node::visibilityGroup);
}

float Node::GetFillValueForStatus(std::int32_t won, std::int32_t completed, std::int32_t stages,
                                  bool showNextMatch) {
    if (stages <= 0) return 0.0f;
    if (showNextMatch && won < completed) return 0.0f;
    return static_cast<float>(won + completed + (showNextMatch ? 1 : 0)) /
           static_cast<float>(2 * stages + 1);
}

float Node::GetFillValueForStatus(const Archive& archive, const TBXTimedTourneyTeamPtr& argTeam,
                                  bool showNextMatch, bool constrained) {
    return GetFillValueForStatus(archive.GetMatchesWonByTeam(argTeam, constrained),
                                 archive.GetMatchesCompletedByTeam(argTeam, constrained),
                                 static_cast<std::int32_t>(archive.allStages.size()),
                                 showNextMatch);
}

// ---------------------------------------------------------------------------------------
// Population

void Node::SetTeam(const TBXTimedTourneyTeamPtr& argTeam) {
    // Undoes the disabled animator of the podium's hidden form, the inactive pieces of the
    // completed loser and the alphas of the hidden forms. The fill isn't reset here, so callers
    // set it themselves.
    animator.SetMecanimEnabled(true);
    SetPathPiecesActive(true);
    SetPathAlpha(1.0f);
    SetNodeAlpha(1.0f);
    SetIdleFxActive(false);
    team = argTeam;
    // A null team leaves the avatars as they are and takes the user's colour below.
    if (team) PopulateAvatarViews(players, *team);
    const Engine::Color tint = !team || team->HasAppUser() ? appUserTeamColor : opponentTeamColor;
    for (const auto& handle : backingImages)
        if (auto* image = handle.Get()) {
            Engine::Color colour = tint;
            // Only the hue comes from the tint; each image keeps its own alpha.
            colour.a = image->GetColor().a;
            image->SetColor(colour);
        }
}

void Node::Populate(const TBXTimedTourneyTeamPtr& argTeam, std::int32_t won, std::int32_t completed,
                    std::int32_t stages, bool showNextMatch) {
    SetTeam(argTeam);
    // Fewer wins than completed matches means the team is out, so its bar is emptied whether or
    // not the next match is drawn.
    if (won < completed) {
        SetFill(0.0f);
        animator.Play(NodeAnimation::IDLE_LOSE);
        return;
    }
    SetFill(GetFillValueForStatus(won, completed, stages, showNextMatch));
    animator.Play(NodeAnimation::IDLE_ACTIVE);
}

void Node::PopulateWithConfiguration(const Archive& archive, const TBXTimedTourneyTeamPtr& argTeam,
                                     bool showNextMatch) {
    Populate(argTeam, archive.GetMatchesWonByTeam(argTeam, true),
             archive.GetMatchesCompletedByTeam(argTeam, true),
             static_cast<std::int32_t>(archive.allStages.size()), showNextMatch);
}

void Node::PopulateAsDefault(const TBXTimedTourneyTeamPtr& argTeam, const Archive& archive) {
    PopulateWithConfiguration(archive, argTeam, true);
    // Comes after the population, which switches the effect off and sets the team that
    // HoldsAppUser reads.
    if (HoldsAppUser()) SetIdleFxActive(true);
}

void Node::PopulateAsHidden(const TBXTimedTourneyTeamPtr& argTeam) {
    SetTeam(argTeam);
    // The user's own path stays visible, though empty; an opponent's path is hidden.
    if (!HoldsAppUser()) SetPathAlpha(0.0f);
    SetFill(0.0f);
    animator.Play(NodeAnimation::IDLE_LOSE);
}

void Node::PopulateAsHiddenForChampionPodium(const TBXTimedTourneyTeamPtr& argTeam) {
    SetTeam(argTeam);
    // The animator is turned off here instead of playing a state, and the whole node is hidden
    // through its group. The next SetTeam reverses both.
    animator.SetMecanimEnabled(false);
    if (!HoldsAppUser()) SetPathAlpha(0.0f);
    SetFill(0.0f);
    SetNodeAlpha(0.0f);
}

void Node::PopulateAsFinalsChampionPodium(const Archive& archive,
                                          const TBXTimedTourneyTeamPtr& argTeam, bool visible) {
    if (argTeam)
        PopulateWithConfiguration(archive, argTeam, true);
    else
        SetTeam(nullptr);
    // Set last because both branches above go through SetTeam, which makes the node opaque. With
    // no team, the fill and the animator state stay as they were.
    SetNodeAlpha(visible ? 1.0f : 0.0f);
}

void Node::PopulateAsBeforeAdvancement(const TBXTimedTourneyTeamPtr& argTeam,
                                       const Archive& archive) {
    std::int32_t won = archive.GetMatchesWonByTeam(argTeam, true);
    std::int32_t completed = archive.GetMatchesCompletedByTeam(argTeam, true);
    // A team with fewer matches than completed stages went out in an earlier stage, so it has no
    // last match to step back from.
    if (completed < archive.numberOfStagesCompleted) {
        PopulateAsHidden(argTeam);
        return;
    }
    // Takes back the latest match, so winner and loser look alike until the result is animated.
    // After the first of 2 stages, counts of 1 won of 1 and 0 won of 1 both become 0 of 0, a fill
    // of 0.2. Expects at least one completed stage, since otherwise both counts would drop to -1.
    if (won >= completed) --won;
    --completed;
    Populate(argTeam, won, completed, static_cast<std::int32_t>(archive.allStages.size()), true);
}

void Node::PopulateAsCompletedLoser(const TBXTimedTourneyTeamPtr& argTeam, const Archive& archive) {
    SetTeam(argTeam);
    const auto stages = static_cast<std::int32_t>(archive.allStages.size());
    const std::int32_t won = archive.GetMatchesWonByTeam(argTeam, false);
    std::int32_t completed = archive.GetMatchesCompletedByTeam(argTeam, false);
    const bool unbeaten = won >= completed;
    // A team beaten before the last stage loses the unit for the match it lost. With 2 stages, a
    // qualifier loser gets 0 / 5, a beaten finalist (1 + 0 + 2) / 5 = 0.6 and the unbeaten team (2
    // + 1 + 2) / 5 = 1.
    if (!unbeaten && completed < stages) --completed;
    SetFill(stages <= 0 ? 0.0f
                        : static_cast<float>(won + (unbeaten ? 1 : 0) + completed) /
                              static_cast<float>(2 * stages + 1));
    // Has to follow SetTeam, which switches the pieces back on.
    SetPathPiecesActive(false);
    animator.Play(unbeaten ? NodeAnimation::IDLE_ACTIVE : NodeAnimation::IDLE_LOSE);
}

// ---------------------------------------------------------------------------------------
// Animations

void Node::PlayAnimationUnlockAnimation(Action onCompletion) {
    animator.PlayWithExit(NodeAnimation::ANIM_UNLOCK, std::move(onCompletion));
}

void Node::PlayAnimationLoseAnimation(Action onCompletion) {
    animator.PlayWithExit(NodeAnimation::ANIM_LOSE, std::move(onCompletion));
}

void Node::PlayAnimationWinnerAnimation(Action onCompletion) {
    // This and the champion animation set all three parameters, so a flag left by one can't carry
    // over into the other.
    animator.PlayWithBoolParameters(NodeAnimation::ANIM_WIN,
                                    {{NodeAnimation::PARAM_CHAMP, false},
                                     {NodeAnimation::PARAM_WIN, true},
                                     {NodeAnimation::PARAM_IDLE, false}},
                                    std::move(onCompletion));
}

void Node::PlayAnimationChampionAnimation(Action onCompletion) {
    animator.PlayWithBoolParameters(NodeAnimation::ANIM_CHAMPION,
                                    {{NodeAnimation::PARAM_IDLE, false},
                                     {NodeAnimation::PARAM_CHAMP, true},
                                     {NodeAnimation::PARAM_WIN, false}},
                                    std::move(onCompletion));
}

// ---------------------------------------------------------------------------------------
// Pieces

void Node::SetFill(float value) {
    if (auto* path = multiPath.Get()) path->SetFillValue(value);
}

float Node::GetFill() const {
    const auto* path = multiPath.Get();
    // A node without a path reads as 0, the same as an empty bar; GetPathAlpha does likewise.
    return path ? path->fillValue() : 0.0f;
}

void Node::SetPathAlpha(float alpha) {
    if (auto* path = multiPath.Get()) path->SetAlphaVisibility(alpha);
}

float Node::GetPathAlpha() const {
    const auto* path = multiPath.Get();
    return path ? path->GetAlphaVisibility() : 0.0f;
}

void Node::SetIdleFxActive(bool active) {
    if (auto* fx = optionalIdleFx.Get()) fx->SetActive(active);
}

void Node::SetNodeAlpha(float alpha) {
    if (auto* group = visibilityGroup.Get()) group->SetAlpha(alpha);
}

// Switches the objects of the fill images and the start point on or off, independently of the
// path's alpha and fill value.
void Node::SetPathPiecesActive(bool active) {
    auto* path = multiPath.Get();
    if (!path) return;
    for (const auto& handle : path->fillPaths)
        if (auto* image = handle.Get()) image->GetObject().SetActive(active);
    if (auto* start = path->startPoint.Get()) start->SetActive(active);
}

}  // namespace TBX::DynamicEvent::TimedTourney
