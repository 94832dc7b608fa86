#pragma once
// What the hint manager asks of the game logic that owns it: whether hints may
// show now, the player's auto-hint setting, and where highlight glows go and
// how large a card is on the table. The game logic implements it.
#include "engine/math/Rect.h"

namespace Engine {
class Object;
}

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::Hints {

class KVTIHintHost {
public:
    virtual ~KVTIHintHost() = default;

    // The logic state is Normal (no deal being dealt).
    virtual bool IsGameStateNormal() const = 0;
    virtual bool IsGameInProgress() const = 0;
    // The deal being played, or none.
    virtual const Common::KVTDealBase* currentDeal() const = 0;
    virtual bool IsGameBeingReplayed() const = 0;
    virtual bool IsAutoCompleteRunning() const = 0;
    // The user setting of the game manager that switches automatic hints on.
    virtual bool IsAutoHintsSettingEnabled() const = 0;
    // The playfield's gameplay folder (new highlight glows are made there
    // first) and its current card rectangle; the folder may be null.
    virtual Engine::Object* GetGameplayFolder() const = 0;
    virtual Engine::Rect GetCurrentCardRect() const = 0;
};

}  // namespace KVT::Hints
