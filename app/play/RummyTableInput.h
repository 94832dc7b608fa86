#pragma once
// The table's touch input with the new-meld gesture: a card of one of the
// melds the person's hand shows (the cards under one meld bar) dropped on an
// empty meld place plays that whole meld. Every other touch is the play
// screen's own.
#include <memory>

#include "game/table/RummyInputManager.h"

namespace Rummy::App {

class RummyTableInput : public Table::RummyInputManager {
public:
    void SetTable(Table::RummyPlayfield* table) {
        RummyInputManager::SetTable(table);
        table_ = table;
    }
    // The new-meld input a card dropped on the stack means, or none.
    std::shared_ptr<Model::RummyModelInput> MakeMeldInput(const KVTCard& card,
                                                          const KVTCardStack* target) const;

    void OnCardsDragEnded(Engine::Vector3 worldPoint, KVTTouchCardGroup& group) override;

private:
    Table::RummyPlayfield* table_ = nullptr;
};

}  // namespace Rummy::App
