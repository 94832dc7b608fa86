#pragma once
// The table layouts of a game: which piles a table has and where they lie,
// read from one XML text resource and numbered by id. A layout can be picked
// at random by weight, and a remote value may override its weight.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/containers/KVTIWeightedItem.h"

namespace pugi {
class xml_node;
}

namespace KVT::Playfield {

class KVTLayoutsReader {
public:
    static constexpr std::string_view DEFAULT_LAYOUT_XML_FILENAME = "allLayoutsXml";

    // The text of a named resource, or none when there is no such resource.
    using TextResourceLoader = std::function<std::optional<std::string>(std::string_view name)>;

    struct Position {
        bool operator==(const Position&) const = default;
        float x = 0.0f;
        float y = 0.0f;
    };

    // One pile of a layout.
    struct TableauCard {
        bool showingFront = false;
        Position position;
        float rotation = 0.0f;
        std::vector<std::int32_t> blockedByList;  // indexes of the piles that block this one
        std::int32_t stackCount = 0;              // cards dealt to the pile
    };

    class Layout : public Common::KVTIWeightedItem {
    public:
        ~Layout() override = default;
        // The override when it is 0 or more, else the normal weight.
        std::int32_t weight() const override {
            return _overrideWeight >= 0 ? _overrideWeight : _weight;
        }
        void SetWeight(std::int32_t value) { _weight = value; }
        void SetOverrideWeight(std::int32_t value) { _overrideWeight = value; }

        std::string name;
        std::int32_t id = 0;
        std::vector<TableauCard> cards;

    private:
        std::int32_t _weight = 1;
        std::int32_t _overrideWeight = -1;
    };

    explicit KVTLayoutsReader(TextResourceLoader loader = {}) : _loader(std::move(loader)) {}
    virtual ~KVTLayoutsReader() = default;

    // Empties the reader, then reads every "layout" element of the named
    // resource in document order. A missing resource, a text that is not XML,
    // a layout without a required attribute or with a malformed "normalWeight"
    // or "CardsCount" is logged and ends the load with false; the layouts
    // added before it stay. Never throws.
    bool LoadLayouts(std::string_view resourceName);
    bool LoadLayoutsFromXml(std::string_view xmlText);

    std::int32_t NumLayouts() const { return static_cast<std::int32_t>(allTableauLayouts.size()); }
    const Layout* GetLayout(std::int32_t id) const;
    // Ids that are not held are skipped.
    void SetLayoutOverrideWeights(const std::map<std::int32_t, std::int32_t>& weights);

    // A new layout of weight 1 without an override.
    virtual std::unique_ptr<Layout> CreateLayout() const { return std::make_unique<Layout>(); }
    // One layout element; null (with the reason in `error`) when it is faulty.
    virtual std::unique_ptr<Layout> ParseLayoutNode(const pugi::xml_node& node,
                                                    std::string& error) const;
    // Stores the layout under its id, replacing one of the same id.
    virtual void AddLayout(std::unique_ptr<Layout> layout);

    std::map<std::int32_t, std::unique_ptr<Layout>> allTableauLayouts;

private:
    TextResourceLoader _loader;
};

}  // namespace KVT::Playfield
