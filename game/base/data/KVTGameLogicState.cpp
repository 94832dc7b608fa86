/*
 * Keeps the running state of one game and moves it through its life: preparing a deal resets the
 * old state first, a restart clears progress but keeps the deal, and saving and loading carry the
 * flags, counters, elapsed time and previous description. The two move stacks are not part of that
 * saved set. The state can also be turned into text or a ghost match for use elsewhere.
 */
#include "game/base/data/KVTGameLogicState.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtf8.h"

namespace KVT::Common {
namespace {

// A game's moves, hints and undos: far fewer than this in any game.
constexpr std::int64_t kMaxStoredMoves = 1000000;
// Ranges for the counters read back from storage; LoadMyData passes each stored number through
// this table, so a damaged value does not reach the game unchecked.
const KVTStoredKeyTable kStoredKeys{"KVTGameLogicState",
                                    {{KVTGameLogicState::MOVES_MADE_KEY, 0, kMaxStoredMoves},
                                     {KVTGameLogicState::HINTS_USED_KEY, 0, kMaxStoredMoves},
                                     {KVTGameLogicState::UNDOS_USED_KEY, 0, kMaxStoredMoves}}};

// Gives a new timer object rather than rewinding the old one, so code that still shares the old
// pointer does not follow the new game's time.
std::shared_ptr<Timer::KVTCountupTimer> NewGameplayTimer(float startSeconds) {
    return std::make_shared<Timer::KVTCountupTimer>(Timer::KVTCountupTimer::INFINITE_COUNT_UP_TIME,
                                                    startSeconds);
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Day, month, year in that order, whatever the culture; only the separator comes from it. Year 987
// is padded to "0987".
std::string DailyDateText(const System::DateTime& date) {
    const std::string sep = KVTCulture::Current().DateSeparator();
    std::string year = std::to_string(date.Year());
    while (year.size() < 4) year.insert(year.begin(), '0');
    return TwoDigits(date.Day()) + sep + TwoDigits(date.Month()) + sep + year;
}

}  // namespace

KVTGameLogicState::KVTGameLogicState() : gameplayTimer(NewGameplayTimer(0.0f)) {}

void KVTGameLogicState::ResetState() {
    // Must come before the deal and the replay flag are cleared, since the description is built
    // from both; afterwards it would be empty.
    _previousDealDescription = GetCurrentDealDescription();
    SetCurrDealBase(nullptr);
    ResetToBeginning();
}

void KVTGameLogicState::ResetToBeginning() {
    gameInProgress = false;
    isCurrGameReplay = false;
    undosUsed = 0;
    hintsUsed = 0;
    movesMade = 0;
    moveDataStack.clear();
    totalMovesDataStack.clear();
    // The timer is a public shared pointer and may be null, so it is checked here and wherever its
    // time is read.
    if (gameplayTimer) {
        gameplayTimer->Stop();
        gameplayTimer->SetTime(0.0f);
    }
}

std::string KVTGameLogicState::GetCurrentDealDescription() const {
    const KVTDealBase* deal = currDealBase();
    if (deal == nullptr) return "";
    // The prefix depends on this state's own replay flag, not on the deal's isDealReplay.
    std::string text = isCurrGameReplay ? "Replay of " : "";
    using T = KVTDealBase::Type;
    switch (deal->type) {
        case T::Winning:
            text += Format("Winning #{0}", deal->gameId);
            break;
        case T::Daily:
            text += Format("Daily #{0} {1}", deal->gameId, DailyDateText(deal->date));
            break;
        case T::Multi:
            text += "Multiplayer";
            break;
        case T::Numbered:
            text += Format("Numbered #{0}", deal->gameId);
            break;
        case T::WeeklyEvent:
            text += "Weekly Event";
            break;
        case T::HolidayEvent:
            text += "Holiday Event";
            break;
        case T::TravelEvent:
            text += "Travel Event";
            break;
        case T::TravelSouvenirEvent:
            text += "Travel Souvenir Event";
            break;
        case T::OnlineGame:
            text += "Online Game";
            break;
        case T::TimedTourneyGame:
            text += "Today Tournament";
            break;
        // Types without a case of their own, such as Tutorial, SpecialEvent and Invalid, are also
        // described as "Random".
        default:
            text += "Random";
            break;
    }
    return text;
}

void KVTGameLogicState::PrepareForNewDeal(std::shared_ptr<KVTDealBase> deal, bool isReplay) {
    // Has to run first: it records the outgoing deal's description and then clears the deal and
    // both flags, so it would wipe anything set before it.
    ResetState();
    SetCurrDealBase(std::move(deal));
    gameInProgress = true;
    isCurrGameReplay = isReplay;
    gameplayTimer = NewGameplayTimer(0.0f);
}

// Restores only the values SaveMyData writes. The deal and both move stacks are left as they are,
// so their owner must restore them separately.
void KVTGameLogicState::LoadMyData(KVTIStorageReader& reader) {
    gameInProgress = reader.GetBool(GAME_IN_PROGRESS_KEY, false);
    // Up to a year of play; a NaN or negative time starts from zero.
    gameplayTimer = NewGameplayTimer(
        StoredClamp("GameplayTimer", reader.GetFloat(GAMEPLAY_TIMER_KEY, 0.0f), 0.0f, 3.2e7f));
    movesMade = kStoredKeys.Clamp(MOVES_MADE_KEY, reader.GetInt(MOVES_MADE_KEY, 0));
    hintsUsed = kStoredKeys.Clamp(HINTS_USED_KEY, reader.GetInt(HINTS_USED_KEY, 0));
    undosUsed = kStoredKeys.Clamp(UNDOS_USED_KEY, reader.GetInt(UNDOS_USED_KEY, 0));
    isCurrGameReplay = reader.GetBool(IS_CURR_GAME_REPLAY_KEY, false);
    // Absent text becomes an empty description, the same value a state without an earlier deal
    // has.
    _previousDealDescription =
        reader.GetString(PREVIOUS_DEAL_DESCRIPTION_KEY, std::string()).value_or("");
}

void KVTGameLogicState::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(GAME_IN_PROGRESS_KEY, gameInProgress);
    writer.SetFloat(GAMEPLAY_TIMER_KEY, gameplayTimer ? gameplayTimer->time() : 0.0f);
    writer.SetInt(MOVES_MADE_KEY, movesMade);
    writer.SetInt(HINTS_USED_KEY, hintsUsed);
    writer.SetInt(UNDOS_USED_KEY, undosUsed);
    writer.SetBool(IS_CURR_GAME_REPLAY_KEY, isCurrGameReplay);
    writer.SetString(PREVIOUS_DEAL_DESCRIPTION_KEY, _previousDealDescription);
}

std::string KVTGameLogicState::GetEncodedMoves() const {
    std::string encoded;
    encoded.reserve(moveDataStack.size());
    for (const auto& move : moveDataStack) {
        // The sum is unsigned, so a negative index wraps instead of overflowing: 0 gives '0', 12
        // gives '<' (48 + 12 = 60) and -1 gives '/' (47). Indexes from 80 up pass 127 and take
        // more than one byte in UTF-8, so the reserve above is only a starting size.
        const auto unit = static_cast<char16_t>(static_cast<std::uint32_t>('0') +
                                                static_cast<std::uint32_t>(move.fromStackIdx));
        // A lone surrogate cannot be written as UTF-8; it becomes U+FFFD.
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        Utf8::AppendCodePoint(encoded, surrogate ? char32_t{0xFFFD} : char32_t{unit});
    }
    return encoded;
}

KVTMultiplayerGhostMatch KVTGameLogicState::ToGhostMatch(const KVTPlayerNickname* nickname) const {
    KVTMultiplayerGhostMatch match;
    if (nickname != nullptr && nickname->HasValidNickname()) {
        match.opponentDisplayName = nickname->nickname;
    }
    const KVTDealBase* deal = currDealBase();
    // Without a deal the deck string keeps its default, and the source below falls through to
    // "winning" because the type counts as Invalid.
    if (deal != nullptr) match.deckString = deal->GetEncodedDealOrder();
    match.playTime = gameplayTimer ? gameplayTimer->time() : 0.0f;
    const auto type = deal ? deal->type : KVTDealBase::Type::Invalid;
    match.source = type == KVTDealBase::Type::Multi   ? "multiplayer"
                   : type == KVTDealBase::Type::Daily ? "daily"
                                                      : "winning";
    match.platform = "android";
    // Taken from the stack of every recorded move, not from the undo stack that GetEncodedMoves
    // uses.
    match.opponentMiniMoves = KVTMoveData::ToMiniMoveData(totalMovesDataStack);
    return match;
}

}  // namespace KVT::Common
