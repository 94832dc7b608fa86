#pragma once
// What the round results and game results screens show, worked out from the
// seats' scores: the boxes in the order of the totals with their texts, the
// header and the line that says what ends the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/services/TBXISpecialOpponentProgressArchive.h"
#include "game/results/TBXScoreTexts.h"

namespace Engine {
class Texture;
}

namespace Rummy::Results {

struct RummySeatScore {
    int seat = 0;
    int position = 0;  // bottom 0, left 1, top 2, right 3
    bool human = false;
    std::int32_t roundScore = 0;
    std::int32_t totalScore = 0;
};

struct RummyScoreBoxContent {
    int seat = 0;
    bool showArrow = false;  // marks the person's box
    std::int32_t totalScore = 0;
    std::string roundScoreText;
    std::string totalScoreText;
    // The seat's avatar picture; none keeps the box's own.
    std::shared_ptr<Engine::Texture> avatar = nullptr;
};

struct RummyResultsContent {
    std::string headerKey;
    std::int32_t roundNumber = 0;
    std::string endingKey;  // "ROUND_RESULTS_TIED_GAME" or "FIRST_TO_BLANK_WINS"
    std::int32_t targetScore = 0;
    std::vector<RummyScoreBoxContent> boxes;  // in display order
    // Every box outlines its avatar: the leagues and their special opponent
    // are on and the special opponent plays this deal.
    bool avatarOutlines = false;
};

// What the leagues add to the game results: the points of each placement,
// the tier's points badge, the special opponent of the match and the
// rematch offer. All off without the leagues.
struct RummyGameResultsLeagues {
    bool awardsLeaguesPoints = false;  // a leagues deal or an online game
    bool isLeaguesGame = false;
    bool isWorldCupGame = false;
    std::vector<std::string> placementPointsTexts;  // placements one to four
    std::shared_ptr<Engine::Texture> pointsBadge;   // the tier the user last saw
    // The special opponent's seat in a game against one (-1: none).
    int specialOpponentSeat = -1;
    bool didBeatSpecialOpponent = false;
    std::string specialOpponentName;
    // The completed game may be played again; the rematch needs a video.
    bool rematchEligible = false;
    bool rematchNeedsVideo = false;
    // A special opponent's game: its participant id, the user's progress
    // against it (none: no archive) and a reward waiting to be granted.
    std::int32_t specialOpponentId = 0;
    bool hasSpecialOpponentProgress = false;
    TBX::Leagues::TBXSpecialOpponentProgress specialOpponentProgress;
    bool specialOpponentRewardPending = false;
    // The person's change of leagues points, carried off by the tally badge.
    std::int32_t humanPointsChange = 0;
    bool specialOpponentGame() const { return specialOpponentSeat >= 0; }
};

// What the game results show: the players in result order, the rounds
// played, the target score and the person's placement (0 = first).
struct RummyGameResultsContent {
    std::vector<RummyScoreBoxContent> players;  // showArrow marks the person
    std::int32_t rounds = 0;
    std::int32_t targetScore = 0;
    int humanPlacement = 0;
    // An online game (its won trophy is the online one).
    bool isOnlineGame = false;
    RummyGameResultsLeagues leagues;
};

// A placement's leagues points: "+" before 1 or more, 0 and below plain.
std::string LeaguesPointsText(std::int32_t points);

// Highest total first; equal totals by seat position (bottom, left, top, right).
std::vector<RummySeatScore> OrderByTotals(std::vector<RummySeatScore> seats);

// The person's placement is the number of players with a strictly higher total.
RummyGameResultsContent BuildGameResults(const std::vector<RummySeatScore>& seats,
                                         std::int32_t rounds, std::int32_t targetScore);

RummyResultsContent BuildRoundResults(const std::vector<RummySeatScore>& seats,
                                      std::int32_t roundNumber, std::int32_t targetScore,
                                      bool tiedAboveTarget);

}  // namespace Rummy::Results
