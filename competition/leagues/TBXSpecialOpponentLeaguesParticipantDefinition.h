#pragma once
// The leagues identity of a special opponent: a participant that is never
// drawn by the automatic matching, never promotes and never enters the lists
// of rivals the user has seen, and whose picture is the special opponent's
// portrait (its own rules and configuration come with the special-opponent
// feature).
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"

namespace TBX::Leagues {

class TBXSpecialOpponentLeaguesParticipantDefinition : public TBXLeaguesParticipantDefinition {
public:
    using TBXLeaguesParticipantDefinition::TBXLeaguesParticipantDefinition;
    explicit TBXSpecialOpponentLeaguesParticipantDefinition(
        const TBXLeaguesParticipantDefinition& identity)
        : TBXLeaguesParticipantDefinition(identity) {}

    bool SupportsAutomaticMatching() const override { return false; }
    bool SupportsPromotion() const override { return false; }
    bool SupportsSeenTracking() const override { return false; }
    // The special-opponent manager's portrait of this id, else the leagues picture.
    std::shared_ptr<Engine::Sprite> GetAvatarSprite() const override;
};

inline bool IsSpecialOpponentDefinition(const TBXLeaguesParticipantDefinition* definition) {
    return dynamic_cast<const TBXSpecialOpponentLeaguesParticipantDefinition*>(definition) !=
           nullptr;
}

}  // namespace TBX::Leagues
