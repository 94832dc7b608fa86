#pragma once
// The layout element of the text scroll view: a scrolling list of text rows
// made from a row template and kept for reuse (surplus rows are hidden, never
// destroyed), and a done button.
//
// Data fields: those of KVTMultiLayoutElementBase, "doneButton",
// "scrollViewTemplate" (a label object inside the element), "scrollViewLayout"
// (the rows' parent), "viewScrollRect".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTScrollViewElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTScrollViewElements>& t);

    // Hides the row template.
    void Init();
    // One row per entry, rows reused in order, the rest hidden; back to the top.
    void LoadEntries(const std::vector<std::string>& entries);
    void SetDoneButtonCallback(std::function<void()> action);

    Engine::Handle<KVTTMPButton> doneButton;
    Engine::Handle<Engine::UI::Label> scrollViewTemplate;
    Engine::Handle<Engine::UI::RectTransform> scrollViewLayout;
    Engine::Handle<Engine::UI::ScrollRect> viewScrollRect;
    std::vector<Engine::Handle<Engine::UI::Label>> createdViews;
};

}  // namespace KVT::UI
