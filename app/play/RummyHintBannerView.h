#pragma once
// The least view of the hints: their text in the HUD's hint banner. The
// glows, the travelling card copies and the raised hand cards are not drawn
// yet, so those requests are taken and dropped.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/talk/hints/RummyHintView.h"

namespace Rummy::App {

class RummyHintBannerView : public Talk::RummyHintView {
public:
    // The banner holds a label named "HintLabel".
    explicit RummyHintBannerView(Engine::UI::RectTransform* banner);

    void ShowHintText(const std::string& text, float fadeInSeconds) override;
    void HideHintText() override;
    void ShowCardGlows(const Model::RummyCardList&, bool, bool) override {}
    void ShowStackGlow(int, bool) override {}
    void ShowMoveHint(const Model::RummyCardList&, int, const std::vector<int>&) override {}
    void ClearGlows() override {}
    void FlashHintButton(bool) override {}
    void LowerHintRaisedHandCards() override {}

    const std::string& shownText() const { return shown_; }

private:
    Engine::Handle<Engine::UI::RectTransform> banner_;
    std::string shown_;
};

}  // namespace Rummy::App
