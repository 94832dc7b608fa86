// The stored JSON form of pieces and decorations. Member names and order are
// fixed by the save data; a text of another form gives none.
#include <nlohmann/json.hpp>

#include "events/royalgarden/KVTRoyalGardenMiniGameDecoration.h"
#include "events/royalgarden/KVTRoyalGardenMiniGamePiece.h"

namespace KVT::Events::RoyalGarden {
namespace {

using ordered = nlohmann::ordered_json;

// The ordered type writes members as they are added. The plain one sorts by name, which would put
// decorationIndex before topLeftPosition.
ordered Position(KVTVector2Int p) {
    ordered o;
    o["x"] = p.x;
    o["y"] = p.y;
    return o;
}

// Reads 64 bits first, so 3000000000 is seen to be out of range instead of being cut down to
// another number. A value written as 3.0 is a float and is refused.
bool IsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
}

// Presence is tested before the lookup because indexing a const object with a missing name is not
// allowed.
std::optional<KVTVector2Int> ReadPosition(const nlohmann::json& v) {
    if (!v.is_object() || !v.contains("x") || !v.contains("y") || !IsInt32(v["x"]) ||
        !IsInt32(v["y"]))
        return std::nullopt;
    return KVTVector2Int{v["x"].get<std::int32_t>(), v["y"].get<std::int32_t>()};
}

std::optional<nlohmann::json> Parse(std::string_view text) {
    // The last argument turns exceptions off: bad or empty text yields a discarded value, tested
    // next.
    auto v = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (v.is_discarded() || !v.is_object()) return std::nullopt;
    return v;
}

}  // namespace

std::string KVTRoyalGardenMiniGamePiece::ToJson() const {
    ordered o;
    // Starting from an explicit array makes a piece without cells write [], where a null would be
    // refused by FromJson.
    o["positions"] = ordered::array();
    for (const auto& p : positions) o["positions"].push_back(Position(p));
    o["shapeIndex"] = shapeIndex;
    return o.dump();
}

std::optional<KVTRoyalGardenMiniGamePiece> KVTRoyalGardenMiniGamePiece::FromJson(
    std::string_view text) {
    auto v = Parse(text);
    if (!v || !v->contains("positions") || !(*v)["positions"].is_array() ||
        !v->contains("shapeIndex") || !IsInt32((*v)["shapeIndex"]))
        return std::nullopt;
    KVTRoyalGardenMiniGamePiece piece;
    piece.shapeIndex = (*v)["shapeIndex"].get<std::int32_t>();
    // One bad cell refuses the whole piece, so a caller never gets a shortened shape. Further
    // members are ignored.
    for (const auto& p : (*v)["positions"]) {
        auto pos = ReadPosition(p);
        if (!pos) return std::nullopt;
        piece.positions.push_back(*pos);
    }
    return piece;
}

std::string KVTRoyalGardenMiniGameDecoration::ToJson() const {
    ordered o;
    o["topLeftPosition"] = Position(topLeftPosition);
    o["decorationIndex"] = decorationIndex;
    return o.dump();
}

std::optional<KVTRoyalGardenMiniGameDecoration> KVTRoyalGardenMiniGameDecoration::FromJson(
    std::string_view text) {
    auto v = Parse(text);
    if (!v || !v->contains("topLeftPosition") || !v->contains("decorationIndex") ||
        !IsInt32((*v)["decorationIndex"]))
        return std::nullopt;
    // The position's own form is checked here, which is why the test above asks just for its
    // presence.
    auto pos = ReadPosition((*v)["topLeftPosition"]);
    if (!pos) return std::nullopt;
    return KVTRoyalGardenMiniGameDecoration{*pos, (*v)["decorationIndex"].get<std::int32_t>()};
}

}  // namespace KVT::Events::RoyalGarden
