/*
 * Turns SVG text into card destinations, each with a card, a position, a rotation and a scale.
 * ParseShape checks the deck, loads the XML, collects the image elements in document order, places
 * each one by matrices and finds its card from the image link. SVG has y pointing down and the
 * game has it pointing up, so each transform is mirrored as it is read and the later products need
 * no further correction. The legacy and the current mode differ both in how the transform text is
 * read and in how the matrices are multiplied, so one flag must select both. Failures are logged,
 * and callers receive what was read up to then.
 */
#include "game/base/winning/animations/KVTWinningAnimationSVGParser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/KVTDeck.h"

namespace KVT::Common {

namespace {

using Engine::Matrix4x4;
using Engine::Vector3;

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kXLinkNamespace = "http://www.w3.org/1999/xlink";

// Fills only the plane part, with the translation in column 3. The remaining entries rely on a
// default matrix being the identity, as does the running product in ParseTransform.
Matrix4x4 Affine(float a, float b, float c, float d, float e, float f) {
    // x' = a x + c y + e, y' = b x + d y + f
    Matrix4x4 m;
    m.m[0][0] = a, m.m[0][1] = c, m.m[0][3] = e;
    m.m[1][0] = b, m.m[1][1] = d, m.m[1][3] = f;
    return m;
}
Matrix4x4 Translation(float x, float y) {
    return Affine(1, 0, 0, 1, x, y);
}
Matrix4x4 Scaling(float x, float y) {
    return Affine(x, 0, 0, y, 0, 0);
}
// Positive angles turn counterclockwise with y up: 90 degrees takes (1, 0) to (0, 1).
Matrix4x4 RotationZ(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return Affine(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0);
}
// The drawing's matrix(a b c d e f) seen with the y axis flipped.
Matrix4x4 MirroredMatrix(const float (&v)[6]) {
    // Mirroring before and after the matrix changes the sign of the entries that mix the axes and
    // of the vertical shift. With a shift of (3, 4) the drawing takes (1, 2) to (4, 6), and this
    // matrix takes (1, -2) to (4, -6).
    return Affine(v[0], -v[1], -v[2], v[3], v[4], -v[5]);
}

// The namespace URI that an element's or attribute's prefix stands for.
std::string NamespaceOf(const pugi::xml_node& node, std::string_view qualifiedName,
                        bool isAttribute) {
    const auto colon = qualifiedName.find(':');
    // A default xmlns applies to elements only, so an attribute without a prefix has no namespace.
    if (colon == std::string_view::npos && isAttribute) return {};
    const std::string attr = colon == std::string_view::npos
                                 ? std::string("xmlns")
                                 : "xmlns:" + std::string(qualifiedName.substr(0, colon));
    // The nearest declaration wins, as inner elements may bind a prefix anew. A prefix that is
    // declared nowhere gives an empty string, which matches neither of the namespaces above.
    for (pugi::xml_node n = node; n; n = n.parent())
        if (auto a = n.attribute(attr.c_str())) return a.value();
    return {};
}

std::string_view LocalName(std::string_view qualifiedName) {
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// With a null namespace only an attribute written without a prefix matches; otherwise the prefix
// may be any that stands for the given URI. The returned text belongs to the document and must be
// copied before that goes away. Null means the attribute is absent, as opposed to empty.
const char* AttributeValue(const pugi::xml_node& node, std::string_view local,
                           const char* namespaceUri) {
    for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string_view name = a.name();
        if (LocalName(name) != local) continue;
        if (namespaceUri ? NamespaceOf(node, name, true) == namespaceUri
                         : name.find(':') == std::string_view::npos)
            return a.value();
    }
    return nullptr;
}

// The length of a column is the scale along that axis, and its direction is where the axis points
// after the transform.
Vector3 ColumnOf(const Matrix4x4& m, int c) {
    return {m.m[0][c], m.m[1][c], m.m[2][c]};
}

Vector3 Normalised(Vector3 v) {
    const float len = v.Magnitude();
    // A column this short has no usable direction, and dividing by its length would give huge or
    // infinite values.
    return len < 1e-5f ? Vector3{0, 0, 0} : v * (1.0f / len);
}

// Walks the tree depth first, so images nested in groups are found too. The order of the output
// becomes the index of the destinations, on which the ordered wave scan and the alternating exits
// depend.
void CollectImages(const pugi::xml_node& node, bool legacy,
                   std::vector<KVTWinningAnimationSVGParser::SVGImageElement>& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (LocalName(name) == "image" && NamespaceOf(child, name, false) == kSvgNamespace) {
            using P = KVTWinningAnimationSVGParser;
            P::SVGImageElement e;
            auto number = [&](const char* n) {
                const char* v = AttributeValue(child, n, nullptr);
                // An absent attribute counts as 0, as does one that ParseNumber rejects.
                return v ? P::ParseNumber(v) : 0.0f;
            };
            e.width = number("width");
            e.height = number("height");
            e.x = number("x");
            e.y = number("y");
            const char* transform = AttributeValue(child, "transform", nullptr);
            e.transform = legacy ? P::ConvertTransformFunctionToMatrix(transform ? transform : "")
                                 : P::ParseTransform(transform ? transform : "");
            if (const char* id = AttributeValue(child, "id", nullptr)) e.id = id;
            // SVG 2 drawings write the plain href; older ones the XLink form,
            // which wins when both are given.
            const char* href = AttributeValue(child, "href", kXLinkNamespace);
            if (!href) href = AttributeValue(child, "href", nullptr);
            if (href) e.href = href;
            out.push_back(std::move(e));
        }
        CollectImages(child, legacy, out);
    }
}

}  // namespace

