/*
 * Turns the table's layout JSON into a RummyPlayfieldParameters. Loading a path reads the whole
 * text and hands it to FromJson, which walks the top-level keys and sends each value to the reader
 * for its shape: lerped, plain number, scoring object, emote position list, flag or path. The
 * first bad value ends the load with an empty result, so a half-filled object never reaches the
 * caller. The field lists come from the header's X-macros, so a field added to a list there is
 * both declared and read here under the same name.
 */
#include "game/table/RummyPlayfieldParameters.h"

#include <cmath>

#include "foundations/json/KVTJson.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::Table {

namespace {

using Json = KVT::Common::KVTJsonValue;

// Returns false in every case, so a bool reader can report and leave in one expression, as in
// "return Fail(...)" or "check || Fail(...)". A null error only drops the text; the load still
// fails.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The key serves only the error messages. On failure the output may already hold some pairs, which
// is harmless because the callers then give up the whole object.
bool ReadLerped(const Json& value, KVTAspectRatioLerpedValue& out, const std::string& key,
                std::string* error) {
    if (value.is_number()) {
        // A bare number becomes one pair at ratio 1: 0.25 is stored as {1.0, 0.25}. The finite
        // test is made on the converted float, since a valid JSON number such as 1e39 lies beyond
        // float's range.
        out.entries = {{1.0f, value.get<float>()}};
        return std::isfinite(out.entries[0].value) || Fail(error, key + ": not a finite number");
    }
    if (!value.is_array() || value.empty())
        return Fail(error, key + ": expected a number or a list of [ratio, value] pairs");
    out.entries.clear();
    for (const Json& pair : value) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
            return Fail(error, key + ": each entry must be [ratio, value]");
        const float ratio = pair[0].get<float>();
        const float v = pair[1].get<float>();
        // Written as a negated comparison so that a NaN ratio is refused along with zero and
        // negative ones. Accepted pairs stay in the order of the file.
        if (!(ratio > 0.0f) || !std::isfinite(ratio) || !std::isfinite(v))
            return Fail(error, key + ": ratio must be positive and values finite");
        out.entries.push_back({ratio, v});
    }
    return true;
}

bool ReadScoring(const Json& value, RummyScoringLayoutPlayfieldParameters& out,
                 std::string* error) {
    if (!value.is_object()) return Fail(error, "scoringParameters: expected an object");
    for (const auto& [key, field] : value.items()) {
        // A "comment" entry is let through with a value of any type.
        bool known = key == "comment";
#define RUMMY_READ_SCORING(name)                                                           \
    if (key == #name) {                                                                    \
        known = true;                                                                      \
        if (!ReadLerped(field, out.name, "scoringParameters." + key, error)) return false; \
    }
        // Expands to one comparison per listed field, with the field's own name as the JSON key.
        // The prefix in the message matters because names such as topHandYOffset exist in the
        // table's list too.
        RUMMY_SCORING_LERPED_FIELDS(RUMMY_READ_SCORING)
#undef RUMMY_READ_SCORING
        if (key == "handCardScale") {
            if (!field.is_number() || !std::isfinite(field.get<float>()))
                return Fail(error, "scoringParameters.handCardScale: expected a number");
            out.handCardScale = field.get<float>();
            known = true;
        }
        if (!known) return Fail(error, "unknown scoring parameter: " + key);
    }
    return true;
}

bool ReadEmoteTextBoxPositions(const Json& value, std::vector<RummyEmoteTextBoxPosition>& out,
                               std::string* error) {
    const std::string key = "emoteTextBoxPositions";
    // An empty list is valid here and leaves no positions, whereas an empty list of ratio pairs is
    // refused.
    if (!value.is_array()) return Fail(error, key + ": expected a list of positions");
    out.clear();
    for (const Json& entry : value) {
        // An entry is appended only once it has been read completely, so the current size is the
        // index of the one being read: the third reports as "emoteTextBoxPositions[2]".
        const std::string at = key + "[" + std::to_string(out.size()) + "]";
        // Both coordinates are required, unlike the other fields, which keep their defaults when
        // absent.
        if (!entry.is_object() || !entry.contains("xPos") || !entry.contains("yPos"))
            return Fail(error, at + ": expected an object with xPos and yPos");
        RummyEmoteTextBoxPosition position;
        for (const auto& [name, field] : entry.items()) {
            if (name == "xPos" || name == "yPos") {
                if (!ReadLerped(field, name == "xPos" ? position.xPos : position.yPos,
                                at + "." + name, error))
                    return false;
            } else if (name != "comment") {
                return Fail(error, at + ": unknown field " + name);
            }
        }
        out.push_back(std::move(position));
    }
    return true;
}

}  // namespace

