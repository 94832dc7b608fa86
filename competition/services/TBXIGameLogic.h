#pragma once
// What card-game features ask of the game controller about the game on the
// table: its deal and seats, the kind of deal, which results show, whether an
// undo is open now, whether the game is over, and the person's hint bot.
#include <memory>
#include <vector>

namespace KVT::Common {
class KVTDealBase;
}
namespace TBX::Bots {
class TBXIBotDefinition;
}

namespace TBX::Common {

class TBXIPlayer;

class TBXIGameLogic {
public:
    virtual ~TBXIGameLogic() = default;
    // None without a current deal.
    virtual KVT::Common::KVTDealBase* GetCurrentDealBase() const = 0;
    // The current deal's seats in seat order; their count is the number of
    // players.
    virtual std::vector<const TBXIPlayer*> GetCurrentDealPlayers() const = 0;
    virtual bool IsTutorialDeal() const = 0;
    virtual bool IsRoundResultsShowing() const = 0;
    virtual bool IsGameResultsShowing() const = 0;
    virtual bool IsUndoAvailableForCurrentState() const = 0;
    virtual bool IsGameCompleted() const = 0;
    // The definition of the person's seat's hint bot.
    virtual std::shared_ptr<const Bots::TBXIBotDefinition> GetPlayerBotDefinition() const = 0;
};

}  // namespace TBX::Common
