#pragma once
// An XP bar for shell tests that shows and hides at once, counting the times
// it is taken down, and does nothing else.
#include <functional>

#include "ui/shell/manager/KVTIProgressionView.h"

namespace ShellTest {

class QuietProgressionView : public KVT::UI::KVTIProgressionView {
public:
    void Show(bool, std::function<void()> onShown) override {
        if (onShown) onShown();
    }
    void Hide(std::function<void()> onHidden) override {
        ++hides;
        if (onHidden) onHidden();
    }
    void SetInteractable(bool) override {}
    void Init(const KVT::UI::KVTLayout&, const KVT::UI::KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void BringToFront() override {}

    int hides = 0;
};

}  // namespace ShellTest
