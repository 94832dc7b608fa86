/*
 * Turns the text of a deal document into a parser result, or null when it cannot be used. ParseXml
 * trims and bounds the text, lets pugixml build a tree and checks its depth; FindStart then picks
 * the element that decides which of the two readers walks it. Both readers fill the same result
 * object, and ForEachElement catches errors node by node so that the remaining nodes are still
 * read. The depth check has to precede FindStart and the readers, because they recurse. Text is
 * passed around as views into the tree, which must therefore outlive the reading.
 */
#include "events/winningdeals/KVTWinDealParser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

#include "foundations/logging/KVTLogger.h"

namespace KVT::WinningDeals {

using Common::KVTLogger;
using Common::KVTWinDealLeaderboard;
using Common::KVTWinDealLeaderboardEntry;

namespace {

// Returns a view into the caller's text, not a copy. For two spaces, "ab" and one space, first is
// 2 and the last kept position is 3, giving a length of 2; blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string_view TextOf(const pugi::xml_node& node) {
    return Trim(node.text().get());
}

// The whole text must be one integer that fits 32 bits: "12" gives 12, while an empty text, "12a",
// "+5" and "3000000000" all throw. Callers catch this and decide what a bad number costs.
std::int32_t IntOf(const pugi::xml_node& node) {
    const std::string_view text = TextOf(node);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not an integer: \"" + std::string(text) + "\"");
    return value;
}

bool Named(const pugi::xml_node& node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

// An element holding only text (a value), as against one holding elements.
bool IsLeaf(const pugi::xml_node& node) {
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element) return false;
    // An element without children also counts as a value, with empty text.
    return true;
}

void LogNodeError(const std::exception& e) {
    KVTLogger::LogError(std::string("Winning deal document: ") + e.what());
}

// Reads each child element; a node that fails is logged and the next one read.
template <typename ReadOne>
void ForEachElement(const pugi::xml_node& node, ReadOne readOne) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        try {
            readOne(child);
        } catch (const std::exception& e) {
            // Since the readers call this again for nested elements, an error is caught at the
            // innermost level and costs that one node, not the branch around it.
            LogNodeError(e);
        }
    }
}

// The property-list form: keys, values and leaderboard arrays in document order.
class PropertyListReader {
public:
    explicit PropertyListReader(KVTWinDealParserResult& result) : result_(result) {}

    void Read(const pugi::xml_node& node) {
        ForEachElement(node, [this](const pugi::xml_node& child) { ReadNode(child); });
    }

private:
    void ReadNode(const pugi::xml_node& node) {
        if (Named(node, "key")) {
            // Copied into a string because it must last until the value that follows. The same
            // reader walks nested elements, so the key carries over into them.
            key_ = std::string(TextOf(node));
        } else if (Named(node, "integer") || Named(node, "string") || Named(node, "decimal")) {
            // Thrown to ForEachElement, which logs it and goes on with the next node.
            if (!key_) throw std::runtime_error("a value without a key");
            result_.UpdateWithKeyValue(*key_, TextOf(node));
        } else if (Named(node, "array")) {
            KVTWinDealLeaderboard* board = key_ ? result_.GetLeaderboardForKey(*key_) : nullptr;
            if (!board) throw std::runtime_error("an array outside a known leaderboard");
            // The outer array is the leaderboard and each array directly inside it is one entry;
            // its other children are passed over.
            for (const auto& entry : node.children("array")) ReadEntry(entry, *board);
        } else {
            Read(node);
        }
    }

    // Name, score, moves and time, in that order; what could not be read
    // stays 0 (the name empty) and the entry is added all the same.
    static void ReadEntry(const pugi::xml_node& node, KVTWinDealLeaderboard& board) {
        // Declared outside the try so that what was read before an error survives it. With the
        // fields Ann, 500, x, 60 the score is 500, moves fails, and time is not read, so both stay
        // 0.
        std::string name;
        std::int32_t values[3] = {0, 0, 0};  // score, moves, time
        try {
            pugi::xml_node field = node.first_child();
            const auto next = [&]() -> pugi::xml_node {
                while (field && field.type() != pugi::node_element) field = field.next_sibling();
                if (!field)
                    throw std::runtime_error("a leaderboard entry with fewer than four values");
                pugi::xml_node current = field;
                field = field.next_sibling();
                return current;
            };
            name = std::string(TextOf(next()));
            for (std::int32_t& value : values) value = IntOf(next());
        } catch (const std::exception& e) {
            LogNodeError(e);
        }
        // The document gives moves before time, but the entry is built with time before moves,
        // hence index 2 ahead of 1: 500, 80, 120 is passed on as 500, 120, 80.
        board.entries.emplace_back(name, values[0], values[2], values[1]);
    }

