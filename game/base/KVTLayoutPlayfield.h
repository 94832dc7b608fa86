#pragma once
// A playfield whose stacks come from a table layout picked by id. The game's
// playfield derives from it and builds the stacks in its
// CreateStacksBasedOnLayout(layout); a game that loads no layouts file builds
// its fixed stacks there when called with none. (A derived class that
// overrides that operation adds `using KVTLayoutPlayfield::CreateStacksBasedOnLayout;`
// to keep the by-id form visible.)
#include <memory>
#include <string_view>

#include "game/base/KVTPlayfield.h"
#include "game/base/data/KVTLayoutsReader.h"

namespace KVT::Playfield {

class KVTLayoutPlayfield : public KVTPlayfield {
public:
    // No layout chosen, and a new empty reader over the world's text resources.
    void DoFirstUpdate() override;
    virtual bool LoadLayouts(std::string_view resourceName);
    virtual void CreateStacksBasedOnLayout(const KVTLayoutsReader::Layout* layout) = 0;
    // Records the id; with no layouts loaded the game's builder gets none; an
    // id not held is logged and changes no stacks.
    void CreateStacksBasedOnLayout(std::int32_t layoutId);
    // Rebuilds and lays out the stacks for another id; the current id does nothing.
    void ChangeLayout(std::int32_t layoutId);
    void LayoutCardStacks();

    std::int32_t currLayoutId() const { return _currLayoutId; }
    KVTLayoutsReader* layoutReader() const { return _layoutReader.get(); }

private:
    std::int32_t _currLayoutId = -1;
    std::unique_ptr<KVTLayoutsReader> _layoutReader;
};

}  // namespace KVT::Playfield
