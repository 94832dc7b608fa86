/*
 * Puts blocks of cards into a table meld, either at a given position or at the end that suits
 * them.
 */
#include "game/model/rummy/RummyModelStackMeld.h"

#include <algorithm>

#include "game/model/rummy/RummyMeldValidity.h"

namespace Rummy::Model {

void RummyModelStackMeld::InsertCards(const RummyCardList& cards, int cardPosition,
                                      bool preventCalculations) {
    // In a meld of four, position 3 gives index 2, before the third card; 0 gives -1, which is
    // raised to 0; 5 gives 4 and appends.
    const int index = cardPosition - 1;
    if (index < static_cast<int>(allCards.size())) {
        allCards.insert(allCards.begin() + std::max(index, 0), cards.begin(), cards.end());
    } else {
        allCards.insert(allCards.end(), cards.begin(), cards.end());
    }
    if (!preventCalculations) Recalculate(cards, true);
}

void RummyModelStackMeld::AddCards(const RummyCardList& cards, bool preventCalculations) {
    RummyCardList appended = allCards;
    appended.insert(appended.end(), cards.begin(), cards.end());
    // Only the end is tested; the front is taken without a test.
    if (RummyUtil::IsMeldSet(appended) || RummyUtil::IsMeldRun(appended)) {
        allCards = std::move(appended);
    } else {
        allCards.insert(allCards.begin(), cards.begin(), cards.end());
    }
    if (!preventCalculations) Recalculate(cards, true);
}

}  // namespace Rummy::Model
