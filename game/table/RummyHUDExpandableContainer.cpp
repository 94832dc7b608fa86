#include "game/table/RummyHUDExpandableContainer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace Rummy::Table {

using Engine::Vector2;
using Engine::UI::RectTransform;

void RummyHUDExpandableContainer::DescribeFields(
    Engine::FieldTable<RummyHUDExpandableContainer>& t) {
    t.Field("objectContainer", &RummyHUDExpandableContainer::objectContainer)
        .Field("rootAlphaLayer", &RummyHUDExpandableContainer::rootAlphaLayer)
        .Field("backgroundImage", &RummyHUDExpandableContainer::backgroundImage)
        .Field("highlightImage", &RummyHUDExpandableContainer::highlightImage)
        .Field("emoteMenuButton", &RummyHUDExpandableContainer::emoteMenuButton)
        .Field("emoteMenuBubbleIndicator", &RummyHUDExpandableContainer::emoteMenuBubbleIndicator)
        .Field("items", &RummyHUDExpandableContainer::currentObjects)
        .Field("pulseOffSeconds", &RummyHUDExpandableContainer::pulseOffSeconds);
}

void RummyHUDExpandableContainer::AttachItem(Engine::Component& item) {
    Engine::Object* parent = objectContainer ? &objectContainer->GetObject() : &GetObject();
    item.GetObject().SetParent(parent, false);
    currentObjects.emplace_back(&item);
}

Engine::Component* RummyHUDExpandableContainer::RemoveItem(Engine::Component& item) {
    auto it = std::find_if(currentObjects.begin(), currentObjects.end(),
                           [&](const auto& h) { return h.Get() == &item; });
    if (it == currentObjects.end()) return nullptr;
    currentObjects.erase(it);
    item.GetObject().SetParent(nullptr, false);
    return &item;
}

void RummyHUDExpandableContainer::SetConfiguration(ExpandableConfiguration configuration) {
    currentConfig = std::move(configuration);
}

RummyHUDExpandableContainer::RepositionCalculation RummyHUDExpandableContainer::CalculatePositions(
    std::size_t itemCount, const ExpandableConfiguration& c, Vector2 size) {
    const float rowSpaces =
        std::accumulate(c.spacesBetweenRows.begin(), c.spacesBetweenRows.end(), 0.0f) * size.y;
    const float colSpaces =
        std::accumulate(c.spacesBetweenCols.begin(), c.spacesBetweenCols.end(), 0.0f) * size.x;
    const float cellW = c.numOfCols >= 1 ? (size.x - colSpaces) / c.numOfCols : 0.0f;
    const float cellH = c.numOfRows >= 1 ? (size.y - rowSpaces) / c.numOfRows : 0.0f;
    // The space before column `col` (row `row` counted from the top).
    auto before = [](const std::vector<float>& spaces, int n, float length) {
        float sum = 0;
        for (int i = 0; i < n && i < static_cast<int>(spaces.size()); ++i) sum += spaces[i];
        return sum * length;
    };
    RepositionCalculation out;
    int cell = 0;
    const int cols = std::max(c.numOfCols, 1);
    for (std::size_t i = 0; i < itemCount; ++i) {
        const bool skipped = i < c.skippedObjects.size() && c.skippedObjects[i];
        if (skipped) {
            out.positionPerObject.push_back(i == 0 ? Vector2{} : out.positionPerObject.back());
            out.sizePerObject.push_back({});
            continue;
        }
        // Items beyond the grid's cells start over at its first cell.
        const int cells = cols * std::max(c.numOfRows, 1);
        const int col = (cell % cells) % cols;
        const int fromTop = (cell % cells) / cols;
        const float x =
            before(c.spacesBetweenCols, col, size.x) + cellW * (col + 0.5f) - size.x / 2;
        const float y =
            size.y / 2 - before(c.spacesBetweenRows, fromTop, size.y) - cellH * (fromTop + 0.5f);
        out.positionPerObject.push_back({x, y});
        out.sizePerObject.push_back({cellW, cellH});
        ++cell;
    }
    return out;
}

void RummyHUDExpandableContainer::Refresh() {
    auto* rect = RectTransform::Of(GetObject());
    if (!rect) return;
    const auto placed = CalculatePositions(currentObjects.size(), currentConfig, rect->SizeDelta());
    for (std::size_t i = 0; i < currentObjects.size(); ++i) {
        auto* item = currentObjects[i].Get();
        auto* itemRect = item ? RectTransform::Of(item->GetObject()) : nullptr;
        if (!itemRect) continue;
        itemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        itemRect->SetAnchoredPosition(placed.positionPerObject[i]);
        itemRect->SetSizeDelta(placed.sizePerObject[i]);
    }
}

