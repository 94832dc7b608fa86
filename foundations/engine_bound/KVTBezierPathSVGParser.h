#pragma once
// Builds a Bezier path from the path data of an SVG text: the first path of
// the root svg element, flipped into the engine's upward y axis and scaled.
// The commands M, L, H, V, C, S, Q, T and Z are understood, upper case
// absolute and lower case relative; any other command letter is skipped with
// the coordinates that follow it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/engine_bound/KVTBezierPath.h"

namespace KVT::Common {

class KVTBezierPathSVGParser {
public:
    KVTBezierPathSVGParser() = delete;

    // None when the text is no SVG document with such a path (logged as
    // "Error parsing SVG Path: {0}").
    static std::optional<KVTBezierPath> CreateBezierPathFromTextAsset(std::string_view svgText,
                                                                      float scaleFactor);
    // Unreadable numbers read as 0, and so do numbers missing at the end.
    static KVTBezierPath CreateBezierPathFromPathPoints(const std::vector<std::string>& pathPoints,
                                                        float scaleFactor);
    // The tokens of path data: runs of the letters A to z and numbers (an
    // optional minus, digits, an optional point and more digits); every other
    // character only separates tokens.
    static std::vector<std::string> TokenizePathData(std::string_view pathData);

private:
    static std::optional<std::vector<std::string>> ParsePathPoints(std::string_view svgText);
};

}  // namespace KVT::Common
