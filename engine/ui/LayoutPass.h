#pragma once
// One layout run over a list of elements given parents first: the inputs of
// every element from the last to the first (children before parents), then
// the controllers from the first to the last, widths before heights. The
// lists keep their capacity, so a canvas that lays out again allocates
// nothing.
#include <cstdint>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::UI {

class ILayoutController;
class ILayoutElement;
class RectTransform;

class LayoutPass {
public:
    void Clear();
    // Adds an element after its parent, with the active layout components of
    // its object.
    void Add(Object& object);
    // True when some element controls a layout (otherwise Run has nothing to do).
    bool HasControllers() const { return !controllers_.empty(); }
    void Run();

    // Lays out the subtree under `root` now, with a list of its own.
    static void RebuildSubtree(RectTransform& root);

private:
    struct Node {
        std::uint32_t firstInput = 0;
        std::uint32_t inputCount = 0;
        std::uint32_t firstController = 0;
        std::uint32_t controllerCount = 0;
    };
    void AddTree(Object& object);

    std::vector<Node> nodes_;
    std::vector<ILayoutElement*> inputs_;
    std::vector<ILayoutController*> controllers_;
};

}  // namespace Engine::UI
