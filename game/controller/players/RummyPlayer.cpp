/*
 * Keeps one seat's state and runs its turn: StartTurn gives the person hints and a bot a timer
 * that later plays its move. Scores are read through LiveScore, which finds the seat's record in
 * the loaded model; each successful read also refreshes the last saved copy, which answers once
 * the model is gone. Saving and loading work on those same copies, and the comparison functions
 * order seats by them. The game logic and the hand stack are plain pointers that the seat does not
 * own.
 */
#include "game/controller/players/RummyPlayer.h"

#include <nlohmann/json.hpp>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/services/RummyTableReactionServices.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "online/TBXIOnlineGameManager.h"

namespace Rummy::Controller {

namespace {
// A seat's turns in a row without a meld or lay-off this round: fewer than
// the turns any round lasts.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyPlayer", {{RummyPlayer::TURNS_WITHOUT_TABLE_PLAY_KEY, 0, 1000000}}};
}  // namespace

// A record with no scores is written as two empty arrays, not as nulls.
std::string RummyPlayer::SerializableRoundScoreHistory::ToJson() const {
    // Written in the record's order; the reader takes the members in any order.
    nlohmann::ordered_json j;
    j["roundScoreHistory"] = roundScoreHistory;
    j["lastRoundBonuses"] = lastRoundBonuses;
    return j.dump();
}

// Strict about scores and lenient about bonuses: one bad score refuses the whole record, while a
// bonus that is not a boolean counts as false and a bonus member that is no array is skipped. A
// missing or null score member gives an empty history.
std::optional<RummyPlayer::SerializableRoundScoreHistory>
RummyPlayer::SerializableRoundScoreHistory::FromJson(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    SerializableRoundScoreHistory record;
    if (auto it = j.find("roundScoreHistory"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& v : *it) {
            if (!v.is_number_integer()) return std::nullopt;
            // Read as 64 bits first so that the range test sees the stored number: 3000000000 is
            // refused here, where a direct 32-bit read could have changed it into another score.
            const auto n = v.get<std::int64_t>();
            if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
            record.roundScoreHistory.push_back(static_cast<std::int32_t>(n));
        }
    }
    if (auto it = j.find("lastRoundBonuses"); it != j.end() && it->is_array()) {
        for (const auto& v : *it)
            record.lastRoundBonuses.push_back(v.is_boolean() && v.get<bool>());
    }
    return record;
}

RummyPlayer::RummyPlayer(bool human, PlayerPosition pos, std::shared_ptr<Bots::RummyBotBase> argBot,
                         RummyGameLogic* logic)
    : isHumanPlayer(human), bot(std::move(argBot)), position(pos), gameLogic(logic) {}

// The timer manager is handed a shared pointer to the bot timer, so letting go of this seat's
// pointer alone need not end it; it has to be stopped.
RummyPlayer::~RummyPlayer() {
    StopAllExecutionAndAnimations();
}

// Two and three players are spread around the table instead of filling positions in turn: with
// two, seat 1 goes to Top, and with three, seat 2 goes to Right. The mask keeps other seats within
// the four positions, so 5 becomes 1, Left.
PlayerPosition RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(int seat, int count) {
    if (count == 2 && seat == 1) return PlayerPosition::Top;
    if (count == 3 && seat == 2) return PlayerPosition::Right;
    return static_cast<PlayerPosition>(seat & 3);
}

int RummyPlayer::GetPlayerIndex() const {
    return gameLogic ? gameLogic->GetPlayerIndex(this) : -1;
}

// Null without game logic, without an active game, or when the logic does not know this player.
// The pointer leads into the model, so use it at once and do not keep it.
const Model::RummyModelPlayerScore* RummyPlayer::LiveScore() const {
    if (gameLogic == nullptr) return nullptr;
    const Model::RummyModelGame& model = gameLogic->activeGameModel();
    const int seat = GetPlayerIndex();
    if (seat < 0 || !model.HasActiveGame()) return nullptr;
    return &model.GetPlayerScore(seat);
}

// Const to callers, yet it updates the mutable copy. If the model says 120, that is stored and
// returned, and 120 is still the answer after the model is unloaded. The two getters below work
// the same way.
std::int32_t RummyPlayer::GetTotalScore() const {
    if (const auto* s = LiveScore()) lastSavedTotalScore = s->totalScore;
    return lastSavedTotalScore;
}

std::int32_t RummyPlayer::GetRoundScore() const {
    if (const auto* s = LiveScore()) lastSavedRoundScore = s->GetLastRoundScore();
    return lastSavedRoundScore;
}

std::optional<std::vector<std::int32_t>> RummyPlayer::GetRoundScoreHistory() const {
    if (const auto* s = LiveScore()) lastSavedRoundScoreHistory = s->roundScoreHistory;
    return lastSavedRoundScoreHistory;
}

std::shared_ptr<RummyPlayer> RummyPlayer::CreateFromModel(int seat,
                                                          const Model::RummyModelGame& model,
                                                          std::shared_ptr<Bots::RummyBotBase> bot,
                                                          RummyGameLogic* logic) {
    // Without rules the count is 0, so the test below fails for any seat and no scores are copied.
    // That test also keeps GetPlayerScore from being asked for a seat the game does not have.
    const int count = model.rules() ? model.rules()->numberOfPlayers : 0;
    auto player = std::make_shared<RummyPlayer>(
        seat == 0, GetPlayerPositionFromIndexAndPlayerCount(seat, count), std::move(bot), logic);
    if (model.HasActiveGame() && seat >= 0 && seat < count) {
        player->lastSavedTotalScore = model.GetPlayerScore(seat).totalScore;
        player->lastSavedRoundScoreHistory = GetRoundScoreHistory(seat, model);
    }
    return player;
}

// Only -1 is turned away here; any other seat must exist in the model.
std::optional<std::vector<std::int32_t>> RummyPlayer::GetRoundScoreHistory(
    int seatIndex, const Model::RummyModelGame& model) {
    if (seatIndex == -1 || !model.HasActiveGame()) return std::nullopt;
    return model.GetPlayerScore(seatIndex).roundScoreHistory;
}

// Builds a new record from the getters, so changing it does not touch the model. No history
// becomes an empty one.
std::shared_ptr<Model::RummyModelPlayerScore> RummyPlayer::GetModelPlayerScore() const {
    auto score = std::make_shared<Model::RummyModelPlayerScore>();
    score->totalScore = GetTotalScore();
    score->roundScoreHistory = GetRoundScoreHistory().value_or(std::vector<std::int32_t>{});
    return score;
}

std::int32_t RummyPlayer::GetUniqueID() const {
    return bot ? bot->GetUniqueID() : 0;
}

std::optional<Engine::Sprite> RummyPlayer::GetPlayerSprite() const {
    using TBX::Assets::TBXAssetBundleAssetManager;
    auto* bundles = TBXAssetBundleAssetManager::instance();
    const auto* texture = sprite ? sprite->GetTexture().get() : nullptr;
    // The app user's copy is looked up only for the person, offline, with bundles loaded and a
    // texture to name; in other cases the stored picture goes out as it is, which may be none.
    if (bundles == nullptr || !isHumanPlayer || texture == nullptr ||
        TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame())
        return sprite;
    // A picture no bundle holds (a composed avatar, a photo) is shown as
    // stored rather than leaving the seat blank.
    if (auto own = bundles->GetOrCreateSpriteByName(
            texture->Name(), TBXAssetBundleAssetManager::APP_USER_AVATAR_ASSET_BUNDLE_TYPE, true))
        return *own;
    return sprite;
}

const Model::RummyModelStackHand* RummyPlayer::handModel() const {
    return hand ? hand->handModel() : nullptr;
}

// Links both ways, so the stack knows its player as well. A null stack only clears this side.
void RummyPlayer::SetHandStack(RummyIHandCardStack* stack) {
    hand = stack;
    if (hand) hand->SetPlayer(this);
}

// Ends a pending bot move so that it cannot fire into the next round. Total score and history
// stay, as they span rounds.
void RummyPlayer::ResetForNewRound() {
    if (bot) bot->Reset();
    StopAllExecutionAndAnimations();
    lastSavedRoundScore = 0;
}

void RummyPlayer::ResetForNewGame() {
    lastSavedRoundScoreHistory.reset();
    lastSavedTotalScore = 0;
    lastSavedRoundScore = 0;
}

// Also run at each turn's end, and may be repeated: without a timer only the flag is cleared. Stop
// comes before the reset because the timer manager may still share the timer.
void RummyPlayer::StopAllExecutionAndAnimations() {
    isTakingTurn = false;
    if (botMoveTimer) {
        botMoveTimer->Stop();
        botMoveTimer.reset();
    }
}

void RummyPlayer::StartTurn() {
    // Returning before the flag is set means HasControl does not turn true for a finished round.
    if (gameLogic == nullptr || gameLogic->activeGameModel().IsRoundOver()) return;
    isTakingTurn = true;
    RummyGameLogic& logic = *gameLogic;
    if (isHumanPlayer) {
        RummyHintReactions* hints = logic.hintReactions();
        const Model::RummyModelRound* round = logic.activeGameModel().currentRound();
        const int phase = round ? round->GetCurrentPhaseIndex() : -1;
        // The tutorial hints go only at the draw, and not from under the
        // banter settings hint.
        if (hints)
            hints->ClearHints(true, phase == Model::RummyModelRound::kDrawPhaseIndex &&
                                        !hints->IsSettingsSituationHintShowing());
        // The explanation prompt is tried first and even without hint reactions; the tutorial hint
        // follows only if the prompt did not show.
        if (!logic.AttemptShowGoRummyExplanationPrompt({}) && hints)
            hints->TryShowFTUEHintForAppUserTurn(GetPlayerIndex(), phase);
        // The leagues' introduction deal calls out the cards that would meld.
        if (hints && hints->TryShowPotentialMeldHighlighting() && logic.IsLeaguesFTUEDeal())
            logic.PlaySoundHook("ftuePotentialMeldSound");
        if (logic.hintManager) logic.hintManager->ScheduleAutoHints();
        if (RummyGameLogic::IsPlayingOnlineGame()) logic.PlayOnlineYourTurnSound();
        return;
    }
    const int seat = GetPlayerIndex();
    // The callback holds the seat number, not this player, and looks the seat up again when the
    // delay ends, so a player replaced meanwhile is not touched. The logic is held by reference
    // and must outlive the timer.
    botMoveTimer = std::make_shared<KVT::Timer::KVTCountdownTimer>(
        logic.GetBotMoveDelay(), [&logic, seat](KVT::Timer::KVTTimerBase&) {
            RummyPlayer* player = logic.GetPlayer(seat);
            if (player == nullptr) return;
            // Cleared before the move is played: should the move lead to another StartTurn for
            // this seat, the timer set there is not wiped out afterwards.
            player->botMoveTimer.reset();
            if (player->bot) logic.PlayAutomatedMove(*player->bot);
        });
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(botMoveTimer);
    } else {
        botMoveTimer->Start();
    }
}

