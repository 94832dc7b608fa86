#pragma once
// A row of toggles built at run time from option labels out of a left end,
// a middle template copied as often as needed, and a right end, with exactly
// one selected toggle (on and not interactable) and a selection callback.
//
// Data fields: "leftEndToggle", "middleToggle", "rightEndToggle" (toggle ids).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/controls/toggles/KVTToggle.h"

namespace KVT::UI {

class KVTToggleGroup : public Engine::Component {
public:
    using OnToggleGroupSelectionChanged = std::function<void(int)>;

    static void DescribeFields(Engine::FieldTable<KVTToggleGroup>& t);

    void Populate(const std::vector<std::string>& labels, int startingIndex);
    void PopulateDynamicTabs(int tabCount, int startingIndex);
    void RepopulateWithOptions(const std::vector<std::string>& labels, int selectedIndex);
    // -1: nothing selected; -2: nothing selected and nothing interactable.
    void SetToggleActive(int index);
    KVTToggle* GetToggleAtIndex(int index) const;
    void SetToggleLabels(const std::vector<std::string>& labels);
    void SetIsInteractable(bool interactable);
    void SetInteractable(bool interactable) { SetIsInteractable(interactable); }
    bool IsInitialized() const { return !activeToggles.empty(); }
    int GetActiveToggleSize() const { return static_cast<int>(activeToggles.size()); }

    Engine::Handle<KVTToggle> leftEndToggle;
    Engine::Handle<KVTToggle> middleToggle;
    Engine::Handle<KVTToggle> rightEndToggle;
    std::vector<Engine::Handle<KVTToggle>> activeToggles;
    OnToggleGroupSelectionChanged onSelectionChanged;

private:
    KVTToggle* CopyMiddle(std::size_t siblingIndex);
    void Listen(KVTToggle& toggle);
    void SetLabels(const std::vector<std::string>& labels);
    void Selected(KVTToggle& toggle, bool value);
};

}  // namespace KVT::UI
