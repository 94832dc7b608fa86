/*
 * Writes a table snapshot to storage and reads it back: the cards as space-separated numbers, the
 * move lists as JSON and the layout id as an integer. Loading checks the layout id first, then the
 * cards, then the moves, and stops at the first of the first two steps that fails. The undo stack
 * is loaded before the full move list, which can fall back on it.
 */
#include "game/base/data/KVTGameState.h"

#include <charconv>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {
namespace {

// A float as the JSON number of its shortest round-trip text, so 1.5f is
// written 1.5 and reads back as the same float.
double ShortestAsDouble(float value) {
    // Widening 0.1f directly would store the digits of its binary value, 0.10000000149...; going
    // through the short text stores 0.1.
    const std::string text = RoundTripText(value);
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// A missing member, a non-integer such as 2.5 and a number outside 32 bits, such as 3000000000,
// all read as 0, so one bad field does not reject the whole list.
std::int32_t IntMember(const KVTJsonValue& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<std::int64_t>();
    return (v < INT32_MIN || v > INT32_MAX) ? 0 : static_cast<std::int32_t>(v);
}

}  // namespace

std::string KVTGameState::MovesList::Serialize(const std::vector<KVTMoveData>& moves) {
    // Created as an array explicitly, so that having no moves still writes {"moveData":[]}, which
    // Deserialize accepts as an empty list.
    KVTJsonValue list = KVTJsonValue::array();
    for (const auto& m : moves) {
        KVTJsonValue j = KVTJsonValue::object();
        j["fromStackIdx"] = m.fromStackIdx;
        j["toStackIdx"] = m.toStackIdx;
        j["numCards"] = m.numCards;
        j["type"] = m.type;
        j["isUndo"] = m.isUndo;
        j["gameplayTimestamp"] = ShortestAsDouble(m.gameplayTimestamp);
        list.push_back(std::move(j));
    }
    KVTJsonValue root = KVTJsonValue::object();
    root["moveData"] = std::move(list);
    return root.dump();
}

std::vector<KVTMoveData> KVTGameState::MovesList::Deserialize(std::string_view text) {
    std::vector<KVTMoveData> moves;
    // Empty text means no list was stored and is not logged, unlike text that cannot be read.
    if (text.empty()) return moves;
    std::string error;
    auto parsed = ParseJsonSafely(text, &error);
    const KVTJsonValue* list = nullptr;
    if (parsed && parsed->is_object()) {
        auto it = parsed->find("moveData");
        if (it != parsed->end() && it->is_array()) list = &*it;
    }
    // Reached for broken JSON as well as for valid JSON whose root is no object or has no moveData
    // array.
    if (list == nullptr) {
        KVTLogger::LogError("KVTGameState: the stored move list is not readable " + error);
        return moves;
    }
    moves.reserve(list->size());
    for (const auto& item : *list) {
        // An item that is not an object still adds a default move, so the moves after it keep
        // their positions.
        KVTMoveData m;
        if (item.is_object()) {
            m.fromStackIdx = IntMember(item, "fromStackIdx");
            m.toStackIdx = IntMember(item, "toStackIdx");
            m.numCards = IntMember(item, "numCards");
            m.type = IntMember(item, "type");
            if (auto it = item.find("isUndo"); it != item.end() && it->is_boolean()) {
                m.isUndo = it->get<bool>();
            }
            if (auto it = item.find("gameplayTimestamp"); it != item.end() && it->is_number()) {
                m.gameplayTimestamp = static_cast<float>(it->get<double>());
            }
        }
        moves.push_back(m);
    }
    return moves;
}

bool KVTGameState::SaveData(KVTIStorageWriter& writer) {
    // Without cards nothing at all is written, so earlier stored values stay in place and the
    // caller learns of it from the false.
    if (!cards) return false;
    writer.SetString(CARDS_KEY, CreateSaveDataCardsString());
    SaveGameMoves(writer);
    writer.SetInt(LAYOUT_ID_KEY, layoutId);
    return true;
}

std::string KVTGameState::GetSaveDataStringForCard(const GameStateCard& card) {
    // The trailing space separates this card from the next one; SplitCardTokens ignores the one
    // left at the end. The field order must match LoadCardFromTokens.
    return Format("{0} {1} {2} {3} ", card.rank, card.suit, card.stackIndex, card.indexInStack);
}

std::string KVTGameState::CreateSaveDataCardsString() const {
    std::string text;
    if (!cards) return text;
    for (const auto& card : *cards) text += GetSaveDataStringForCard(card);
    return text;
}

void KVTGameState::SaveGameMoves(KVTIStorageWriter& writer) {
    SaveTotalMovesList(writer);
    SaveUndoStack(writer);
}

void KVTGameState::SaveTotalMovesList(KVTIStorageWriter& writer) {
    writer.SetString(TOTAL_MOVES_KEY, MovesList::Serialize(totalMovesStack));
}

namespace {

// A layout id names one of the deal layouts; -1 (none) is never stored.
const KVTStoredKeyTable kStoredKeys{"KVTGameState", {{KVTGameState::LAYOUT_ID_KEY, 0, 1000000}}};

}  // namespace

bool KVTGameState::LoadData(KVTIStorageReader& reader) {
    _loadingError = false;
    // The -1 default lies outside the stored range, so a missing id and a bad one both end as
    // "none" with the error flag set. Cards and moves are not touched in that case.
    layoutId = reader.GetInt(LAYOUT_ID_KEY, -1);
    // A stored id out of its range is named; a missing one is no game state.
    if (!reader.HasKey(LAYOUT_ID_KEY) || !kStoredKeys.InRange(LAYOUT_ID_KEY, layoutId)) {
        layoutId = -1;
        _loadingError = true;
        return false;
    }
    if (!LoadCardsFromCardTokens(reader)) return false;
    return LoadGameMoves(reader);
}

// The tokens are views into the given text, so the text must outlive them. Runs of spaces count as
// one separator and give no empty tokens.
std::vector<std::string_view> KVTGameState::SplitCardTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        tokens.push_back(text.substr(start, end - start));
        pos = end;
    }
    return tokens;
}

