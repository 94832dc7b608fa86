/*
 * Turns the text of a 3D model into card destinations, one per line, each tied to a card of the
 * deck. ParseModel fetches the deck's cards, splits the text and hands each line to ParseLine,
 * which has ParseCardLine read the fields and then looks the card up by rank and suit. Positions,
 * rotations and scales are converted from Blender's axes on the way. The functions share no state;
 * failures travel up as a false return with an error text, which ParseModel logs.
 */
#include "game/base/winning/animations/KVTWinningAnimationModel3DParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTDeck.h"

namespace KVT::Common {

namespace {

// The whole field has to be a finite number: "1.5x", "inf" or an overflowing value gives 0 and
// does not fail the line.
float Number(std::string_view text) {
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(v) ? v : 0.0f;
}

}  // namespace

// The views point into the given text, so that text must outlive them. "\r\n" counts as one break;
// an empty line between breaks is kept, but a final break adds none.
std::vector<std::string_view> KVTWinningAnimationModel3DParser::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

Engine::Quaternion KVTWinningAnimationModel3DParser::BlenderEulerToEngineRotation(
    Engine::Vector3 r) {
    constexpr float deg = 57.29578f;
    // The y and z axes trade places, which mirrors the space, so each angle changes sign. A z turn
    // of 1.5708 radians becomes about -90 degrees around the engine's y axis.
    return Engine::Quaternion::AngleAxis(-r.z * deg, {0, 1, 0}) *
           Engine::Quaternion::AngleAxis(-r.y * deg, {0, 0, 1}) *
           Engine::Quaternion::AngleAxis(-r.x * deg, {1, 0, 0});
}

bool KVTWinningAnimationModel3DParser::ParseCardLine(std::string_view line, CardLine& out,
                                                     std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why) + " in \"" + std::string(line) + "\"";
        return false;
    };
    // Fields are separated by runs of spaces only.
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) fields.push_back(line.substr(i, j - i));
        i = j;
    }
    if (fields.size() < 10) return fail("fewer than ten fields");
    const std::string_view card = fields[0];
    // Two characters mean a one-digit rank, as in "7h"; otherwise the rank takes two, as in "12c".
    const std::size_t digits = card.size() == 2 ? 1 : 2;
    if (card.size() < digits + 1) return fail("unreadable card");
    int rank = 0;
    const auto [end, ec] = std::from_chars(card.data(), card.data() + digits, rank);
    // The end check rejects a rank cut short by a letter, such as "1s2", where only one of two
    // digits reads.
    if (ec != std::errc() || end != card.data() + digits || rank < 1 || rank > 13)
        return fail("unreadable rank");
    // The order of these letters sets suitIndex, and ParseLine's card lookup depends on it.
    const std::string_view suits = "sdch";
    const auto suit = suits.find(card[digits]);
    if (suit == std::string_view::npos) return fail("unknown suit letter");
    float v[10]{};
    for (std::size_t k = 1; k < 10; ++k) v[k] = Number(fields[k]);
    // The output is written only after every check has passed, so a failed line leaves it
    // unchanged.
    out.name = std::string(card);
    out.rank = rank;
    out.suitIndex = static_cast<int>(suit);
    out.position = BlenderVectorToEngineVector({v[1], v[2], v[3]});
    out.rotation = BlenderEulerToEngineRotation({v[4], v[5], v[6]});
    out.scale = BlenderVectorToEngineVector({v[7], v[8], v[9]});
    return true;
}

bool KVTWinningAnimationModel3DParser::ParseLine(std::string_view line,
                                                 KVTWinningAnimationCardDestination& d,
                                                 const std::vector<KVTCard*>& modelCards,
                                                 std::string* error) {
    CardLine parsed;
    if (!ParseCardLine(line, parsed, error)) return false;
    // Cards lie suit by suit, 13 to each: "12c" gives 11 + 13 * 2 = 37, and "13h" gives the last
    // index, 51.
    const std::size_t index =
        static_cast<std::size_t>(parsed.rank - 1) + 13 * static_cast<std::size_t>(parsed.suitIndex);
    if (index >= modelCards.size() || !modelCards[index]) {
        if (error) *error = "no such card in \"" + std::string(line) + "\"";
        return false;
    }
    d.card = modelCards[index];
    d.name = std::move(parsed.name);
    d.position = parsed.position;
    d.rotation = parsed.rotation;
    d.scale = parsed.scale;
    return true;
}

std::vector<KVTWinningAnimationCardDestination> KVTWinningAnimationModel3DParser::ParseModel(
    std::string_view modelText, KVTDeck* deck) {
    std::vector<KVTWinningAnimationCardDestination> out;
    std::vector<KVTCard*> model;
    if (deck) model = deck->GetModelDeck();
    // A null deck leaves the list empty and so ends here too.
    if (model.size() < 52 || std::count(model.begin(), model.end(), nullptr) > 0) {
        KVTLogger::LogErrorFormat(
            "A full deck of cards was not generated for winning animation: {0}",
            std::string(modelText));
        return out;
    }
    for (std::string_view line : Lines(modelText)) {
        KVTWinningAnimationCardDestination d;
        std::string error;
        if (!ParseLine(line, d, model, &error)) {
            KVTLogger::LogErrorFormat("Error parsing Model3D: {0}", error);
            // The first bad line, even a blank one, ends the parse, and the places read before it
            // are still returned.
            return out;
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace KVT::Common
