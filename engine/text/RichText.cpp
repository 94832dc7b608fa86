/*
 * Turns marked-up text into a flat list of items (characters, line breaks, sprites), each pointing
 * at an entry in a list of styles. Parse walks the text once; ParseTag and ParseClosingTag change
 * current_ and mark it dirty, and Emit stores a new style only when an item follows. Depth
 * counters and stacks remember what is open, so nested tags of one kind unwind step by step. A tag
 * that is not understood is refused before any of this state changes, and its characters then come
 * out as plain text.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"

namespace Engine::Text {

namespace {

// A tag longer than this is text (keeps a stray '<' from scanning far).
constexpr std::size_t kMaxTagLength = 256;
// A tag with one pair more is refused as a whole.
constexpr std::size_t kMaxAttributes = 4;

// ASCII only and independent of the locale, so the bytes of a multi-byte UTF-8 character never
// count as part of a tag name.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}
// The digit's value, or -1 for anything else, which ParseColorText takes as a refusal.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Attribute {
    std::string_view key;
    std::string_view value;
    // Tells <sprite="3">, an asset called 3, from <sprite=3>, a position.
    bool quoted = false;
};

// The parts of a tag body: name, an optional "=value" right after it and up
// to kMaxAttributes "key=value" pairs. False when the body does not follow
// that shape.
struct TagParts {
    // The views here and in the attributes point into the tag body, so they live no longer than
    // the text being parsed.
    std::string_view name;
    bool hasValue = false;
    Attribute value;
    std::array<Attribute, kMaxAttributes> attributes;
    std::size_t attributeCount = 0;
};

// Reads one value at pos and leaves pos just past it. Quotes of either kind let a value hold
// spaces or be empty; without them it must have at least one character and stops at a space or a
// quote. Something like a"b is refused by the last check, since a quote is not a valid end.
bool ReadValue(std::string_view body, std::size_t& pos, Attribute& out) {
    if (pos >= body.size()) return false;
    const char quote = body[pos];
    if (quote == '"' || quote == '\'') {
        const std::size_t end = body.find(quote, pos + 1);
        if (end == std::string_view::npos) return false;
        out.value = body.substr(pos + 1, end - pos - 1);
        out.quoted = true;
        pos = end + 1;
    } else {
        const std::size_t start = pos;
        while (pos < body.size() && !IsSpace(body[pos]) && body[pos] != '"' && body[pos] != '\'')
            ++pos;
        if (pos == start) return false;
        out.value = body.substr(start, pos - start);
        out.quoted = false;
    }
    // A value ends at a space or at the end of the tag.
    return pos >= body.size() || IsSpace(body[pos]);
}

// For sprite name="star" color=#f00 the name is sprite, there is no direct value and two
// attributes follow. Spaces at the end are accepted, but none may stand around an equals sign:
// "color =red" fails because the text after the space does not begin with a letter.
bool SplitTag(std::string_view body, TagParts& parts) {
    std::size_t pos = 0;
    while (pos < body.size() && IsLetter(body[pos])) ++pos;
    if (pos == 0) return false;
    parts.name = body.substr(0, pos);
    if (pos < body.size() && body[pos] == '=') {
        ++pos;
        parts.hasValue = true;
        if (!ReadValue(body, pos, parts.value)) return false;
    }
    while (pos < body.size()) {
        if (!IsSpace(body[pos])) return false;
        while (pos < body.size() && IsSpace(body[pos])) ++pos;
        if (pos == body.size()) break;
        const std::size_t start = pos;
        while (pos < body.size() && IsLetter(body[pos])) ++pos;
        if (pos == start || pos >= body.size() || body[pos] != '=') return false;
        // Checked before the slot is taken, so the fixed array cannot overflow.
        if (parts.attributeCount == kMaxAttributes) return false;
        Attribute& a = parts.attributes[parts.attributeCount++];
        a.key = body.substr(start, pos - start);
        ++pos;
        if (!ReadValue(body, pos, a)) return false;
    }
    return true;
}

// The whole text must be a number, so 12abc fails. Signs are refused up front, which rules out
// negative sizes; zero passes. from_chars also reads words such as inf and nan, hence the isfinite
// test.
bool ParseNumber(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole text again, and a number too large for an int fails through ec.
bool ParseIndex(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

// Ignores case, and sets rest only on a match: "50%" with "%" gives "50".
bool EndsWith(std::string_view text, std::string_view suffix, std::string_view& rest) {
    if (text.size() < suffix.size() ||
        !EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix))
        return false;
    rest = text.substr(0, text.size() - suffix.size());
    return true;
}

}  // namespace

// Leaves out untouched when it returns false. Text that starts with # is judged as hex alone and
// does not go on to the names.
bool ParseColorText(std::string_view text, Color32& out) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        const std::size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        std::array<int, 8> digits{};
        for (std::size_t i = 0; i < n; ++i)
            if ((digits[i] = HexValue(hex[i])) < 0) return false;
        const bool shortForm = n <= 4;
        const auto channel = [&](std::size_t c) {
            // A short digit stands for itself twice, and 17 is 0x11: #f80 gives 15 * 17 = 255, 8 *
            // 17 = 136 and 0, with alpha 255. The long form joins pairs, so #ff8000 gives 255,
            // 128, 0.
            return static_cast<std::uint8_t>(shortForm ? digits[c] * 17
                                                       : digits[2 * c] * 16 + digits[2 * c + 1]);
        };
        const bool hasAlpha = n == 4 || n == 8;
        out = Color32(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 255);
        return true;
    }
    struct Named {
        std::string_view name;
        Color32 colour;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0}},       {"blue", {0, 0, 255}},      {"green", {0, 255, 0}},
        {"orange", {255, 128, 0}},  {"purple", {160, 32, 240}}, {"red", {255, 0, 0}},
        {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
    };
    for (const Named& n : kNames) {
        if (EqualsIgnoreCase(text, n.name)) {
            out = n.colour;
            return true;
        }
    }
    return false;
}

// Starts from scratch each time, so one object can be used again. With tags false every < is an
// ordinary character.
void RichText::Parse(std::string_view text, bool tags) {
    items_.clear();
    styles_.clear();
    sprites_.clear();
    links_.clear();
    colorStack_.clear();
    sizeStack_.clear();
    linkStack_.clear();
    current_ = RichTextStyle{};
    boldDepth_ = italicDepth_ = underlineDepth_ = 0;
    // Style 0 is the plain one; Emit counts on the list never being empty.
    styles_.push_back(current_);
    styleDirty_ = false;

    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (tags && c == '<') {
            // One character more than the longest body, to leave room for the closing >.
            const std::string_view rest = text.substr(pos + 1, kMaxTagLength + 1);
            const std::size_t close = rest.find_first_of("<>");
            // A second < before any > means the first was text. As the search knows nothing of
            // quotes, a > inside a quoted value ends the tag too.
            if (close != std::string_view::npos && rest[close] == '>' &&
                ParseTag(rest.substr(0, close))) {
                // Skips the body and both brackets. A refused tag falls through instead: its < is
                // emitted and reading goes on from the next character.
                pos += close + 2;
                continue;
            }
        }
        if (c == '\n' || c == '\r') {
            // "\r\n" is one break.
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
            ++pos;
            Emit(RichTextItemKind::LineBreak, U'\n', -1);
            continue;
        }
        // The loop ends only because DecodeUtf8 moves pos past what it read.
        Emit(RichTextItemKind::Character, DecodeUtf8(text, pos), -1);
    }
}

// Tags with no item between them cost at most one style, and <b></b> before a character costs
// none, since the result equals the last entry. Only that entry is compared, so a<b>b</b>c stores
// three: plain, bold, plain.
void RichText::Emit(RichTextItemKind kind, char32_t codepoint, int sprite) {
    if (styleDirty_) {
        if (!(current_ == styles_.back())) styles_.push_back(current_);
        styleDirty_ = false;
    }
    items_.push_back({kind, codepoint, static_cast<std::uint32_t>(styles_.size() - 1), sprite});
}

// Each kind closes on its own, whatever the order: after <b><i></b> italic stays on. A known
// closing tag with nothing open is still swallowed and changes nothing.
bool RichText::ParseClosingTag(std::string_view name) {
    if (EqualsIgnoreCase(name, "b")) {
        if (boldDepth_ > 0) --boldDepth_;
        current_.bold = boldDepth_ > 0;
    } else if (EqualsIgnoreCase(name, "i")) {
        if (italicDepth_ > 0) --italicDepth_;
        current_.italic = italicDepth_ > 0;
    } else if (EqualsIgnoreCase(name, "u")) {
        if (underlineDepth_ > 0) --underlineDepth_;
        current_.underline = underlineDepth_ > 0;
    } else if (EqualsIgnoreCase(name, "color")) {
        if (!colorStack_.empty()) colorStack_.pop_back();
        // This stack holds the open colours themselves, so after the pop its top is the enclosing
        // one; when it is empty the text has no colour of its own.
        current_.hasColor = !colorStack_.empty();
        current_.color = current_.hasColor ? colorStack_.back() : Color32();
    } else if (EqualsIgnoreCase(name, "size")) {
        if (!sizeStack_.empty()) {
            // Here the stack holds the state from before each tag, so it is read first and popped
            // after.
            current_.absoluteSize = sizeStack_.back().absoluteSize;
            current_.scale = sizeStack_.back().scale;
            sizeStack_.pop_back();
        }
    } else if (EqualsIgnoreCase(name, "link")) {
        if (!linkStack_.empty()) linkStack_.pop_back();
        current_.link = linkStack_.empty() ? -1 : linkStack_.back();
    } else {
        return false;
    }
    styleDirty_ = true;
    return true;
}

// Returns true when the tag was taken and must not be shown. Every refusal comes before a change
// to the members, because the caller then prints the tag as text.
bool RichText::ParseTag(std::string_view body) {
    if (!body.empty() && body.front() == '/') {
        const std::string_view name = body.substr(1);
        for (char c : name)
            if (!IsLetter(c)) return false;
        return !name.empty() && ParseClosingTag(name);
    }
    TagParts tag;
    if (!SplitTag(body, tag)) return false;
    // A tag with parts it does not use is refused, so <b x=1> stays visible.
    const bool bare = !tag.hasValue && tag.attributeCount == 0;
    const bool valueOnly = tag.hasValue && tag.attributeCount == 0;

    if (EqualsIgnoreCase(tag.name, "b") && bare) {
        ++boldDepth_;
        current_.bold = true;
    } else if (EqualsIgnoreCase(tag.name, "i") && bare) {
        ++italicDepth_;
        current_.italic = true;
    } else if (EqualsIgnoreCase(tag.name, "u") && bare) {
        ++underlineDepth_;
        current_.underline = true;
    } else if (EqualsIgnoreCase(tag.name, "color") && valueOnly) {
        Color32 colour;
        if (!ParseColorText(tag.value.value, colour)) return false;
        colorStack_.push_back(colour);
        current_.hasColor = true;
        current_.color = colour;
    } else if (EqualsIgnoreCase(tag.name, "size") && valueOnly) {
        std::string_view number;
        float v = 0;
        const SizeState before{current_.absoluteSize, current_.scale};
        if (EndsWith(tag.value.value, "%", number)) {
            if (!ParseNumber(number, v)) return false;
            // Relative sizes multiply: 200% and then 50% inside it give 1 * 2 * 0.5 = 1, and
            // closing the inner one returns to 2.
            current_.scale *= v / 100.0f;
        } else if (EndsWith(tag.value.value, "em", number)) {
            if (!ParseNumber(number, v)) return false;
            current_.scale *= v;
        } else {
            if (!EndsWith(tag.value.value, "px", number)) number = tag.value.value;
            if (!ParseNumber(number, v)) return false;
            // A size in pixels drops the scale gathered so far, while a relative size inside it
            // applies to it: 40 and then 50% leave absoluteSize 40 with scale 0.5.
            current_.absoluteSize = v;
            current_.scale = 1;
        }
        sizeStack_.push_back(before);
    } else if (EqualsIgnoreCase(tag.name, "link") && valueOnly) {
        // The index is taken before the push, so it is that of the new link. Each tag gets its own
        // entry, even for a repeated target, and an inner link hides the outer until it closes.
        linkStack_.push_back(static_cast<int>(links_.size()));
        links_.push_back(tag.value.value);
        current_.link = linkStack_.back();
    } else if (EqualsIgnoreCase(tag.name, "sprite")) {
        RichTextSprite sprite;
        bool found = false;
        if (tag.hasValue) {
            // <sprite=N> is a position in the label's own asset; otherwise the value names an
            // asset.
            if (!tag.value.quoted && ParseIndex(tag.value.value, sprite.index))
                found = true;
            else
                sprite.asset = tag.value.value;
        }
        for (std::size_t i = 0; i < tag.attributeCount; ++i) {
            const Attribute& a = tag.attributes[i];
            if (EqualsIgnoreCase(a.key, "name") && !a.value.empty()) {
                sprite.name = a.value;
                found = true;
            } else if (EqualsIgnoreCase(a.key, "index")) {
                if (!ParseIndex(a.value, sprite.index)) return false;
                found = true;
            } else if (EqualsIgnoreCase(a.key, "color")) {
                if (!ParseColorText(a.value, sprite.color)) return false;
                sprite.hasColor = true;
            } else {
                return false;
            }
        }
        // An asset alone picks no sprite: a name or an index is needed too.
        if (!found) return false;
        sprites_.push_back(sprite);
        // The sprite is an item in itself and takes the current style. It leaves current_ alone,
        // so it returns without marking the style dirty.
        Emit(RichTextItemKind::Sprite, 0, static_cast<int>(sprites_.size() - 1));
        return true;
    } else {
        return false;
    }
    styleDirty_ = true;
    return true;
}

}  // namespace Engine::Text
