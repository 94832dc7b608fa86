#pragma once
// The view of the hints: their text in the HUD's hint banner (fading in,
// and fading out at the end of each step of a hint sequence), and, once
// drawing on a table is switched on, the glows around cards and piles and
// the glowing copies that travel to where a card should go.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/talk/hints/RummyHintView.h"

namespace KVT::Hints {
class KVTHintManager;
}
namespace KVT::UI {
class KVTHintsBannerController;
}
namespace Engine::UI {
class CanvasGroup;
}
namespace Rummy::Table {
class RummyHintGlows;
class RummyPlayfield;
}  // namespace Rummy::Table

namespace Rummy::App {

class RummyHintBannerView : public Talk::RummyHintView {
public:
    // The text goes to the HUD's hints banner, which fades as a whole.
    explicit RummyHintBannerView(KVT::UI::KVTHintsBannerController* banner);
    ~RummyHintBannerView() override;

    // The glows go on that table, their copies from the hint manager's pool.
    void DrawGlowsOn(Table::RummyPlayfield& table, KVT::Hints::KVTHintManager& hints);

    void ShowHintText(const std::string& text, float fadeInSeconds) override;
    void HideHintText() override;
    void FadeOutHintText(float delaySeconds, float fadeSeconds) override;
    void ShowCardGlows(const Model::RummyCardList& cards, bool hideWhenDone,
                       bool isLayoff) override;
    void ShowCardGlowsBeside(const Model::RummyCardList& cards, bool hideWhenDone, bool isLayoff,
                             Engine::Color color, float positionXOffset) override;
    void ShowStackGlow(int stackIdx, bool hideWhenDone) override;
    void ShowMoveHint(const Model::RummyCardList& cards, int destinationStackIdx,
                      const std::vector<int>& destinationIndexes) override;
    void ClearGlows() override;
    // The toolbar's Hint button has no glow of its own (no hint of this game
    // asks for it).
    void FlashHintButton(bool) override {}
    void LowerHintRaisedHandCards() override;

    const std::string& shownText() const { return shown_; }
    Table::RummyHintGlows* glows() const { return glows_.get(); }

private:
    // The banner's fade group, its fades stopped; none without a banner or
    // a group.
    Engine::UI::CanvasGroup* StillGroup();

    Engine::Handle<KVT::UI::KVTHintsBannerController> banner_;
    std::string shown_;
    std::unique_ptr<Table::RummyHintGlows> glows_;
};

}  // namespace Rummy::App
