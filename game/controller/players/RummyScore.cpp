/*
 * Holds the rules one game is played by, fills them from the user settings, from a rules record or
 * from storage, and hands them back in the same forms. The constructor runs first on each path, so
 * a factory or a load overwrites fields that already have values. Score texts and the tie test go
 * through the controller and give a neutral answer without one. The hand order travels as text:
 * taken from the live round when that round belongs to this score, cached, saved, and turned into
 * cards on request. After a load the caller has to check the loading error.
 */
#include "game/controller/players/RummyScore.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"

namespace Rummy::Controller {

using Model::RummyModelConsts;

RummyScore::RummyScore(const RummyUserSettings& settings, RummyGameLogic* logic)
    : pointThreshold(settings.winScorePointsSetting),
      numberOfDecks(settings.numberOfDecksSetting),
      numberOfJokers(settings.numberOfJokersSetting),
      meldRestriction(settings.meldRestrictionSetting),
      allowDeckFlipping(settings.allowDeckFlippingSetting),
      numberOfPlayers(settings.numberOfPlayersSetting),
      gameLogic(logic),
      settings_(&settings) {
    // Computed in the body because numberOfStartingCards is declared ahead of numberOfDecks and
    // numberOfPlayers: members are initialized in declaration order, so an initializer would read
    // both before they had their values.
    numberOfStartingCards = RummyModelConsts::GetHandSizeForPlayers(numberOfPlayers, numberOfDecks);
}

std::unique_ptr<RummyScore> RummyScore::CreateScoreObjectFromRules(
    const Model::RummyModelRules& rules, const RummyUserSettings& settings, RummyGameLogic* logic) {
    // Built from the settings first because the score keeps a pointer to them: automatic sorting
    // still follows the person's settings even when the rules come from elsewhere.
    auto score = std::make_unique<RummyScore>(settings, logic);
    score->pointThreshold = rules.scoreRequirement;
    // Replaces the hand size the constructor derived. It is taken as given and not derived again
    // from the players and decks assigned below.
    score->numberOfStartingCards = rules.numberOfStartingCards;
    score->numberOfDecks = rules.numberOfDecks;
    score->numberOfJokers = rules.numberOfJokers;
    score->numberOfPlayers = rules.numberOfPlayers;
    score->meldRestriction = rules.doesRestrictFirstTablePlay;
    score->allowDeckFlipping = rules.allowFlippingTheDiscardWhenDrawIsEmpty;
    return score;
}

std::unique_ptr<RummyScore> RummyScore::CreateOnlineGameFromModel(
    const Model::RummyModelGame& model, const RummyUserSettings& settings, RummyGameLogic* logic) {
    // A model without rules has nothing to overwrite the settings with.
    if (model.rules() == nullptr) return std::make_unique<RummyScore>(settings, logic);
    return CreateScoreObjectFromRules(*model.rules(), settings, logic);
}

std::shared_ptr<Model::RummyModelRules> RummyScore::GenerateModelConfig() const {
    auto rules = std::make_shared<Model::RummyModelRules>();
    rules->scoreRequirement = pointThreshold;
    rules->numberOfStartingCards = numberOfStartingCards;
    rules->numberOfDecks = numberOfDecks;
    rules->numberOfJokers = numberOfJokers;
    rules->numberOfPlayers = numberOfPlayers;
    rules->doesRestrictFirstTablePlay = meldRestriction;
    rules->allowFlippingTheDiscardWhenDrawIsEmpty = allowDeckFlipping;
    // Has no field behind it: it is on in every generated config, and CreateScoreObjectFromRules
    // does not read it back.
    rules->enableDiscardUsefulnessCalculating = true;
    return rules;
}

std::string RummyScore::FormatSignedScore(std::int32_t score) {
    // Only a positive score needs its sign added; to_string writes the minus itself and leaves
    // zero bare.
    if (score > 0) return "+" + std::to_string(score);
    return std::to_string(score);
}

std::string RummyScore::GetPlayerRoundScoreString(int seatIndex) const {
    // A missing controller and a seat without a player both end as "0", which looks the same as a
    // real score of zero.
    const RummyPlayer* p = gameLogic ? gameLogic->GetPlayer(seatIndex) : nullptr;
    return p ? GetPlayerRoundScoreString(*p) : "0";
}

std::string RummyScore::GetPlayerRoundScoreString(const RummyPlayer& player) const {
    return FormatSignedScore(player.GetRoundScore());
}

std::string RummyScore::GetPlayerTotalScoreString(int seatIndex) const {
    const RummyPlayer* p = gameLogic ? gameLogic->GetPlayer(seatIndex) : nullptr;
    return p ? GetPlayerTotalScoreString(*p) : "0";
}

std::string RummyScore::GetPlayerTotalScoreString(const RummyPlayer& player) const {
    // Totals carry no plus sign: 25 reads "25" here but "+25" as a round score.
    return std::to_string(player.GetTotalScore());
}

// The tie is taken from the round's result, not from comparing totals with each other; the totals
// only have to show that somebody reached the threshold. With a threshold of 100 and a result
// without a winner, totals of 100 and 100 give true, while 95 and 95 give false.
bool RummyScore::IsGameTiedAbovePointThreshold() const {
    if (gameLogic == nullptr) return false;
    const Model::RummyModelRound* round = gameLogic->activeGameModel().currentRound();
    if (round == nullptr) return false;
    const auto result = round->roundResult();
    // A round still being played has no result and so is not a tie; -1 stands for no winner.
    if (!result || result->winnerIndex != -1) return false;
    for (int seat = 0; seat < numberOfPlayers; ++seat) {
        const RummyPlayer* p = gameLogic->GetPlayer(seat);
        if (p && p->GetTotalScore() >= pointThreshold) return true;
    }
    return false;
}

bool RummyScore::DoesAutoMakeMelds() const {
    // True for MeldsAndJokers as well, so whenever DoesAutoUseJokers holds, this holds too.
    return settings_->autoHandSortingSetting != RummyUserSettings::AutoHandSortingSetting::None;
}

bool RummyScore::DoesAutoUseJokers() const {
    return settings_->autoHandSortingSetting ==
           RummyUserSettings::AutoHandSortingSetting::MeldsAndJokers;
}

std::string RummyScore::GetOrderedHandString() const {
    // Only the controller's current score may read the live round; another score object would
    // otherwise cache the hand order of a game that is not its own.
    if (gameLogic && gameLogic->score() == this) {
        const Model::RummyModelRound* round = gameLogic->activeGameModel().currentRound();
        if (round && !round->hands.empty() && round->hands[0].sortingOverrideEnabled()) {
            // Refreshes the cache from a const method, which is why the field is mutable. When the
            // person has no order of their own in force, the earlier text stays and is returned,
            // for example the one just loaded.
            lastSavedOrderedHandString = round->hands[0].GetOrderedHandString();
        }
    }
    return lastSavedOrderedHandString;
}

Model::RummyCardList RummyScore::ReadOrderedHand(std::string_view text) {
    Model::RummyCardList cards;
    // Each card takes three characters: a text of 6 gives two cards, a text of 7 gives none.
    if (text.empty() || text.size() % 3 != 0) return cards;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        Model::RummyCard card;
        // One unreadable card drops the cards already read, so a caller gets the whole hand or an
        // empty list, never part of one.
        if (!card.SetFromStringWithDeck(text.substr(at, 3))) return {};
        cards.push_back(card);
    }
    return cards;
}