void RummyPlayer::UpdatePlayerUIForNewTurn() {
    if (!isHumanPlayer || gameLogic == nullptr) return;
    if (RummyHintReactions* hints = gameLogic->hintReactions()) hints->ClearHints(true, false);
    if (RummyIUIManager* ui = gameLogic->uiManager())
        ui->ShowToolbarForCurrentGameAndAppUserHasControl();
}

// With a player model the round flags and freshly read scores are written; without one only the
// last saved scores are, and no flags. A missing history is written as an empty record, so it
// loads back as an empty list and not as none.
void RummyPlayer::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (bot) writer.SaveMyDataWithPrefix(*bot, BOT_KEY);
    std::optional<std::vector<std::int32_t>> history;
    if (playerModel != nullptr) {
        writer.SetBool(HAS_LAID_OFF_KEY, hasLaidOffACardThisRound);
        writer.SetBool(HAS_SWAPPED_JOKER_KEY, hasSwappedAJokerCardThisRound);
        writer.SetInt(TURNS_WITHOUT_TABLE_PLAY_KEY,
                      numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound);
        writer.SetBool(MULTIPLE_TURNS_NO_TABLE_KEY, hasMultipleTurnsWithNoTableActionThisRound);
        writer.SetBool(HAS_DISCARDED_JOKER_KEY, hasDiscardedAJokerThisRound);
        writer.SetInt(TOTAL_SCORE_KEY, GetTotalScore());
        writer.SetInt(ROUND_SCORE_KEY, GetRoundScore());
        history = GetRoundScoreHistory();
    } else {
        writer.SetInt(TOTAL_SCORE_KEY, lastSavedTotalScore);
        writer.SetInt(ROUND_SCORE_KEY, lastSavedRoundScore);
        history = lastSavedRoundScoreHistory;
    }
    SerializableRoundScoreHistory record;
    record.roundScoreHistory = history.value_or(std::vector<std::int32_t>{});
    writer.SetString(ROUND_SCORE_HISTORY_KEY, record.ToJson());
}