// Accepts the text only if all of it is one finite number, and gives 0 otherwise: " 12.5 " is
// 12.5, while "12px", "+5", "inf" and empty text are 0. Callers cannot tell such a failure from a
// real zero.
float KVTWinningAnimationSVGParser::ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0.0f;
    return value;
}

// Picks numbers out of text with any separators, or none where a minus sign starts the next
// number: "10,-20.5" gives 10 and -20.5, and "10-20" gives 10 and -20.
std::vector<float> KVTWinningAnimationSVGParser::ExtractNumbers(std::string_view text) {
    std::vector<float> out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A minus counts as a sign only directly before a digit; elsewhere it is skipped like a
        // separator.
        const bool minus = text[i] == '-' && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!minus && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i + (minus ? 1 : 0);
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        // The point is taken only when a digit follows, so "3." yields 3 and the scan goes on from
        // the point.
        if (j + 1 < text.size() && text[j] == '.' &&
            std::isdigit(static_cast<unsigned char>(text[j + 1]))) {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        out.push_back(ParseNumber(text.substr(i, j - i)));
        i = j;
    }
    return out;
}

// Reads a list of transform functions and multiplies them from left to right, so the rightmost
// acts on a point first: "translate(10) scale(2)" takes x = 3 to 16. Empty text leaves the
// identity. Signs are changed here for the upward y axis.
Engine::Matrix4x4 KVTWinningAnimationSVGParser::ParseTransform(std::string_view text) {
    Matrix4x4 m;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('(', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find(')', open);
        // Without a closing parenthesis the arguments have no known end, so reading stops and the
        // functions before this one stay in effect.
        if (close == std::string_view::npos) {
            KVTLogger::LogErrorFormat("Error parsing SVG transform: {0}", std::string(text));
            break;
        }
        // The function's name: the letters just before the parenthesis.
        std::size_t nameEnd = open;
        while (nameEnd > at && text[nameEnd - 1] == ' ') --nameEnd;
        std::size_t nameStart = nameEnd;
        // The search stops at the end of the previous function, so commas or spaces between
        // functions do not become part of the name.
        while (nameStart > at && std::isalpha(static_cast<unsigned char>(text[nameStart - 1])))
            --nameStart;
        const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
        const std::vector<float> v = ExtractNumbers(text.substr(open + 1, close - open - 1));
        at = close + 1;
        // Lets a function omit trailing arguments: "scale(2)" scales both axes by 2,
        // "translate(5)" moves along x only and "rotate(30)" turns about the origin.
        const auto arg = [&](std::size_t i, float otherwise) {
            return i < v.size() ? v[i] : otherwise;
        };
        if (name == "translate") {
            m = m * Translation(arg(0, 0), -arg(1, 0));
        } else if (name == "scale") {
            const float sx = arg(0, 1);
            m = m * Scaling(sx, arg(1, sx));
        } else if (name == "rotate") {
            const float cx = arg(1, 0), cy = arg(2, 0);
            // Moves the centre of rotation to the origin, turns, and moves it back. The angle is
            // negated because SVG angles run clockwise on the screen; the centre's y is negated
            // for the same axis change.
            m = m * Translation(cx, -cy) * RotationZ(-arg(0, 0)) * Translation(-cx, cy);
        } else if (name == "skewX") {
            const float t = std::tan(arg(0, 0) * std::numbers::pi_v<float> / 180.0f);
            // In the drawing x grows by t times y; with y negated the factor changes sign.
            m = m * Affine(1, 0, -t, 1, 0, 0);
        } else if (name == "skewY") {
            const float t = std::tan(arg(0, 0) * std::numbers::pi_v<float> / 180.0f);
            m = m * Affine(1, -t, 0, 1, 0, 0);
        } else if (name == "matrix" && v.size() == 6) {
            const float six[6]{v[0], v[1], v[2], v[3], v[4], v[5]};
            m = m * MirroredMatrix(six);
        } else {
            // Skipped: the rest of the list still applies.
            KVTLogger::LogErrorFormat("Error parsing SVG transform: {0}", std::string(text));
        }
    }
    return m;
}

