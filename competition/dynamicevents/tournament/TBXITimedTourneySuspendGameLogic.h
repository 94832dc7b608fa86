#pragma once
// What a game's game logic implements to store a tournament game in
// progress and to put the stored one back on the table.
namespace TBX::DynamicEvent::TimedTourney {

class TBXITimedTourneySuspendGameLogic {
public:
    virtual ~TBXITimedTourneySuspendGameLogic() = default;
    virtual void SuspendTournamentGame() = 0;
    virtual void ResumeSuspendedTournamentGame() = 0;
};

}  // namespace TBX::DynamicEvent::TimedTourney