Model::RummyCardList RummyScore::GetOrderedHand() const {
    return ReadOrderedHand(GetOrderedHandString());
}

void RummyScore::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(POINT_THRESHOLD_KEY, pointThreshold);
    writer.SetInt(NUM_OF_STARTING_CARDS_KEY, numberOfStartingCards);
    writer.SetInt(NUM_OF_DECKS_KEY, numberOfDecks);
    writer.SetInt(NUM_OF_JOKERS_KEY, numberOfJokers);
    writer.SetBool(MELD_RESTRICTION_KEY, meldRestriction);
    writer.SetBool(DECK_FLIPPING_KEY, allowDeckFlipping);
    writer.SetInt(NUM_OF_PLAYERS_KEY, numberOfPlayers);
    // Asks the method rather than the field, so that saving picks up the order in the live round
    // first.
    const std::string ordered = GetOrderedHandString();
    writer.SetString(APP_USER_ORDERED_HAND_KEY, ordered);
    writer.SetBool(IS_WORLD_CUP_GAME_KEY, isWorldCupGame);
}

namespace {

// The rules of a stored game: one outside its range cannot be played, so the
// game is refused (and its saves kept aside) rather than guessed at.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyScore",
    {{RummyScore::NUM_OF_PLAYERS_KEY, 2, RummyModelConsts::MAX_PLAYERS},
     {RummyScore::NUM_OF_DECKS_KEY, 1, RummyModelConsts::MAX_DECKS},
     {RummyScore::NUM_OF_JOKERS_KEY, 0, RummyModelConsts::MAX_JOKERS},
     // Every seat's hand and the up-card from the cards of the most decks
     // and jokers; the game's own deal checks the exact count.
     {RummyScore::NUM_OF_STARTING_CARDS_KEY, 1,
      (52 * RummyModelConsts::MAX_DECKS + RummyModelConsts::MAX_JOKERS - 1) / 2}}};

}  // namespace

