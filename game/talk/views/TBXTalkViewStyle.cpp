/*
 * Reads the talk views' style from JSON text over a struct that already holds the defaults.
 * FromJson passes each known field to the Read overload that fits the member's type: number, pair
 * or colour. One bad value refuses the whole style, so a caller gets a complete one or none.
 */
#include "game/talk/views/TBXTalkViewStyle.h"

#include <nlohmann/json.hpp>

namespace TBX::Emotes {

namespace {

using nlohmann::json;

// Each reader leaves `out` alone when the field is missing and answers
// false when it has the wrong shape.
bool Read(const json& j, float& out) {
    // A null value is not a number and is refused, unlike a missing field; whole numbers are
    // accepted.
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
bool Read(const json& j, Engine::Vector2& out) {
    // Everything is checked before the assignment, so a bad pair such as [0.34, "x"] never leaves
    // the output half written.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}
bool Read(const json& j, Engine::Color& out) {
    // Alpha is required: [1, 1, 1] is refused.
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

}  // namespace

std::optional<TBXTalkViewStyle> TBXTalkViewStyle::FromJson(std::string_view text,
                                                           std::string_view file,
                                                           std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // check below just as a top-level array does.
    const json doc = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string(file) + ": " + why;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    TBXTalkViewStyle s;
    bool ok = true;
    std::string bad;
    auto field = [&](const char* name, auto& out) {
        // After the first failure later fields are skipped, so the error names the first bad one
        // in the order below. Keys not listed there are ignored.
        if (!ok || !doc.contains(name)) return;
        if (!Read(doc.at(name), out)) {
            ok = false;
            bad = name;
        }
    };
    field("bubbleSize", s.bubbleSize);
    field("emoteBubbleSize", s.emoteBubbleSize);
    field("replyBubbleSize", s.replyBubbleSize);
    field("tailSize", s.tailSize);
    field("fontSize", s.fontSize);
    field("bubbleColour", s.bubbleColour);
    field("textColour", s.textColour);
    field("wheelRadius", s.wheelRadius);
    field("wheelStartAngle", s.wheelStartAngle);
    field("wheelEndAngle", s.wheelEndAngle);
    field("buttonSize", s.buttonSize);
    field("textButtonSize", s.textButtonSize);
    field("textButtonDistance", s.textButtonDistance);
    field("buttonColour", s.buttonColour);
    field("pageButtonColour", s.pageButtonColour);
    field("textButtonColour", s.textButtonColour);
    field("textButtonTextColour", s.textButtonTextColour);
    field("backdropColour", s.backdropColour);
    // For example, a text value for fontSize in a file passed as "a.json" gives "a.json: /fontSize
    // has the wrong type".
    if (!ok) return fail("/" + bad + " has the wrong type");
    return s;
}

}  // namespace TBX::Emotes