    KVTWinDealParserResult& result_;
    // Empty until the first key is met, which tells a value with no key before it from one whose
    // key is an empty text.
    std::optional<std::string> key_;
};

// The deal-element form: named values and leaderboard sections of entries.
class DealElementReader {
public:
    explicit DealElementReader(KVTWinDealParserResult& result) : result_(result) {}

    void Read(const pugi::xml_node& node) {
        ForEachElement(node, [this](const pugi::xml_node& child) { ReadNode(child); });
    }

private:
    void ReadNode(const pugi::xml_node& node) {
        // Sections are matched before the leaf test, because an empty section has no child
        // elements and would otherwise be taken for a plain value.
        if (Named(node, "scores") || Named(node, "bestmoves") || Named(node, "firstplayscores")) {
            KVTWinDealLeaderboard* board = result_.GetLeaderboardForKey(node.name());
            ForEachElement(node, [board](const pugi::xml_node& entry) {
                if (Named(entry, "i")) ReadEntry(entry, *board);
            });
        } else if (IsLeaf(node)) {
            // The element's own name serves as the key.
            result_.UpdateWithKeyValue(node.name(), TextOf(node));
        } else {
            Read(node);
        }
    }

    // Alias, score, time and moves in any order; others are passed over, a
    // value that is no integer stays 0.
    static void ReadEntry(const pugi::xml_node& node, KVTWinDealLeaderboard& board) {
        KVTWinDealLeaderboardEntry entry;
        for (const auto& field : node.children()) {
            if (field.type() != pugi::node_element) continue;
            // Each number has its own catch, unlike in the property-list form: score 500, time x
            // and moves 80 still give 500 and 80, with only the time left unread.
            const auto read = [&](std::int32_t& target) {
                try {
                    target = IntOf(field);
                } catch (const std::exception& e) {
                    LogNodeError(e);
                }
            };
            if (Named(field, "alias"))
                entry.UpdateName(TextOf(field));
            else if (Named(field, "score"))
                read(entry.score);
            else if (Named(field, "time"))
                read(entry.time);
            else if (Named(field, "moves"))
                read(entry.moves);
        }
        board.entries.push_back(std::move(entry));
    }

    KVTWinDealParserResult& result_;
};

// The deepest nesting of elements, walked without recursion.
int ElementDepth(const pugi::xml_node& root) {
    // Depth counts the steps below the root's children. For a plist holding a dict holding a key
    // with text, the elements are met at depths 0, 1 and 2, so the result is 3; the text at depth
    // 3 is not an element and does not count. Avoiding recursion lets a document of excessive
    // depth be measured without using up the stack.
    int depth = 0, deepest = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a further sibling; arriving
        // back at the root means the whole tree has been seen.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root) return deepest;
        }
        if (node) node = node.next_sibling();
    }
    return deepest;
}

// The first element named plist, dict or deal, in document order.
pugi::xml_node FindStart(const pugi::xml_node& node) {
    // A child is tested before its own descendants, so an outer match wins over one nested inside
    // it.
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (Named(child, "plist") || Named(child, "dict") || Named(child, "deal")) return child;
        if (auto found = FindStart(child)) return found;
    }
    return {};
}

}  // namespace

std::unique_ptr<KVTWinDealParserResult> KVTWinDealParser::ParseXml(std::string_view document) {
    // Made through the virtual factory, so a subclass can have its own kind of result filled by
    // the same readers.
    auto result = CreateWinDealParserResult();
    const std::string_view text = Trim(document);
    // Measured after trimming, so surrounding whitespace does not count; a text of exactly 1048576
    // bytes still passes.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        KVTLogger::LogError("Winning deal document: too large, " + std::to_string(text.size()) +
                            " bytes");
        return nullptr;
    }
    pugi::xml_document xml;
    // Whitespace-only text is dropped; a document type is accepted; nothing
    // external is ever fetched.
    if (!xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return nullptr;
    // The readers recurse into nested elements: deeper documents are refused.
    if (ElementDepth(xml) > MAX_ELEMENT_DEPTH) {
        KVTLogger::LogError("Winning deal document: elements nested too deeply");
        return nullptr;
    }
    if (const pugi::xml_node start = FindStart(xml)) {
        if (Named(start, "deal"))
            DealElementReader(*result).Read(start);
        else
            PropertyListReader(*result).Read(start);
    }
    // Bad nodes were only logged, so this is where a document lacking essentials is turned down.
    // An id of 0 passes, a negative one does not, and leaderboards may be missing.
    if (result->gameId < 0 || result->deck.empty() || result->solution.empty()) return nullptr;
    return result;
}

}  // namespace KVT::WinningDeals
