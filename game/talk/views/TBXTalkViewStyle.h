#pragma once
// The look of the table's talk views, as data ("talk/talk_views.json"): the
// sizes and tints of the speech bubbles, the emote menu's wheel and its
// buttons. Sizes are in HUD canvas units per unit of the screen's shorter
// side, so the views keep their share of the screen on every layout.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace TBX::Emotes {

struct TBXTalkViewStyle {
    // --- Bubbles ---
    Engine::Vector2 bubbleSize{0.34f, 0.13f};
    Engine::Vector2 emoteBubbleSize{0.15f, 0.15f};
    // The reply invitation at the person's seat: about the seat's size, so
    // it fits beside the seat between the card buttons and the melds.
    Engine::Vector2 replyBubbleSize{0.095f, 0.095f};
    float tailSize = 0.035f;
    float fontSize = 0.035f;
    Engine::Color bubbleColour{1, 1, 1, 0.96f};
    Engine::Color textColour{0.1f, 0.1f, 0.12f, 1};
    // --- The emote menu: an arc around the person's seat, in degrees from
    // the x axis (counter-clockwise), from path position 0 to 1.
    float wheelRadius = 0.3f;
    float wheelStartAngle = 170.0f;
    float wheelEndAngle = 10.0f;
    float buttonSize = 0.11f;
    Engine::Vector2 textButtonSize{0.26f, 0.075f};
    // The text buttons' distance from the menu's centre.
    float textButtonDistance = 0.5f;
    Engine::Color buttonColour{1, 1, 1, 0.95f};
    Engine::Color pageButtonColour{0.95f, 0.75f, 0.2f, 1};
    Engine::Color textButtonColour{0.2f, 0.45f, 0.85f, 1};
    Engine::Color textButtonTextColour{1, 1, 1, 1};
    Engine::Color backdropColour{0, 0, 0, 0.25f};

    // A JSON object of the fields above (colours as [r, g, b, a], pairs as
    // [x, y]); a missing field keeps its default. None, with the file and
    // the field in `error`, when a value has the wrong type.
    static std::optional<TBXTalkViewStyle> FromJson(std::string_view text, std::string_view file,
                                                    std::string* error);
};

}  // namespace TBX::Emotes
