#pragma once
// One avatar slot of the tournament's views: the user's active leagues
// avatar for the human player, else the participant's own picture; a
// participant without a picture keeps the slot's own (the template's drawn
// avatar). A team view fills its slots from a team's participants in order.
//
// Data fields: "avatarIcon" (Image id); the team view's "players" (avatar
// view ids).
#include <optional>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyBracket.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyAvatarView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyAvatarView>& t) {
        t.Field("avatarIcon", &TBXTimedTourneyAvatarView::avatarIcon);
    }
    void Populate(const TBXTourneyPlayer& participant);

    Engine::Handle<Engine::UI::Image> avatarIcon;

private:
    // The slot's own picture, taken at the first fill.
    std::optional<Engine::Sprite> templateSprite_;
    bool templateSpriteTaken_ = false;
};

// Avatar view i shows participant i, for i below both counts; the other
// slots keep their picture.
void PopulateAvatarViews(const std::vector<Engine::Handle<TBXTimedTourneyAvatarView>>& views,
                         const TBXTimedTourneyTeam& team);

class TBXTimedTourneyTeamView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyTeamView>& t) {
        t.Field("players", &TBXTimedTourneyTeamView::players);
    }
    void Populate(const TBXTimedTourneyTeam& team) { PopulateAvatarViews(players, team); }

    std::vector<Engine::Handle<TBXTimedTourneyAvatarView>> players;
};

}  // namespace TBX::DynamicEvent::TimedTourney