// The legacy reading knows a single matrix function at the start of the text and gives the
// identity for anything else. Missing numbers count as 0 and pieces after the sixth number are
// ignored. "matrix(1 0 0 1 30 40)" becomes a move by (30, -40).
Engine::Matrix4x4 KVTWinningAnimationSVGParser::ConvertTransformFunctionToMatrix(
    std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    const auto separates = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '[' || c == '(' ||
               c == ')' || c == ',' || c == ']';
    };
    while (i < text.size()) {
        while (i < text.size() && separates(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !separates(text[j])) ++j;
        if (j > i) pieces.push_back(text.substr(i, j - i));
        i = j;
    }
    if (pieces.empty() || pieces[0] != "matrix") return Matrix4x4::Identity();
    float v[6]{};
    for (std::size_t k = 0; k < 6; ++k)
        v[k] = k + 1 < pieces.size() ? ParseNumber(pieces[k + 1]) : 0;
    return MirroredMatrix(v);
}

// Places the card by its centre, while SVG places an image by its top left corner. Read from right
// to left, the product shifts from centre to corner, scales the nominal card to the image, moves
// it to x and y and applies the element's transform. Without a transform, an image at (10, 20) of
// size 30 by 40 gets the position (25, -40).
void KVTWinningAnimationSVGParser::CalculateFinalCardTransform(
    const SVGImageElement& e, KVTWinningAnimationCardDestination& d, Engine::Rect cardRect) {
    const Matrix4x4 m = e.transform * Translation(e.x, -e.y) *
                        Scaling(e.width / SVG_CARD_WIDTH, e.height / SVG_CARD_HEIGHT) *
                        Translation(SVG_CARD_WIDTH / 2.0f, -SVG_CARD_HEIGHT / 2.0f);
    d.position = m.GetPosition();
    const Vector3 forward = Normalised(ColumnOf(m, 2)), up = Normalised(ColumnOf(m, 1));
    d.rotation = Engine::Quaternion::LookRotation(forward, up);
    // The smaller of the two axis scales serves both, so the card keeps its proportions and does
    // not outgrow the drawn image in either direction: 0.5 and 0.6 give 0.5.
    const float s = std::min(ColumnOf(m, 0).Magnitude(), ColumnOf(m, 1).Magnitude());
    // An empty card rectangle would divide by zero below, so 1 stands in for a missing side.
    const float w = cardRect.width > 0.0f ? cardRect.width : 1.0f;
    const float h = cardRect.height > 0.0f ? cardRect.height : 1.0f;
    d.scale = {SVG_CARD_WIDTH / w * s, SVG_CARD_HEIGHT / h * s, 1.0f};
}

// Differs from the method above in the order of the product: x and y are applied before the
// scaling and so are scaled too. An image at half the nominal width with x = 10 moves by 5. The
// axes also keep their separate scales, so a stretched image gives a stretched card.
void KVTWinningAnimationSVGParser::CalculateFinalCardTransformForLegacySVG(
    const SVGImageElement& e, KVTWinningAnimationCardDestination& d, Engine::Rect cardRect) {
    const Matrix4x4 m =
        e.transform * Scaling(e.width / SVG_CARD_WIDTH, e.height / SVG_CARD_HEIGHT) *
        Translation(e.x, -e.y) * Translation(SVG_CARD_WIDTH / 2.0f, -SVG_CARD_HEIGHT / 2.0f);
    d.position = m.GetPosition();
    d.rotation = Engine::Quaternion::LookRotation(ColumnOf(m, 2), ColumnOf(m, 1));
    const float w = cardRect.width > 0.0f ? cardRect.width : 1.0f;
    const float h = cardRect.height > 0.0f ? cardRect.height : 1.0f;
    d.scale = {SVG_CARD_WIDTH / w * ColumnOf(m, 0).Magnitude(),
               SVG_CARD_HEIGHT / h * ColumnOf(m, 1).Magnitude(), ColumnOf(m, 2).Magnitude()};
}

