/*
 * Tracks which of a deal's token cards lie face up and tells its listeners when one is revealed or
 * hidden again. The goal passes the card set and the listeners on to its statistic, which does the
 * work: GetTokenCards maps card ids to the playfield's card objects on demand, and Evaluate
 * compares the side each one shows with the found set. Both id sets are saved as text, while the
 * map of card objects is rebuilt after a load.
 */
#include "events/travel/souvenir/KVTDealObjectiveFindTravelTokens.h"

#include <charconv>

#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/KVTCard.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTCard;

std::set<std::int32_t> ParseCardIdList(std::string_view text,
                                       const std::function<void(std::string_view)>& onBadPiece) {
    std::set<std::int32_t> set;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t at = rest.find(',');
        // Without a further comma `at` is npos, so substr takes all that is left and the next line
        // ends the loop. "5,,x,7" gives {5, 7} and one onBadPiece call, for "x".
        const std::string_view piece = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        if (piece.empty()) continue;
        std::int32_t id = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (ec == std::errc() && end == piece.data() + piece.size())
            set.insert(id);
        else if (onBadPiece)
            onBadPiece(piece);
    }
    return set;
}

// ---------------------------------------------------------------------------
// The statistic

void KVTDealObjectiveStatFindTravelTokens::SetTokenCards(std::set<std::int32_t> cards) {
    saveGoalStatData = true;
    tokenCards = std::move(cards);
    tokenCardsFound.clear();
    tokenCardInstances.clear();
    tokenCardInstancesBuilt = false;
}

void KVTDealObjectiveStatFindTravelTokens::SetTokenListeners(OnTokenCardFlipped revealed,
                                                             OnTokenCardFlipped hidden) {
    onTokenCardRevealed = std::move(revealed);
    onTokenCardHidden = std::move(hidden);
}

void KVTDealObjectiveStatFindTravelTokens::PopulateTokenCardDictionary(
    const Goals::KVTIGoalGameLogic* logic) {
    tokenCardInstances.clear();
    // Set even when there is no logic to read from; GetTokenCards tries again anyway as long as
    // the map is empty.
    tokenCardInstancesBuilt = true;
    if (tokenCards.empty() || !logic) return;
    for (KVTCard* card : logic->PlayfieldCards()) {
        const std::int32_t id = Common::KVTUtil::MapCardToNumber(card);
        // The first card of an id wins.
        if (tokenCards.contains(id)) tokenCardInstances.emplace(id, card);
    }
}

// The map holds plain pointers to the playfield's cards, so it is only as good as the deck it was
// built from; a new card set or a load forces a rebuild.
const std::map<std::int32_t, KVTCard*>& KVTDealObjectiveStatFindTravelTokens::GetTokenCards(
    const Goals::KVTIGoalGameLogic* logic) {
    if (!tokenCardInstancesBuilt || tokenCardInstances.empty()) PopulateTokenCardDictionary(logic);
    return tokenCardInstances;
}

// Reports changes, not states: erase and insert tell whether the found set really changed, so a
// token that stays face up is announced once. The set is updated before the listener runs, so the
// count includes the change. With 3 token cards, turning up the second reports (id, 2, 3), and
// undoing that reports (id, 1, 3).
bool KVTDealObjectiveStatFindTravelTokens::Evaluate(const Goals::KVTIGoalGameLogic* logic) {
    const auto total = static_cast<std::int32_t>(tokenCards.size());
    for (const auto& [id, card] : GetTokenCards(logic)) {
        if (!card) continue;
        const bool faceUp = card->GetSideShown() == KVTCard::Side::Front;
        if (!faceUp && tokenCardsFound.erase(id) > 0) {
            // Undone: the token is hidden again.
            if (onTokenCardHidden)
                onTokenCardHidden(id, static_cast<std::int32_t>(tokenCardsFound.size()), total);
        } else if (faceUp && tokenCardsFound.insert(id).second) {
            if (onTokenCardRevealed)
                onTokenCardRevealed(id, static_cast<std::int32_t>(tokenCardsFound.size()), total);
        }
    }
    return IsAchieved();
}

