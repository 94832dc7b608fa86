/*
 * Converts recorded moves to and from their compact form, and compact moves to and from JSON.
 * Going out, ToMiniMoveData builds compact moves and ConvertListToJson joins them into an array
 * text; coming back, FromJsonArray parses such a text and FromMiniMoveData widens the result. The
 * time stamp is cut to two decimals on the way out, so a move read back can differ slightly from
 * the one recorded.
 */
#include "game/base/data/KVTMoveData.h"

#include <charconv>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTMiniMoveData.h"

namespace KVT::Common {

// Any flag other than 't' counts as no undo.
KVTMoveData::KVTMoveData(const KVTMiniMoveData& mini)
    : fromStackIdx(mini.f),
      toStackIdx(mini.o),
      numCards(mini.c),
      type(mini.t),
      isUndo(mini.u == 't'),
      gameplayTimestamp(Extensions::ToFloat(mini.s, 0.0f)) {}

std::string KVTMoveData::ToString() const {
    return Format(
        "[KVTMoveData: fromStackIdx={0}, toStackIdx={1}, numCards={2}, type={3} timestamp={4} "
        "isUndo={5}]",
        fromStackIdx, toStackIdx, numCards, type, gameplayTimestamp, isUndo);
}

std::vector<KVTMiniMoveData> KVTMoveData::ToMiniMoveData(const std::vector<KVTMoveData>& moves) {
    std::vector<KVTMiniMoveData> out;
    out.reserve(moves.size());
    for (const auto& m : moves) out.emplace_back(m);
    return out;
}

std::vector<KVTMoveData> KVTMoveData::FromMiniMoveData(const std::vector<KVTMiniMoveData>& moves) {
    std::vector<KVTMoveData> out;
    out.reserve(moves.size());
    for (const auto& m : moves) out.emplace_back(m);
    return out;
}

KVTMiniMoveData::KVTMiniMoveData(const KVTMoveData& move)
    : f(move.fromStackIdx),
      o(move.toStackIdx),
      c(move.numCards),
      t(move.type),
      u(move.isUndo ? 't' : 'f'),
      s(FormatTimestamp(move.gameplayTimestamp)) {}

std::string KVTMiniMoveData::FormatTimestamp(float seconds) {
    char buf[64];
    // std::to_chars ignores the locale, so 12.5 always becomes "12.50". The largest float has 39
    // digits before the point, so 64 characters are enough for any value.
    const auto res = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, 2);
    if (res.ec != std::errc()) return "0.00";
    return std::string(buf, res.ptr);
}

KVTJsonValue KVTMiniMoveData::ToJson() const {
    KVTJsonValue j = KVTJsonValue::object();
    j["f"] = f;
    j["o"] = o;
    j["c"] = c;
    j["t"] = t;
    // FromJson takes this member only from a string, so the flag goes out as a one-character text.
    j["u"] = std::string(1, u);
    j["s"] = s;
    return j;
}

namespace {

// Gives 0 for a missing member, a fraction or a number outside 32 bits: 3000000000 reads as 0 and
// does not wrap to a negative value.
std::int32_t IntMember(const KVTJsonValue& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<std::int64_t>();
    return (v < INT32_MIN || v > INT32_MAX) ? 0 : static_cast<std::int32_t>(v);
}

}  // namespace

KVTMiniMoveData KVTMiniMoveData::FromJson(const KVTJsonValue& value) {
    KVTMiniMoveData m;
    if (!value.is_object()) return m;
    m.f = IntMember(value, "f");
    m.o = IntMember(value, "o");
    m.c = IntMember(value, "c");
    // A missing type reads as 0 here, not as the -1 that a default KVTMoveData carries.
    m.t = IntMember(value, "t");
    if (auto it = value.find("u"); it != value.end() && it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        // Only the first character counts, so "true" reads as 't'; an empty text keeps 'f'.
        if (!text.empty()) m.u = text[0];
    }
    if (auto it = value.find("s"); it != value.end() && it->is_string()) {
        m.s = it->get<std::string>();
    }
    return m;
}

std::string KVTMiniMoveData::ConvertListToJson(const std::vector<KVTMiniMoveData>& moves) {
    std::string out = "[";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0) out += ',';
        out += moves[i].ToJson().dump();
    }
    out += ']';
    return out;
}

KVTMiniMoveList KVTMiniMoveList::FromJsonArray(std::string_view arrayText) {
    KVTMiniMoveList list;
    std::string error;
    auto parsed = ParseJsonSafely(arrayText, &error);
    if (!parsed || !parsed->is_array()) {
        KVTLogger::LogError("KVTMiniMoveList: the compact move list is not a JSON array " + error);
        return list;
    }
    list.data.reserve(parsed->size());
    // An item that is not an object still adds a default move, so positions in the list match
    // those in the array.
    for (const auto& item : *parsed) list.data.push_back(KVTMiniMoveData::FromJson(item));
    return list;
}

}  // namespace KVT::Common
