/*
 * Counts consecutive moves that meet the stack and suit conditions, and passes each new count to
 * the integer stat, which keeps the longest run. The running count is separate state, so it is
 * reset, loaded and saved here beside the base's values. A stat that tests the suit draws it at
 * random during setup and then keeps it in the save.
 */
#include "meta/goals/KVTGoalStatUnbrokenStreak.h"

#include <array>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTUtil.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

namespace {

// The stack types' names, as the card stacks number them.
constexpr std::array<std::string_view, 11> kStackTypeNames = {
    "default", "tableau", "waste",     "stock",    "foundation", "passing",
    "hand",    "trick",   "collected", "wildcard", "extra_cards"};

// Suits run from 1 to 4; any other number gives an empty label.
std::string SuitLabel(std::int32_t suit) {
    using Content::KVTLocalization;
    using Key = Content::LocKey::KVT;
    switch (suit) {
        case 1:
            return KVTLocalization::Get(Key::CARD_SUIT_SPADES);
        case 2:
            return KVTLocalization::Get(Key::CARD_SUIT_DIAMONDS);
        case 3:
            return KVTLocalization::Get(Key::CARD_SUIT_CLUBS);
        case 4:
            return KVTLocalization::Get(Key::CARD_SUIT_HEARTS);
        default:
            return {};
    }
}

}  // namespace

// Each call counts the last move, so it must run once per move: a second call for the same move
// would lengthen the streak again. An undo, a missing move, the wrong stack or a move without a
// card suit sets the streak to 0. Two matches, a miss and three matches give 1, 2, 0, 1, 2, 3, and
// the pending maximum ends at 3 unless ignoreMaxValue is set.
bool KVTGoalStatUnbrokenStreak::Evaluate(const KVTIGoalGameLogic* logic) {
    // Without game logic there is no move to judge, so the streak is left alone.
    if (logic == nullptr) return IsAchieved();
    const auto move = logic->LastMove();
    const bool continues =
        move && !move->isUndo &&
        (MatchesDestination() ? move->toStackType : move->fromStackType) == cardStackType &&
        move->movingCardSuit && (!MatchesSuit() || *move->movingCardSuit == suitToMatch);
    currentStreak = continues ? currentStreak + 1 : 0;
    SetPendingValue(currentStreak);
    return IsAchieved();
}

void KVTGoalStatUnbrokenStreak::ResetGoalStatProgress() {
    KVTGoalStatInt::ResetGoalStatProgress();
    currentStreak = 0;
}

void KVTGoalStatUnbrokenStreak::DetermineDynamicGoalInfo() {
    if (!MatchesSuit()) return;
    // The drawn suit replaces any configured one and has to be saved, or the goal could ask for a
    // different suit after a reload.
    suitToMatch = Common::KVTUtil::GetRandomCardSuit();
    saveGoalStatData = true;
}

// The order is target, suit if tested, then stack type. It has to match
// GetStringEditorDisplayParameters and the placeholders in the description text.
void KVTGoalStatUnbrokenStreak::GetDescriptionFormatParams(std::vector<std::string>& list) const {
    KVTGoalStatInt::GetDescriptionFormatParams(list);
    if (MatchesSuit()) list.push_back(SuitLabel(suitToMatch));
    // A negative type turns into a huge unsigned index, so the one upper bound check covers it too
    // and yields an empty name. Type 4 gives "foundation".
    const auto index = static_cast<std::size_t>(cardStackType);
    list.emplace_back(index < kStackTypeNames.size() ? kStackTypeNames[index] : "");
}

void KVTGoalStatUnbrokenStreak::GetStringEditorDisplayParameters(
    std::vector<std::string>& list) const {
    list.push_back("Streak Length");
    if (MatchesSuit()) list.push_back("Card Suit");
    list.push_back(MatchesDestination() ? "Destination Stack Type" : "Origin Stack Type");
}

void KVTGoalStatUnbrokenStreak::LoadMyData(Common::KVTIStorageReader& reader) {
    // The suit is read and written under the same condition, so a stat that ignores suits leaves
    // that key untouched.
    if (MatchesSuit()) suitToMatch = reader.GetInt(SUIT_KEY, suitToMatch);
    currentStreak = std::max(0, reader.GetInt(CURRENT_STREAK_KEY, 0));
    KVTGoalStatInt::LoadMyData(reader);
}

void KVTGoalStatUnbrokenStreak::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (MatchesSuit()) writer.SetInt(SUIT_KEY, suitToMatch);
    writer.SetInt(CURRENT_STREAK_KEY, currentStreak);
    KVTGoalStatInt::SaveMyData(writer);
}

}  // namespace KVT::Goals
