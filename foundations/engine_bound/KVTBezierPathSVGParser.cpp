/*
 * Turns SVG text into a chain of curves in three steps: the XML is searched for the path data, the
 * data is cut into tokens, and a builder walks the tokens and adds one curve per drawn segment.
 * The builder keeps a cursor, the command in force and the current point, all of which carry over
 * from one segment to the next. Failures in the XML step are logged and end in an empty optional,
 * while odd tokens are absorbed by the builder, which still returns a path.
 */
#include "foundations/engine_bound/KVTBezierPathSVGParser.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "foundations/engine_bound/KVTXmlNamespaces.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr std::string_view SVG_NAMESPACE = "http://www.w3.org/2000/svg";
// Matches no branch in Perform and is not among the commands in TakesCoordinates, so the numbers
// after it are skipped.
constexpr char UNKNOWN_COMMAND = '?';

bool IsCommandLetter(char c) {
    return c >= 'A' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Follows one command's coordinates through the tokens.
class PathBuilder {
public:
    PathBuilder(const std::vector<std::string>& tokens, float scale)
        : tokens_(tokens), scale_(scale) {}

    // Each pass handles one segment. A letter changes the command, while a number leaves it in
    // force, so "L 1 2 3 4" draws two lines. The finished path is moved out at the end, so a
    // builder serves for one call only.
    KVTBezierPath Build() {
        while (SkipEmpty()) {
            const std::size_t passStart = cursor_;
            const std::string& token = tokens_[cursor_];
            if (std::isalpha(static_cast<unsigned char>(token.front())) != 0) {
                relative_ = std::islower(static_cast<unsigned char>(token.front())) != 0;
                commandLetter_ = token.front();
                // A run of several letters names no command.
                command_ =
                    token.size() == 1
                        ? static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])))
                        : UNKNOWN_COMMAND;
                ++cursor_;
            } else if (!TakesCoordinates()) {
                // Coordinates that no command takes (before the first command,
                // after Z or after an unknown command) are skipped.
                ++cursor_;
                continue;
            }
            Perform();
            // Every pass moves on, so no text can stall the parse.
            if (cursor_ == passStart) ++cursor_;
        }
        return std::move(path_);
    }

private:
    bool TakesCoordinates() const {
        return command_ != 0 &&
               std::string_view("MLHVCSQT").find(command_) != std::string_view::npos;
    }

    // Moves past empty tokens; false when no token is left.
    bool SkipEmpty() {
        while (cursor_ < tokens_.size() && tokens_[cursor_].empty()) ++cursor_;
        return cursor_ < tokens_.size();
    }

    // A missing number reads as 0 (past the end the cursor stays; a letter in
    // its place is read, and so used up, as 0). A truncated path thus still
    // gives its segments, with one warning so a broken drawing can be found.
    float ReadNumber() {
        if (!SkipEmpty()) {
            WarnMissingNumber();
            return 0.0f;
        }
        // The cursor moves on before the token is examined, so an unreadable token is used up as
        // well.
        const std::string& token = tokens_[cursor_++];
        if (std::isalpha(static_cast<unsigned char>(token.front())) != 0) WarnMissingNumber();
        float value = 0.0f;
        const char* end = token.data() + token.size();
        const auto [ptr, ec] = std::from_chars(token.data(), end, value);
        // The whole token must parse: a number with trailing characters, or one out of range for a
        // float, counts as 0.
        if (ec != std::errc() || ptr != end) value = 0.0f;
        // Scaling happens here, on each number as read. Origins added later are already scaled and
        // must not be scaled again.
        return value * scale_;
    }

    void WarnMissingNumber() {
        if (warnedMissingNumber_) return;
        warnedMissingNumber_ = true;
        KVTLogger::LogWarningFormat("SVG path command {0} is missing a number; it reads as 0",
                                    std::string(1, commandLetter_));
    }

    // SVG's y grows downwards, the path's upwards.
    Vector2 ReadPoint(Vector2 origin) {
        // x and y are read in separate statements because each read moves the cursor. For a
        // relative point with origin (10, -5), numbers 3 and 4 and scale 1, the result is (13,
        // -9).
        const float x = ReadNumber() + (relative_ ? origin.x : 0.0f);
        const float y = (relative_ ? origin.y : 0.0f) - ReadNumber();
        return {x, y};
    }

    static Vector3 At(Vector2 p) { return {p.x, p.y, 0.0f}; }

    void Line(Vector2 to) {
        path_.AddBezierCurve(KVTBezierCurve(At(current_), At(to)));
        current_ = to;
    }

    // Draws one segment with the command in force. The origin is fixed first, so all relative
    // points of a curve count from the segment's start and not from each other. The previous
    // command is saved before it is overwritten, because S and T need it.
    void Perform() {
        const Vector2 origin = current_;
        const char previous = previousCommand_;
        previousCommand_ = command_;
        if (command_ == 'M') {
            current_ = ReadPoint(origin);
            path_.SetStartPoint(current_);
            // Further pairs after a move are lines, so "M 1 2 3 4" moves once and then draws a
            // line. relative_ is kept, which makes those lines relative after a lower case m.
            command_ = 'L';
        } else if (command_ == 'L') {
            Line(ReadPoint(origin));
        } else if (command_ == 'H') {
            const float x = ReadNumber() + (relative_ ? origin.x : 0.0f);
            Line({x, origin.y});
        } else if (command_ == 'V') {
            const float y = (relative_ ? origin.y : 0.0f) - ReadNumber();
            Line({origin.x, y});
        } else if (command_ == 'C' || command_ == 'S') {
            Vector2 controlOne = origin;
            if (command_ == 'C') {
                controlOne = ReadPoint(origin);
            } else if (previous == 'C' || previous == 'S') {
                // Mirrors the last control point through the current point for a smooth join:
                // origin (4, 0) and last control (3, 2) give (5, -2). After any command but C or S
                // the control stays at the origin.
                controlOne = origin * 2.0f - lastControl_;
            }
            const Vector2 controlTwo = ReadPoint(origin);
            const Vector2 end = ReadPoint(origin);
            path_.AddBezierCurve(
                KVTBezierCurve(At(origin), At(controlOne), At(controlTwo), At(end)));
            lastControl_ = controlTwo;
            current_ = end;
        } else if (command_ == 'Q' || command_ == 'T') {
            Vector2 control = origin;
            if (command_ == 'Q') {
                control = ReadPoint(origin);
            } else if (previous == 'Q' || previous == 'T') {
                // The same mirroring, but only after Q or T. lastControl_ is shared with the cubic
                // commands, so the check on the previous command keeps a cubic's control point out
                // of a quadratic.
                control = origin * 2.0f - lastControl_;
            }
            const Vector2 end = ReadPoint(origin);
            path_.AddBezierCurve(KVTBezierCurve(At(origin), At(control), At(end)));
            // T stores its derived control point too, so a run of T commands keeps mirroring from
            // one curve to the next.
            lastControl_ = control;
            current_ = end;
        } else if (command_ == 'Z') {
            // Line also moves the current point back to the start, so a relative command after Z
            // counts from there.
            Line(path_.startPoint());
        }
    }

    // Held by reference: the token list must outlive the builder.
    const std::vector<std::string>& tokens_;
    const float scale_;
    std::size_t cursor_ = 0;
    Vector2 current_;
    char command_ = 0;  // upper case; 0 before the first command
    char previousCommand_ = 0;
    bool relative_ = false;
    char commandLetter_ = '?';  // as written, for the warning
    bool warnedMissingNumber_ = false;
    // In path coordinates, already scaled and flipped, so it can be combined directly with
    // current_.
    Vector2 lastControl_;
    KVTBezierPath path_;
};

}  // namespace