void RummyHUDExpandableContainer::SetHUDVisibility(bool show) {
    const bool visible = show && isPlayerActive;
    GetObject().SetActive(visible);
    if (auto* group = rootAlphaLayer.Get()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener>
RummyHUDExpandableContainer::GetRootLayerAlphaTweener(bool show, float duration, float delay,
                                                      TweenEasing easing) {
    const bool visible = show && isPlayerActive;
    auto* group = rootAlphaLayer.Get();
    const float from = group ? group->Alpha() : (visible ? 0.0f : 1.0f);
    const float to = visible ? 1.0f : 0.0f;
    Engine::Handle<Engine::Object> self(&GetObject());
    auto tween = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(from, to, group, duration,
                                                                       delay, easing);
    if (visible) {
        tween->startCallbacks.Add([self] {
            if (auto* o = self.Get()) o->SetActive(true);
        });
    }
    Engine::Handle<Engine::UI::CanvasGroup> groupHandle(group);
    tween->completeCallbacks.Add([self, groupHandle, visible, to] {
        if (auto* g = groupHandle.Get()) g->SetAlpha(to);
        if (!visible)
            if (auto* o = self.Get()) o->SetActive(false);
    });
    return tween;
}

bool RummyHUDExpandableContainer::IsGlowShown() const {
    const auto* glow = highlightImage.Get();
    return glow && glow->GetObject().IsActiveSelf();
}

bool RummyHUDExpandableContainer::SetHighlight(bool highlightValue, bool animate) {
    if (highlightValue && isHighlighting) return false;
    if (highlightValue) {
        Engine::Handle<RummyHUDExpandableContainer> self(this);
        onPulseOffAnimationHasFinished_ = [self, animate] {
            auto* c = self.Get();
            if (!c) return;
            if (auto* glow = c->highlightImage.Get()) glow->GetObject().SetActive(true);
            if (animate && c->onPulseStarted) c->onPulseStarted();
        };
    } else {
        onPulseOffAnimationHasFinished_ = nullptr;
    }
    isHighlighting = highlightValue;
    RunPulseOff();
    return true;
}

void RummyHUDExpandableContainer::RunPulseOff() {
    if (auto* glow = highlightImage.Get()) glow->GetObject().SetActive(false);
    if (pulseOffTimer_) {
        pulseOffTimer_->Remove(false, false);
        pulseOffTimer_.reset();
    }
    auto* tweens = KVT::UI::KVTTweenManager::instance();
    if (pulseOffSeconds <= 0.0f || !tweens) {
        AnimatorHasPulseOffFinished();
        return;
    }
    Engine::Handle<RummyHUDExpandableContainer> self(this);
    pulseOffTimer_ = std::make_shared<KVT::UI::KVTGenericTweener>(pulseOffSeconds, [self] {
        if (auto* c = self.Get()) {
            c->pulseOffTimer_.reset();
            c->AnimatorHasPulseOffFinished();
        }
    });
    pulseOffTimer_->Start();
}

void RummyHUDExpandableContainer::AnimatorHasPulseOffFinished() {
    auto action = std::move(onPulseOffAnimationHasFinished_);
    onPulseOffAnimationHasFinished_ = nullptr;
    if (action && !(isDealing && isDealing())) action();
}

void RummyHUDExpandableContainer::SetEmoteMenuButtonInteractable(bool interactable) {
    auto* button = emoteMenuButton.Get();
    if (!button) return;
    if (!interactable || GetObject().IsActiveInHierarchy()) {
        button->SetInteractable(interactable);
        pendingEmoteMenuButtonInteractableRestore = false;
    } else {
        pendingEmoteMenuButtonInteractableRestore = true;
    }
}

void RummyHUDExpandableContainer::OnEmoteMenuShown() {
    SetHUDVisibility(false);
}

void RummyHUDExpandableContainer::OnEmoteMenuHid() {
    SetHUDVisibility(true);
    if (pendingEmoteMenuButtonInteractableRestore) {
        pendingEmoteMenuButtonInteractableRestore = false;
        if (auto* button = emoteMenuButton.Get()) button->SetInteractable(true);
    }
    isHighlighting = false;
    if (onEmoteMenuHidRestoreHighlight) onEmoteMenuHidRestoreHighlight();
}

void RummyHUDExpandableContainer::ResetEmoteBubbleIndicatorToNeutral() {
    if (auto* indicator = emoteMenuBubbleIndicator.Get()) {
        if (auto* rect = RectTransform::Of(indicator->GetObject()))
            rect->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    }
}

}  // namespace Rummy::Table