std::optional<RummyPlayfieldParameters> RummyPlayfieldParameters::FromJson(std::string_view text,
                                                                           std::string* error) {
    std::optional<Json> doc = KVT::Common::ParseJsonSafely(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        Fail(error, "the table parameters must be a JSON object");
        return std::nullopt;
    }
    RummyPlayfieldParameters p;
    for (const auto& [key, value] : doc->items()) {
        bool known = false;
// These macros return from FromJson itself on a bad value, so they only work inside this loop. The
// fallback argument just matches the two-argument form of the plain list; the default is already
// in place from the member's initializer.
#define RUMMY_READ_LERPED(name)                                          \
    if (key == #name) {                                                  \
        known = true;                                                    \
        if (!ReadLerped(value, p.name, key, error)) return std::nullopt; \
    }
#define RUMMY_READ_PLAIN(name, fallback)                                \
    if (key == #name) {                                                 \
        known = true;                                                   \
        if (!value.is_number() || !std::isfinite(value.get<float>())) { \
            Fail(error, key + ": expected a number");                   \
            return std::nullopt;                                        \
        }                                                               \
        p.name = value.get<float>();                                    \
    }
        RUMMY_PLAYFIELD_LERPED_FIELDS(RUMMY_READ_LERPED)
        RUMMY_PLAYFIELD_PLAIN_FIELDS(RUMMY_READ_PLAIN)
#undef RUMMY_READ_LERPED
#undef RUMMY_READ_PLAIN
        if (key == "scoringParameters") {
            if (!ReadScoring(value, p.scoringParameters, error)) return std::nullopt;
            known = true;
        }
        if (key == "emoteTextBoxPositions") {
            if (!ReadEmoteTextBoxPositions(value, p.emoteTextBoxPositions, error))
                return std::nullopt;
            known = true;
        }
        // The two flags share one branch, and the conditional below picks the member to assign.
        // Numbers are refused, so 1 does not pass for true.
        if (key == "bottomHandCanExtendOffscreen" || key == "isLandscape") {
            if (!value.is_boolean()) {
                Fail(error, key + ": expected true or false");
                return std::nullopt;
            }
            (key == "isLandscape" ? p.isLandscape : p.bottomHandCanExtendOffscreen) =
                value.get<bool>();
            known = true;
        }
        // The last arm of the conditional below takes every key not named before it. A further key
        // added to this test needs its own arm, or its path would land in jokerSwapInHandVFX.
        if (key == "lastCardVFX" || key == "drawDiscardStackVFX" || key == "jokerSwapInHandVFX") {
            if (!value.is_string()) {
                Fail(error, key + ": expected a resource path");
                return std::nullopt;
            }
            (key == "lastCardVFX"           ? p.lastCardVFX
             : key == "drawDiscardStackVFX" ? p.drawDiscardStackVFX
                                            : p.jokerSwapInHandVFX) = value.get<std::string>();
            known = true;
        }
        // Has to come after all the branches, since each one marks the key it recognises. A
        // misspelt key such as "cardwidth" therefore fails the load instead of silently leaving
        // cardWidth at its default.
        if (!known && key != "comment") {
            Fail(error, "unknown table parameter: " + key);
            return std::nullopt;
        }
    }
    return p;
}

// Only a failed read names the path; errors in the content are passed on as FromJson words them.
std::optional<RummyPlayfieldParameters> RummyPlayfieldParameters::LoadFile(const std::string& path,
                                                                           std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    return FromJson(text, error);
}

}  // namespace Rummy::Table
