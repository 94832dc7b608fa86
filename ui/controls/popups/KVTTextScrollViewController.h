#pragma once
// A reading screen of text lines in a scroll view with a done button. The
// caller adds the lines before showing it and dismisses it from the done
// action (the screen does not dismiss itself); it destroys itself once
// dismissed.
//
// Controller data fields: "layoutPrefabs" (KVTScrollViewElements templates).
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/layout/KVTScrollViewElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace KVT::UI {

class KVTTextScrollViewController : public KVTPresentedMultiLayoutUI<KVTScrollViewElements>,
                                    public virtual KVTIPresentableUIView,
                                    public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTTextScrollViewController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void ClearEntries() { viewEntries.clear(); }
    void AddEntry(std::string text) { viewEntries.push_back(std::move(text)); }
    void OnDoneButtonPressed() {
        if (delOnDoneButtonPressed) delOnDoneButtonPressed();
    }

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    bool IsCovering() override { return true; }

    std::vector<std::string> viewEntries;
    std::function<void()> delOnDoneButtonPressed;
};

}  // namespace KVT::UI
