#pragma once
// The card-game layer's logic state: the framework's state and the leagues
// rematch mark of the game.
#include <string_view>

#include "game/base/data/KVTGameLogicState.h"

namespace TBX::Common {

class TBXGameLogicState : public KVT::Common::KVTGameLogicState {
public:
    static constexpr std::string_view IS_GAME_REMATCH_KEY = "IsGameRematch";

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    bool isCurrentGameRematch = false;
};

}  // namespace TBX::Common