// Needs at least four tokens, which the caller ensures by checking the count. The side showing is
// not part of the stored text and starts at 0.
KVTGameState::GameStateCard KVTGameState::LoadCardFromTokens(
    std::span<const std::string_view> tokens) {
    GameStateCard card;
    card.rank = Extensions::ToInt32(tokens[0], 0);
    card.suit = Extensions::ToInt32(tokens[1], 0);
    card.stackIndex = Extensions::ToInt32(tokens[2], 0);
    card.indexInStack = Extensions::ToInt32(tokens[3], 0);
    card.sideShowing = 0;
    return card;
}

bool KVTGameState::LoadCardsFromCardTokens(KVTIStorageReader& reader) {
    const std::string text = reader.GetString(CARDS_KEY, std::string()).value_or("");
    const auto tokens = SplitCardTokens(text);
    // Four numbers make a card: 8 tokens are two cards, while 9 mean a cut or damaged text and the
    // whole load is refused.
    if (tokens.empty() || tokens.size() % 4 != 0) {
        // The cards' text is the hidden table (the stock's order, every
        // hand): only its length reaches the log.
        KVTLogger::LogError("Error loading GameState\nCards = (" + std::to_string(text.size()) +
                            " characters)");
        _loadingError = true;
        return false;
    }
    // Built aside and moved in at the end, so a refused text leaves the current cards as they
    // were.
    std::vector<GameStateCard> loaded;
    loaded.reserve(tokens.size() / 4);
    for (std::size_t i = 0; i < tokens.size(); i += 4) {
        loaded.push_back(LoadCardFromTokens(std::span<const std::string_view>(&tokens[i], 4)));
    }
    cards = std::move(loaded);
    return true;
}

bool KVTGameState::LoadGameMoves(KVTIStorageReader& reader) {
    // Comes first because LoadTotalMovesList may copy movesStack. Only the undo stack's result is
    // returned; an unreadable full list does not fail the load.
    const bool result = LoadUndoStack(reader);
    LoadTotalMovesList(reader);
    return result;
}

void KVTGameState::LoadTotalMovesList(KVTIStorageReader& reader) {
    totalMovesStack =
        MovesList::Deserialize(reader.GetString(TOTAL_MOVES_KEY, std::string()).value_or(""));
    // With no full list but, say, three undoable moves, those three become the recorded history
    // instead of leaving it empty.
    if (totalMovesStack.empty() && !movesStack.empty()) totalMovesStack = movesStack;
}

}  // namespace KVT::Common