// Reads the card from the link: after "2x/l" come a rank of one or two digits and a suit letter.
// For "2x/l12h" the rank is 12 and the suit h, so the index is 11 + 13 * 3 = 50. On failure the
// destination stays untouched and the reason goes to error if that is not null.
bool KVTWinningAnimationSVGParser::FindCardMatchingRankAndSuit(
    const SVGImageElement& e, KVTWinningAnimationCardDestination& d,
    const std::vector<KVTCard*>& modelCards, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (e.href.empty()) return fail("'href' is null or empty");
    std::string lower = e.href;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The search ignores case, but positions found in the lowered copy are used on the original
    // text; lowering byte by byte keeps both the same length.
    const auto at = lower.find("2x/l");
    if (at == std::string::npos) return fail("no card image in '" + e.href + "'");
    std::size_t i = at + 4, j = i;
    while (j < e.href.size() && j < i + 2 && std::isdigit(static_cast<unsigned char>(e.href[j])))
        ++j;
    int rank = 0;
    std::from_chars(e.href.data() + i, e.href.data() + j, rank);
    // Also covers the case of no digits, where the rank is still 0.
    if (j == i || rank < 1 || rank > 13) return fail("unreadable rank in '" + e.href + "'");
    const char letter = j < e.href.size() ? e.href[j] : '\0';
    // The order of these letters is the order of the suits in the model deck, with 13 cards each
    // from rank 1 up. Changing either alone would give the wrong cards.
    const std::string_view suits = "sdch";
    const auto suit = suits.find(letter);
    if (letter == '\0' || suit == std::string_view::npos)
        return fail("bad suit letter in '" + e.href + "'");
    // After a single digit the suit letter must be followed directly by "@"; a rank of two digits
    // has no such condition.
    if (j - i == 1 && (j + 1 >= e.href.size() || e.href[j + 1] != '@'))
        return fail("bad suit letter in '" + e.href + "'");
    const std::size_t index = static_cast<std::size_t>(rank - 1) + 13 * suit;
    if (index >= modelCards.size()) return fail("no card for '" + e.href + "'");
    d.card = modelCards[index];
    d.name = e.href;
    return true;
}

std::vector<KVTWinningAnimationSVGParser::SVGImageElement>
KVTWinningAnimationSVGParser::ParseImageElements(const pugi::xml_document& document,
                                                 bool usesLegacyParser) {
    std::vector<SVGImageElement> out;
    CollectImages(document, usesLegacyParser, out);
    return out;
}

std::vector<KVTWinningAnimationCardDestination> KVTWinningAnimationSVGParser::ParseShape(
    std::string_view svgText, KVTDeck* deck, Engine::Rect cardRect, bool usesLegacyParser) {
    std::vector<KVTWinningAnimationCardDestination> out;
    std::vector<KVTCard*> model;
    if (deck) model = deck->GetModelDeck();
    // The index computed from a link needs all 52 cards, and a null entry would end up as a
    // destination without a card, so an incomplete deck gives an empty result before any XML is
    // read.
    if (model.size() < 52 || std::count(model.begin(), model.end(), nullptr) > 0) {
        KVTLogger::LogErrorFormat(
            "A full deck of cards was not generated and this should be fixed for winning "
            "animation: {0}",
            std::string(svgText));
        return out;
    }
    try {
        const auto document = KVTUtil::LoadDocumentFromXmlString(svgText);
        for (const SVGImageElement& e : ParseImageElements(*document, usesLegacyParser)) {
            KVTWinningAnimationCardDestination d;
            // Must be the same mode that ParseImageElements used, since each formula belongs with
            // its own reading of the transform.
            if (usesLegacyParser)
                CalculateFinalCardTransformForLegacySVG(e, d, cardRect);
            else
                CalculateFinalCardTransform(e, d, cardRect);
            std::string error;
            if (!FindCardMatchingRankAndSuit(e, d, model, &error)) {
                KVTLogger::LogErrorFormat("Error parsing SVG: {0}", error);
                // One unreadable link ends the whole reading, but the places before it are
                // returned, so a result that is not empty may still be incomplete.
                return out;
            }
            out.push_back(std::move(d));
        }
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Error parsing SVG: {0}", std::string(e.what()));
    }
    return out;
}

// Returns the scale of the first image relative to cardRect, not a size in drawing units. It takes
// the legacy path throughout and needs no deck, since the link is not examined. All zeros mean
// that there is no image or that loading threw an exception.
Engine::Vector3 KVTWinningAnimationSVGParser::ParseCardSize(std::string_view svgText,
                                                            Engine::Rect cardRect) {
    try {
        const auto document = KVTUtil::LoadDocumentFromXmlString(svgText);
        const auto images = ParseImageElements(*document, true);
        if (images.empty()) return {0, 0, 0};
        KVTWinningAnimationCardDestination d;
        CalculateFinalCardTransformForLegacySVG(images.front(), d, cardRect);
        return d.scale;
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Error parsing SVG: {0}", std::string(e.what()));
        return {0, 0, 0};
    }
}

}  // namespace KVT::Common
