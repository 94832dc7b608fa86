/*
 * Turns an XML text into layouts held by id. LoadLayouts fetches the text through the injected
 * loader and hands it to LoadLayoutsFromXml, which gathers the layout elements at whatever depth
 * they lie and passes them one by one to ParseLayoutNode and AddLayout. Both load calls empty the
 * map first, so a pointer from GetLayout must not be kept across a load. Override weights live in
 * the layouts themselves and have to be set again afterwards.
 */
#include "game/base/data/KVTLayoutsReader.h"

#include <pugixml.hpp>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Playfield {

using Common::KVTLogger;

namespace {

// The attribute's text, or none when the element lacks it.
std::optional<std::string_view> Attribute(const pugi::xml_node& node, const char* name) {
    // A missing attribute comes back as an empty handle that tests false, while one present with
    // no text gives an empty view, not none. The view points into the document and must not
    // outlive it.
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return std::nullopt;
    return std::string_view(a.value());
}

// The collected nodes are light handles into the document, so they are usable only while it lives.
struct LayoutCollector : pugi::xml_tree_walker {
    std::vector<pugi::xml_node> layouts;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == "layout") {
            layouts.push_back(node);
        }
        // Returning false would end the whole walk, not just skip this node.
        return true;
    }
};

}  // namespace

bool KVTLayoutsReader::LoadLayouts(std::string_view resourceName) {
    allTableauLayouts.clear();
    // A reader built without a loader takes the same path as a missing resource.
    std::optional<std::string> text = _loader ? _loader(resourceName) : std::nullopt;
    if (!text) {
        KVTLogger::LogErrorFormat("KVTLayoutsReader: no layouts resource named {0}", resourceName);
        return false;
    }
    return LoadLayoutsFromXml(*text);
}

bool KVTLayoutsReader::LoadLayoutsFromXml(std::string_view xmlText) {
    allTableauLayouts.clear();
    std::unique_ptr<pugi::xml_document> document;
    try {
        document = Common::KVTUtil::LoadDocumentFromXmlString(xmlText);
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("KVTLayoutsReader: the layouts file is not XML: {0}", e.what());
        return false;
    }
    LayoutCollector collector;
    document->traverse(collector);
    for (const pugi::xml_node& node : collector.layouts) {
        std::string error;
        std::unique_ptr<Layout> layout = ParseLayoutNode(node, error);
        if (!layout) {
            KVTLogger::LogErrorFormat("KVTLayoutsReader: stopped at a faulty layout: {0}", error);
            return false;
        }
        AddLayout(std::move(layout));
    }
    return true;
}

std::unique_ptr<KVTLayoutsReader::Layout> KVTLayoutsReader::ParseLayoutNode(
    const pugi::xml_node& node, std::string& error) const {
    const auto name = Attribute(node, "name");
    const auto id = Attribute(node, "id");
    if (!name || !id) {
        error = "a layout needs the attributes name and id";
        return nullptr;
    }
    std::unique_ptr<Layout> layout = CreateLayout();
    layout->name = std::string(*name);
    // An id that is not a number becomes 0 and does not fail the layout, unlike a malformed
    // normalWeight.
    layout->id = Extensions::ToInt32(*id, 0);
    if (const auto weight = Attribute(node, "normalWeight")) {
        const auto parsed = Extensions::TryParseInt32(*weight);
        if (!parsed) {
            error = Common::Format("layout {0} has a malformed normalWeight", layout->id);
            return nullptr;
        }
        layout->SetWeight(*parsed);
    }
    // CreateLayout is virtual, so a subclass may hand back a layout that already holds cards.
    layout->cards.clear();
    // Only direct children count, and their document order becomes the order of the piles in
    // cards.
    for (const pugi::xml_node& child : node.children("tableau")) {
        const auto cards = Attribute(child, "cards");
        const auto x = Attribute(child, "x");
        const auto y = Attribute(child, "y");
        if (!cards || !x || !y) {
            error = Common::Format("a tableau of layout {0} needs the attributes cards, x and y",
                                   layout->id);
            return nullptr;
        }
        TableauCard pile;
        // Exactly "OO" shows the front; any other text, even an empty one, shows the back.
        pile.showingFront = *cards == "OO";
        pile.position = {Extensions::ToFloat(*x, 0.0f), Extensions::ToFloat(*y, 0.0f)};
        if (const auto rotation = Attribute(child, "rotation")) {
            pile.rotation = Extensions::ToFloat(*rotation, 0.0f);
        }
        // Splits at commas and skips empty pieces: "3,,5" gives 3 and 5. A piece that is not a
        // number is kept as -1.
        if (const auto blockedBy = Attribute(child, "blockedBy")) {
            std::size_t pos = 0;
            while (pos <= blockedBy->size()) {
                std::size_t end = blockedBy->find(',', pos);
                if (end == std::string_view::npos) end = blockedBy->size();
                const std::string_view piece = blockedBy->substr(pos, end - pos);
                if (!piece.empty()) pile.blockedByList.push_back(Extensions::ToInt32(piece, -1));
                pos = end + 1;
            }
        }
        if (const auto count = Attribute(child, "CardsCount")) {
            const auto parsed = Extensions::TryParseInt32(*count);
            if (!parsed) {
                error = Common::Format("a tableau of layout {0} has a malformed CardsCount",
                                       layout->id);
                return nullptr;
            }
            pile.stackCount = *parsed;
        }
        layout->cards.push_back(std::move(pile));
    }
    return layout;
}

void KVTLayoutsReader::AddLayout(std::unique_ptr<Layout> layout) {
    // A null must not enter the map, because SetLayoutOverrideWeights dereferences each entry it
    // finds.
    if (!layout) return;
    const std::int32_t id = layout->id;
    allTableauLayouts[id] = std::move(layout);
}

const KVTLayoutsReader::Layout* KVTLayoutsReader::GetLayout(std::int32_t id) const {
    auto it = allTableauLayouts.find(id);
    return it == allTableauLayouts.end() ? nullptr : it->second.get();
}

void KVTLayoutsReader::SetLayoutOverrideWeights(
    const std::map<std::int32_t, std::int32_t>& weights) {
    for (const auto& [id, weight] : weights) {
        auto it = allTableauLayouts.find(id);
        // A negative weight takes the override away again: with a normal weight of 3, an override
        // of 0 gives 0 and one of -1 gives 3.
        if (it != allTableauLayouts.end()) it->second->SetOverrideWeight(weight);
    }
}

}  // namespace KVT::Playfield
