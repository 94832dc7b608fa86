#pragma once
// The card-game layer's deal: the framework's deal with the leagues mark
// (stored after the framework's keys) and the two leagues questions every
// card game asks of its deal.
#include <string_view>

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/data/KVTDealBase.h"

namespace TBX::Common {

class TBXDealBase : public KVT::Common::KVTDealBase {
public:
    static constexpr std::string_view IS_LEAGUES_DEAL_KEY = "isLeaguesDeal";

    using KVTDealBase::KVTDealBase;

    // A leagues deal, or an online or timed-tournament game.
    bool SupportsLeaguesPoints() const {
        return isLeaguesDeal || type == Type::OnlineGame || type == Type::TimedTourneyGame;
    }
    // With leagues on, the game's results lead to the leagues panel: a
    // leagues deal that is not a timed-tournament game, or an online game.
    bool SupportsGameResultsToLeaguesPanelFlow() const {
        return Leagues::TBXILeaguesManager::IsLeaguesEnabled() &&
               ((isLeaguesDeal && type != Type::TimedTourneyGame) || type == Type::OnlineGame);
    }

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        KVTDealBase::SaveMyData(writer);
        writer.SetBool(IS_LEAGUES_DEAL_KEY, isLeaguesDeal);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        KVTDealBase::LoadMyData(reader);
        isLeaguesDeal = reader.GetBool(IS_LEAGUES_DEAL_KEY, false);
    }

    bool isLeaguesDeal = false;
};

}  // namespace TBX::Common