// The bot has to be in place before loading, or its stored data is not read. Absent keys fall back
// to 0 or false.
void RummyPlayer::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    if (bot) reader.LoadMyDataWithPrefix(*bot, BOT_KEY);
    lastSavedTotalScore = reader.GetInt(TOTAL_SCORE_KEY, 0);
    lastSavedRoundScore = reader.GetInt(ROUND_SCORE_KEY, 0);
    hasLaidOffACardThisRound = reader.GetBool(HAS_LAID_OFF_KEY, false);
    hasSwappedAJokerCardThisRound = reader.GetBool(HAS_SWAPPED_JOKER_KEY, false);
    // Passed through the key table above, which lists this counter with the bounds 0 and 1000000,
    // so a stored number is not taken over unchecked.
    numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound = kStoredKeys.Clamp(
        TURNS_WITHOUT_TABLE_PLAY_KEY, reader.GetInt(TURNS_WITHOUT_TABLE_PLAY_KEY, 0));
    hasMultipleTurnsWithNoTableActionThisRound = reader.GetBool(MULTIPLE_TURNS_NO_TABLE_KEY, false);
    hasDiscardedAJokerThisRound = reader.GetBool(HAS_DISCARDED_JOKER_KEY, false);
    // Cleared on each load so that an earlier failure does not stick to a good one.
    loadingError_ = false;
    const std::string text =
        reader.GetString(ROUND_SCORE_HISTORY_KEY, std::string()).value_or(std::string());
    // An empty text means no history was stored: that is no error, and the history already held
    // stays.
    if (!text.empty()) {
        if (auto record = SerializableRoundScoreHistory::FromJson(text)) {
            lastSavedRoundScoreHistory = std::move(record->roundScoreHistory);
        } else {
            // Named for whoever reads the log; the game is refused with it.
            KVT::Common::KVTLogger::LogError(
                "Stored value \"" + std::string(ROUND_SCORE_HISTORY_KEY) + "\" of " +
                std::to_string(text.size()) +
                " characters is no round-score history a game can hold; it is refused");
            loadingError_ = true;
            lastSavedRoundScoreHistory.reset();
        }
    }
}