// Cuts the data without needing separators: "M10-5.5,3" gives "M", "10", "-5.5" and "3", since a
// minus ends the number before it. A minus counts only when a digit follows directly.
std::vector<std::string> KVTBezierPathSVGParser::TokenizePathData(std::string_view data) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < data.size()) {
        const std::size_t start = i;
        if (IsCommandLetter(data[i])) {
            while (i < data.size() && IsCommandLetter(data[i])) ++i;
        } else if (IsDigit(data[i]) ||
                   (data[i] == '-' && i + 1 < data.size() && IsDigit(data[i + 1]))) {
            if (data[i] == '-') ++i;
            while (i < data.size() && IsDigit(data[i])) ++i;
            if (i < data.size() && data[i] == '.') ++i;
            while (i < data.size() && IsDigit(data[i])) ++i;
        } else {
            ++i;
            continue;
        }
        tokens.emplace_back(data.substr(start, i - start));
    }
    return tokens;
}

std::optional<std::vector<std::string>> KVTBezierPathSVGParser::ParsePathPoints(
    std::string_view svgText) {
    // The checks below throw into this function's own handler, so each failure takes the same way
    // out: one log entry and no value.
    try {
        const auto document = KVTUtil::LoadDocumentFromXmlString(svgText);
        const pugi::xml_node root = document->document_element();
        if (!Detail::IsElement(root, SVG_NAMESPACE, "svg")) {
            throw std::runtime_error("the root element is not an SVG svg element");
        }
        const pugi::xml_node path = Detail::FirstChildElement(root, SVG_NAMESPACE, "path");
        if (!path) throw std::runtime_error("the svg element has no path element");
        const pugi::xml_attribute d = path.attribute("d");
        if (!d) throw std::runtime_error("the path element has no d attribute");
        // The tokens are copies, so they outlast the document that owns the attribute text. An
        // empty d attribute gives an empty list, which is not a failure and leads to a path
        // without curves.
        return TokenizePathData(d.value());
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Error parsing SVG Path: {0}", e.what());
        return std::nullopt;
    }
}

std::optional<KVTBezierPath> KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(
    std::string_view svgText, float scaleFactor) {
    const std::optional<std::vector<std::string>> tokens = ParsePathPoints(svgText);
    if (!tokens) return std::nullopt;
    return CreateBezierPathFromPathPoints(*tokens, scaleFactor);
}

KVTBezierPath KVTBezierPathSVGParser::CreateBezierPathFromPathPoints(
    const std::vector<std::string>& pathPoints, float scaleFactor) {
    return PathBuilder(pathPoints, scaleFactor).Build();
}

}  // namespace KVT::Common