bool KVTDealObjectiveStatFindTravelTokens::IsAchieved() const {
    // Without the empty check a statistic with no token cards would count as achieved at once,
    // since 0 >= 0.
    return !tokenCards.empty() && tokenCardsFound.size() >= tokenCards.size();
}

std::int32_t KVTDealObjectiveStatFindTravelTokens::progressCurVal() const {
    auto found = static_cast<std::int32_t>(tokenCardsFound.size());
    // With 3 tokens found and 1 coin in flight the progress is 2. The floor of 0 covers more coins
    // in flight than tokens found.
    if (KVTTravelSouvenirEventsManager::IsFeatureAvailable())
        found -= KVTTravelSouvenirEventsManager::instance()->GetNumTokenAnimationsInProgress();
    return std::max(0, found);
}

std::string KVTDealObjectiveStatFindTravelTokens::SerializeHashSet(
    const std::set<std::int32_t>& set) {
    std::string text;
    for (std::int32_t id : set) {
        if (!text.empty()) text += TOKEN_CARD_SEPARATOR;
        text += std::to_string(id);
    }
    return text;
}

std::set<std::int32_t> KVTDealObjectiveStatFindTravelTokens::DeserializeHashSet(
    const std::string& text) {
    return ParseCardIdList(text, [](std::string_view piece) {
        Common::KVTLogger::LogError("Travel Event Error: Failed to parse card " +
                                    std::string(piece));
    });
}

void KVTDealObjectiveStatFindTravelTokens::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetString(TOKEN_CARDS_KEY, SerializeHashSet(tokenCards));
    writer.SetString(TOKEN_CARDS_FOUND_KEY, SerializeHashSet(tokenCardsFound));
}

void KVTDealObjectiveStatFindTravelTokens::LoadMyData(Common::KVTIStorageReader& reader) {
    tokenCards = DeserializeHashSet(reader.GetString(TOKEN_CARDS_KEY, "").value_or(""));
    tokenCardsFound = DeserializeHashSet(reader.GetString(TOKEN_CARDS_FOUND_KEY, "").value_or(""));
    // The old map may point to cards of another deal, so the next GetTokenCards has to build it
    // anew.
    tokenCardInstancesBuilt = false;
}

// ---------------------------------------------------------------------------
// The goal

KVTDealObjectiveStatFindTravelTokens* KVTDealObjectiveFindTravelTokenGoal::tokenStat() {
    // The pointer refers to an entry of `stats` and doesn't own it. A failed search isn't
    // remembered, so a statistic added later is still found.
    if (!_tokenStat)
        for (const auto& stat : stats)
            if (auto* s = dynamic_cast<KVTDealObjectiveStatFindTravelTokens*>(stat.get())) {
                _tokenStat = s;
                break;
            }
    return _tokenStat;
}

void KVTDealObjectiveFindTravelTokenGoal::SetTokenCards(std::set<std::int32_t> cards) {
    // Without a find-token statistic the call has no effect.
    if (auto* s = tokenStat()) s->SetTokenCards(std::move(cards));
}

void KVTDealObjectiveFindTravelTokenGoal::SetTokenListeners(OnTokenCardFlipped revealed,
                                                            OnTokenCardFlipped hidden) {
    if (auto* s = tokenStat()) s->SetTokenListeners(std::move(revealed), std::move(hidden));
}

std::map<std::int32_t, KVTCard*> KVTDealObjectiveFindTravelTokenGoal::GetTokenCards(
    const Goals::KVTIGoalGameLogic* logic) {
    auto* s = tokenStat();
    // Returned by value, so a goal without the statistic can answer with an empty map.
    return s ? s->GetTokenCards(logic) : std::map<std::int32_t, KVTCard*>();
}

std::set<std::int32_t> KVTDealObjectiveFindTravelTokenGoal::GetFoundTokens() {
    auto* s = tokenStat();
    return s ? s->GetFoundTokens() : std::set<std::int32_t>();
}

}  // namespace KVT::Events::TravelSouvenir