namespace {
// Compares instead of subtracting, since the difference of two large scores with opposite signs
// can overflow.
int Compare(std::int32_t a, std::int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
int PositionOf(const RummyPlayer& p) {
    return static_cast<int>(p.position);
}
}  // namespace

// Equal round scores are ordered by position, Bottom first, so two different positions never
// compare as equal.
int RummyPlayer::ComparisonRoundScores(const RummyPlayer& a, const RummyPlayer& b) {
    const int c = Compare(a.GetRoundScore(), b.GetRoundScore());
    return c != 0 ? c : Compare(PositionOf(a), PositionOf(b));
}

// Orders by the total as it stood before the last round: 50 with a round of 20 counts as 30 and
// comes before 45 with a round of 5, which counts as 40.
int RummyPlayer::ComparisonPrevTotalScores(const RummyPlayer& a, const RummyPlayer& b) {
    const int c =
        Compare(a.GetTotalScore() - a.GetRoundScore(), b.GetTotalScore() - b.GetRoundScore());
    return c != 0 ? c : Compare(PositionOf(a), PositionOf(b));
}

// The tie-break is reversed here: on equal totals the higher position comes first, so Left
// precedes Bottom.
int RummyPlayer::ComparisonTotalScores(const RummyPlayer& a, const RummyPlayer& b) {
    const int c = Compare(a.GetTotalScore(), b.GetTotalScore());
    return c != 0 ? c : Compare(PositionOf(b), PositionOf(a));
}

}  // namespace Rummy::Controller