void RummyScore::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // The present value is passed as the fallback here and for the other rules, so a key that is
    // not stored leaves what the constructor set.
    pointThreshold = reader.GetInt(POINT_THRESHOLD_KEY, pointThreshold);
    numberOfStartingCards = reader.GetInt(NUM_OF_STARTING_CARDS_KEY, numberOfStartingCards);
    numberOfDecks = reader.GetInt(NUM_OF_DECKS_KEY, numberOfDecks);
    numberOfJokers = reader.GetInt(NUM_OF_JOKERS_KEY, numberOfJokers);
    meldRestriction = reader.GetBool(MELD_RESTRICTION_KEY, meldRestriction);
    allowDeckFlipping = reader.GetBool(DECK_FLIPPING_KEY, allowDeckFlipping);
    numberOfPlayers = reader.GetInt(NUM_OF_PLAYERS_KEY, numberOfPlayers);
    lastSavedOrderedHandString =
        reader.GetString(APP_USER_ORDERED_HAND_KEY, std::string()).value_or(std::string());
    // Falls back to false rather than to the present value, so a save without this key clears the
    // mark.
    isWorldCupGame = reader.GetBool(IS_WORLD_CUP_GAME_KEY, false);
    // Each value out of its range is named with its line; the first refuses
    // the game.
    loadingError_ = !kStoredKeys.InRange(NUM_OF_PLAYERS_KEY, numberOfPlayers) ||
                    !kStoredKeys.InRange(NUM_OF_DECKS_KEY, numberOfDecks) ||
                    !kStoredKeys.InRange(NUM_OF_JOKERS_KEY, numberOfJokers) ||
                    !kStoredKeys.InRange(NUM_OF_STARTING_CARDS_KEY, numberOfStartingCards);
    // The hands and the up-card this game deals from its own decks and jokers.
    if (!loadingError_ &&
        numberOfPlayers * numberOfStartingCards + 1 > 52 * numberOfDecks + numberOfJokers) {
        // The range checks above keep the product small before it is compared. The added 1 is the
        // up-card: 4 players with 13 cards need 53, so one deck without jokers (52) is refused,
        // and one deck with a single joker (53) is accepted.
        KVT::Common::KVTLogger::LogError(
            "Stored value \"" + std::string(NUM_OF_STARTING_CARDS_KEY) + "\" of " +
            std::to_string(numberOfStartingCards) + " cannot be dealt to " +
            std::to_string(numberOfPlayers) + " players from " + std::to_string(numberOfDecks) +
            " decks and " + std::to_string(numberOfJokers) + " jokers; it is refused");
        loadingError_ = true;
    }
}

}  // namespace Rummy::Controller
