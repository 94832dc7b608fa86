#include "app/play/RummyHintBannerView.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyHintGlows.h"

namespace Rummy::App {

RummyHintBannerView::RummyHintBannerView(Engine::UI::RectTransform* banner) : banner_(banner) {}

RummyHintBannerView::~RummyHintBannerView() = default;

void RummyHintBannerView::DrawGlowsOn(Table::RummyPlayfield& table,
                                      KVT::Hints::KVTHintManager& hints) {
    glows_ = std::make_unique<Table::RummyHintGlows>(table, hints);
}

void RummyHintBannerView::ShowHintText(const std::string& text, float) {
    shown_ = text;
    auto* banner = banner_.Get();
    if (banner == nullptr) return;
    if (Engine::Object* label = banner->GetObject().FindChild("HintLabel"))
        if (auto* l = label->Find<Engine::UI::Label>()) l->SetText(text);
    banner->GetObject().SetActive(true);
}

void RummyHintBannerView::HideHintText() {
    shown_.clear();
    if (auto* banner = banner_.Get()) banner->GetObject().SetActive(false);
}

void RummyHintBannerView::ShowCardGlows(const Model::RummyCardList& cards, bool hideWhenDone,
                                        bool isLayoff) {
    if (glows_) glows_->ShowHintTweeners(cards, hideWhenDone, isLayoff);
}

void RummyHintBannerView::ShowStackGlow(int stackIdx, bool hideWhenDone) {
    if (glows_) glows_->ShowStackTweener(stackIdx, hideWhenDone);
}

void RummyHintBannerView::ShowMoveHint(const Model::RummyCardList& cards, int destinationStackIdx,
                                       const std::vector<int>& destinationIndexes) {
    if (glows_) glows_->ShowMoveHintTweeners(cards, destinationStackIdx, destinationIndexes);
}

void RummyHintBannerView::LowerHintRaisedHandCards() {
    if (glows_) glows_->LowerHintRaisedHandCards();
}

void RummyHintBannerView::ClearGlows() {
    if (glows_) glows_->ForgetGlows();
}

}  // namespace Rummy::App
