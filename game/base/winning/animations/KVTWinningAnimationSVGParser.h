#pragma once
// Reads the card places of a figure drawn in an SVG document: every image
// element (SVG namespace) whose XLink href names a card image becomes that
// card's place. An image 43 x 64 units large is one card at the table's card
// size. The drawing's y axis points down and the figure's up, so every
// transform is taken in mirrored form. Numbers are read in the C locale.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace pugi {
class xml_document;
}

namespace KVT::Common {

class KVTWinningAnimationSVGParser {
public:
    static constexpr float SVG_CARD_WIDTH = 43.0f;
    static constexpr float SVG_CARD_HEIGHT = 64.0f;
    struct SVGImageElement {
        Engine::Matrix4x4 transform;
        float width = 0.0f, height = 0.0f, x = 0.0f, y = 0.0f;
        std::string href, id;
        float skewFactor = 0.0f;
    };

    KVTWinningAnimationSVGParser() = delete;

    // The places in document order; on an error (logged "Error parsing SVG:
    // {0}") the places read before it.
    static std::vector<KVTWinningAnimationCardDestination> ParseShape(std::string_view svgText,
                                                                      KVTDeck* deck,
                                                                      Engine::Rect cardRect,
                                                                      bool usesLegacyParser);
    static std::vector<SVGImageElement> ParseImageElements(const pugi::xml_document& document,
                                                           bool usesLegacyParser);
    // Every function call name(arguments), left to right; unknown names and
    // matrix() with other than six numbers are skipped.
    static Engine::Matrix4x4 ParseTransform(std::string_view text);
    // Every -?digits(.digits)? in the text.
    static std::vector<float> ExtractNumbers(std::string_view text);
    // The legacy form: only matrix(a b c d e f), pieces split at runs of
    // spaces and the characters [ ( ) , ]; anything else is the identity.
    static Engine::Matrix4x4 ConvertTransformFunctionToMatrix(std::string_view text);
    static void CalculateFinalCardTransform(const SVGImageElement& element,
                                            KVTWinningAnimationCardDestination& destination,
                                            Engine::Rect cardRect);
    static void CalculateFinalCardTransformForLegacySVG(
        const SVGImageElement& element, KVTWinningAnimationCardDestination& destination,
        Engine::Rect cardRect);
    // False (with the reason) when the href names no card.
    static bool FindCardMatchingRankAndSuit(const SVGImageElement& element,
                                            KVTWinningAnimationCardDestination& destination,
                                            const std::vector<KVTCard*>& modelCards,
                                            std::string* error);
    // The legacy scale of the drawing's first image; zero without one.
    static Engine::Vector3 ParseCardSize(std::string_view svgText, Engine::Rect cardRect);
    // A whole decimal number in the C locale; 0 for anything else ("12px").
    static float ParseNumber(std::string_view text);
};

}  // namespace KVT::Common
