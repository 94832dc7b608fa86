/*
 * Turns recorded opponent games into JSON and back, and keeps a queue of them with a cursor to the
 * next one to play. Reading has two stages: FromJson checks JSON types and builds the record, then
 * Validate checks that its values can be dealt and replayed. FromJsonText runs both on each list
 * item and drops the items that fail, shifting the cursor to match. PeekMatch and DequeueMatch
 * then walk the queue by moving the cursor, so played matches stay in the list and are written out
 * again by ToJsonText.
 */
#include "game/base/data/services/KVTMultiplayerGhostMatch.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "game/base/data/KVTDealBase.h"

namespace KVT::Common {

namespace {

// Reads an optional member into `out`; false (with the error) for another type.
template <typename T>
bool ReadMember(const KVTJsonValue& object, const char* key, T& out, std::string* error) {
    // A missing or null member counts as success and leaves `out` as it was, which is how the
    // defaults of the record survive.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    bool fits = false;
    if constexpr (std::is_same_v<T, std::string>) {
        fits = found->is_string();
    } else if constexpr (std::is_same_v<T, float>) {
        fits = found->is_number();
    } else {
        // The value is compared as 64 bits before it is narrowed, so 2147483648 is refused instead
        // of wrapping to a negative number. A number with a fraction such as 1.5 is refused too.
        fits = found->is_number_integer() && found->template get<std::int64_t>() >= INT32_MIN &&
               found->template get<std::int64_t>() <= INT32_MAX;
    }
    if (!fits) {
        if (error) *error = std::string("member '") + key + "' has the wrong type";
        return false;
    }
    out = found->template get<T>();
    return true;
}

// Parses a move's time text with from_chars, which ignores the locale, so the decimal separator is
// a point on every device.
std::optional<float> ParseTimestamp(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12.5" gives 12.5, while "12.5s" gives none.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Both bounds are included; NaN and the infinities fail.
bool IsFiniteIn(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

const std::vector<KVTMoveData>& KVTMultiplayerGhostMatch::opponentMoves() const {
    // Built once and then kept: later changes to opponentMiniMoves do not reach the cached list,
    // so fill the compact moves before the first call. This const method writes the mutable cache,
    // so concurrent first calls on one object need a lock.
    if (!_opponentMoves) _opponentMoves = KVTMoveData::FromMiniMoveData(opponentMiniMoves);
    return *_opponentMoves;
}

// matchResult is not written and FromJson does not read it, so it is back at its default after a
// round trip.
KVTJsonValue KVTMultiplayerGhostMatch::ToJson() const {
    KVTJsonValue moves = KVTJsonValue::array();
    for (const auto& move : opponentMiniMoves) moves.push_back(move.ToJson());
    return KVTJsonValue{{"matchId", matchId},
                        {"timeScale", timeScale},
                        {"gameOptions", gameOptions},
                        {"opponentDisplayName", opponentDisplayName},
                        {"deckString", deckString},
                        {"playTime", playTime},
                        {"source", source},
                        {"platform", platform},
                        {"opponentMiniMoves", std::move(moves)}};
}

std::optional<KVTMultiplayerGhostMatch> KVTMultiplayerGhostMatch::FromJson(
    const KVTJsonValue& value, std::string* error) {
    if (!value.is_object()) {
        if (error) *error = "a match is not an object";
        return std::nullopt;
    }
    KVTMultiplayerGhostMatch match;
    // The chain stops at the first member that does not fit, so `error` names that one.
    if (!ReadMember(value, "matchId", match.matchId, error) ||
        !ReadMember(value, "timeScale", match.timeScale, error) ||
        !ReadMember(value, "gameOptions", match.gameOptions, error) ||
        !ReadMember(value, "opponentDisplayName", match.opponentDisplayName, error) ||
        !ReadMember(value, "deckString", match.deckString, error) ||
        !ReadMember(value, "playTime", match.playTime, error) ||
        !ReadMember(value, "source", match.source, error) ||
        !ReadMember(value, "platform", match.platform, error))
        return std::nullopt;
    if (const auto moves = value.find("opponentMiniMoves");
        moves != value.end() && !moves->is_null()) {
        if (!moves->is_array()) {
            if (error) *error = "member 'opponentMiniMoves' has the wrong type";
            return std::nullopt;
        }
        // The count is checked before any move is built, so an oversized list costs no
        // conversions.
        if (moves->size() > MAX_MOVES) {
            if (error) *error = "too many moves";
            return std::nullopt;
        }
        for (const auto& move : *moves) {
            if (!move.is_object()) {
                if (error) *error = "a move is not an object";
                return std::nullopt;
            }
            match.opponentMiniMoves.push_back(KVTMiniMoveData::FromJson(move));
        }
    }
    return match;
}

// Checks run from the deal to the moves and the first failure is returned; the cheap length check
// comes before the decoding.
std::string KVTMultiplayerGhostMatch::Validate() const {
    if (deckString.empty() || deckString.size() > MAX_DECK_STRING_LENGTH)
        return "the deal's length is out of bounds";
    std::vector<KVTDealBase::CardRankSuit> order;
    if (!KVTDealBase::LoadEncodedDealOrderIntoList(deckString, order) || order.empty())
        return "the deal does not decode";
    // IsFiniteIn admits 0, so the second test excludes it: the scale must lie above 0 and at most
    // at MAX_TIME_SCALE.
    if (!IsFiniteIn(timeScale, 0.0f, MAX_TIME_SCALE) || timeScale <= 0.0f)
        return "the time scale is out of bounds";
    if (!IsFiniteIn(playTime, 0.0f, MAX_SECONDS)) return "the play time is out of bounds";
    if (opponentMiniMoves.size() > MAX_MOVES) return "too many moves";
    float previous = 0.0f;
    for (const auto& move : opponentMiniMoves) {
        if (move.f < 0 || move.f > MAX_PILE_INDEX || move.o < 0 || move.o > MAX_PILE_INDEX)
            return "a move names a pile out of bounds";
        // Of the move's numbers, `t` alone may be -1; the others start at 0.
        if (move.c < 0 || move.c > MAX_MOVE_COUNT || move.t < -1 || move.t > MAX_MOVE_COUNT)
            return "a move's count is out of bounds";
        if (move.u != 't' && move.u != 'f') return "a move's undo flag is not t or f";
        const auto stamp = ParseTimestamp(move.s);
        // Equal stamps may follow each other: "3.5", "3.5", "4" pass, but a "2" after them is
        // refused.
        if (!stamp || !IsFiniteIn(*stamp, 0.0f, MAX_SECONDS) || *stamp < previous)
            return "a move's time stamp is out of bounds or goes back";
        previous = *stamp;
    }
    return {};
}

const KVTMultiplayerGhostMatch* KVTMultiplayerGhostMatches::PeekMatch() const {
    if (matchIndex < 0 || matchIndex >= numTotalMatches()) return nullptr;
    return &matches[static_cast<std::size_t>(matchIndex)];
}

std::optional<KVTMultiplayerGhostMatch> KVTMultiplayerGhostMatches::DequeueMatch() {
    // The pointer stays valid across the increment because the list itself is not touched; the
    // caller receives a copy.
    const auto* next = PeekMatch();
    if (!next) return std::nullopt;
    ++matchIndex;
    return *next;
}

std::string KVTMultiplayerGhostMatches::ToJsonText() const {
    KVTJsonValue list = KVTJsonValue::array();
    for (const auto& match : matches) list.push_back(match.ToJson());
    return KVTJsonValue{{"matchIndex", matchIndex}, {"matches", std::move(list)}}.dump();
}

std::optional<KVTMultiplayerGhostMatches> KVTMultiplayerGhostMatches::FromJsonText(
    std::string_view text, std::string* error, std::vector<std::string>* refused) {
    const auto parsed = ParseJsonSafely(text, error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    KVTMultiplayerGhostMatches queue;
    if (!ReadMember(*parsed, "matchIndex", queue.matchIndex, error)) return std::nullopt;
    const auto list = parsed->find("matches");
    if (list != parsed->end() && !list->is_null()) {
        if (!list->is_array()) {
            if (error) *error = "member 'matches' has the wrong type";
            return std::nullopt;
        }
        std::int32_t position = 0;
        std::int32_t removedBeforeIndex = 0;
        for (const auto& item : *list) {
            std::string reason;
            auto match = KVTMultiplayerGhostMatch::FromJson(item, &reason);
            // FromJson fills `reason` whenever it returns none, so an empty reason below means
            // that `match` holds a value.
            if (match) reason = match->Validate();
            if (reason.empty()) {
                queue.matches.push_back(std::move(*match));
            } else {
                if (refused)
                    refused->push_back("match " + std::to_string(position) + ": " + reason);
                // `position` counts every item of the original list, refused ones included,
                // because the stored index refers to that list.
                if (position < queue.matchIndex) ++removedBeforeIndex;
            }
            ++position;
        }
        // Keeps the cursor on the same match. With index 3 and items 1 and 4 of five refused, one
        // item before the index is gone, so the index becomes 2, where the former item 3 now
        // stands.
        queue.matchIndex -= removedBeforeIndex;
    }
    // An index equal to the total is kept, as it means that all matches are played; one outside
    // the list starts again at the first match.
    if (queue.matchIndex < 0 || queue.matchIndex > queue.numTotalMatches()) queue.matchIndex = 0;
    return queue;
}

}  // namespace KVT::Common
