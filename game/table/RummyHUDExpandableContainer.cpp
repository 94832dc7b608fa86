/*
 * Lays out a seat's items in a grid, moves and fades the seat, and runs its turn highlight and
 * emote-menu pieces. SetConfiguration stores the grid, CalculatePositions turns it into cells and
 * Refresh applies them; attaching, removing or configuring alone places nothing, so a Refresh has
 * to follow. A highlight change goes through the glow's off state first: SetHighlight remembers
 * what is wanted, RunPulseOff plays or times the off state, and its end shows the glow again or
 * leaves it dark. Clips run as tweens held in one slot per purpose, and callbacks reach the
 * container by handle because they can outlast it.
 */
#include "game/table/RummyHUDExpandableContainer.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Rummy::Table {

using Engine::Vector2;
using Engine::UI::RectTransform;

void RummyHUDExpandableContainer::DescribeFields(
    Engine::FieldTable<RummyHUDExpandableContainer>& t) {
    // The strings are the keys by which the fields are found, so they can differ from the member
    // names: "items" fills currentObjects.
    t.Field("objectContainer", &RummyHUDExpandableContainer::objectContainer)
        .Field("rootAlphaLayer", &RummyHUDExpandableContainer::rootAlphaLayer)
        .Field("backgroundImage", &RummyHUDExpandableContainer::backgroundImage)
        .Field("highlightImage", &RummyHUDExpandableContainer::highlightImage)
        .Field("emoteMenuButton", &RummyHUDExpandableContainer::emoteMenuButton)
        .Field("emoteMenuBubbleIndicator", &RummyHUDExpandableContainer::emoteMenuBubbleIndicator)
        .Field("items", &RummyHUDExpandableContainer::currentObjects)
        .Field("pulseOffSeconds", &RummyHUDExpandableContainer::pulseOffSeconds);
}

// Falls back to the container's own object when no item parent is set. The item gets the next
// index, which decides its cell at the next Refresh; until then it keeps its old rectangle.
void RummyHUDExpandableContainer::AttachItem(Engine::Component& item) {
    Engine::Object* parent = objectContainer ? &objectContainer->GetObject() : &GetObject();
    item.GetObject().SetParent(parent, false);
    currentObjects.emplace_back(&item);
}

// Erasing moves the later items up one index, so they take earlier cells at the next Refresh. The
// object itself lives on without a parent, and the caller gets it back.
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

// Example: a 200 x 100 container with one row, two columns and column spaces {0.1} loses 20 to the
// gap, so cells are 90 wide. Column 0 is centred at 0 + 45 - 100 = -55 and column 1 at 20 + 135 -
// 100 = 55, both at y = 0.
RummyHUDExpandableContainer::RepositionCalculation RummyHUDExpandableContainer::CalculatePositions(
    std::size_t itemCount, const ExpandableConfiguration& c, Vector2 size) {
    const float rowSpaces =
        std::accumulate(c.spacesBetweenRows.begin(), c.spacesBetweenRows.end(), 0.0f) * size.y;
    const float colSpaces =
        std::accumulate(c.spacesBetweenCols.begin(), c.spacesBetweenCols.end(), 0.0f) * size.x;
    // A row or column count below one gives cells of size zero instead of a division by zero.
    const float cellW = c.numOfCols >= 1 ? (size.x - colSpaces) / c.numOfCols : 0.0f;
    const float cellH = c.numOfRows >= 1 ? (size.y - rowSpaces) / c.numOfRows : 0.0f;
    // The space before column `col` (row `row` counted from the top).
    auto before = [](const std::vector<float>& spaces, int n, float length) {
        // Spaces the list does not hold count as zero, so a grid may have more columns or rows
        // than spaces.
        float sum = 0;
        for (int i = 0; i < n && i < static_cast<int>(spaces.size()); ++i) sum += spaces[i];
        return sum * length;
    };
    RepositionCalculation out;
    int cell = 0;
    // Kept at one or more because the cell index is divided by it below.
    const int cols = std::max(c.numOfCols, 1);
    for (std::size_t i = 0; i < itemCount; ++i) {
        // The skip list may be shorter than the item list; items past its end are not skipped.
        const bool skipped = i < c.skippedObjects.size() && c.skippedObjects[i];
        if (skipped) {
            // Each item needs an entry, skipped or not, because Refresh reads the results by item
            // index. A skipped first item has no predecessor and gets the centre.
            out.positionPerObject.push_back(i == 0 ? Vector2{} : out.positionPerObject.back());
            out.sizePerObject.push_back({});
            continue;
        }
        // Items beyond the grid's cells start over at its first cell.
        const int cells = cols * std::max(c.numOfRows, 1);
        // With two columns and one row, items 0, 1 and 2 land in columns 0, 1 and 0 again.
        const int col = (cell % cells) % cols;
        const int fromTop = (cell % cells) / cols;
        const float x =
            before(c.spacesBetweenCols, col, size.x) + cellW * (col + 0.5f) - size.x / 2;
        // Canvas y grows upward while rows count from the top, hence the subtraction from the
        // upper edge.
        const float y =
            size.y / 2 - before(c.spacesBetweenRows, fromTop, size.y) - cellH * (fromTop + 0.5f);
        out.positionPerObject.push_back({x, y});
        out.sizePerObject.push_back({cellW, cellH});
        ++cell;
    }
    return out;
}

void RummyHUDExpandableContainer::Refresh() {
    // An unset isTablet counts as a phone.
    const bool tablet = isTablet && isTablet();
    const auto& background = tablet ? tabletBackgroundSprite : phoneBackgroundSprite;
    const auto& glowArt = tablet ? tabletGlowSprite : phoneGlowSprite;
    if (auto* image = backgroundImage.Get(); image && background) image->SetSprite(background);
    if (auto* glow = highlightImage.Get(); glow && glowArt) glow->SetSprite(glowArt);
    auto* rect = RectTransform::Of(GetObject());
    if (!rect) return;
    // Cells come from the size delta the container has now, so a new size must be set before
    // calling Refresh.
    const auto placed = CalculatePositions(currentObjects.size(), currentConfig, rect->SizeDelta());
    for (std::size_t i = 0; i < currentObjects.size(); ++i) {
        auto* item = currentObjects[i].Get();
        auto* itemRect = item ? RectTransform::Of(item->GetObject()) : nullptr;
        // A lost item is passed over but keeps its index, so the others stay in their cells.
        if (!itemRect) continue;
        // CalculatePositions gives offsets from the container's centre, which are right only with
        // both anchors there.
        itemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        itemRect->SetAnchoredPosition(placed.positionPerObject[i]);
        itemRect->SetSizeDelta(placed.sizePerObject[i]);
    }
}

std::shared_ptr<KVT::UI::KVTTweenSequenceController>
RummyHUDExpandableContainer::AnimateToConfiguration(ExpandableConfiguration configuration,
                                                    Vector2 position, Vector2 size, float duration,
                                                    TweenEasing easing) {
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    auto* rect = RectTransform::Of(GetObject());
    // Without a rectangle there is nothing to tween, so this path also serves that case: the grid
    // is stored and the empty sequence returned.
    if (duration <= 0.0f || !rect) {
        if (rect) {
            rect->SetAnchoredPosition(position);
            rect->SetSizeDelta(size);
        }
        SetConfiguration(std::move(configuration));
        Refresh();
        return sequence;
    }
    const auto lerp = [](Vector2 a, Vector2 b, float f) { return a + (b - a) * f; };
    Engine::Handle<RectTransform> self(rect);
    // The start values are read when the sequence is built, not when it starts. Moving the
    // container in between makes it jump back on the first step.
    const Vector2 fromPosition = rect->AnchoredPosition(), fromSize = rect->SizeDelta();
    sequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, lerp, fromPosition, fromSize, position, size](float f, bool) {
            if (auto* r = self.Get()) {
                r->SetAnchoredPosition(lerp(fromPosition, position, f));
                r->SetSizeDelta(lerp(fromSize, size, f));
            }
        },
        duration, 0.0f, easing));
    // The cells are worked out for the target size, so the items arrive where the closing Refresh
    // would put them.
    const auto cells = CalculatePositions(currentObjects.size(), configuration, size);
    for (std::size_t i = 0; i < currentObjects.size(); ++i) {
        auto* item = currentObjects[i].Get();
        auto* itemRect = item ? RectTransform::Of(item->GetObject()) : nullptr;
        if (!itemRect) continue;
        Engine::Handle<RectTransform> handle(itemRect);
        const Vector2 p0 = itemRect->AnchoredPosition(), s0 = itemRect->SizeDelta();
        const Vector2 p1 = cells.positionPerObject[i], s1 = cells.sizePerObject[i];
        // The items move linearly whatever easing the container uses.
        sequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
            [handle, lerp, p0, s0, p1, s1](float f, bool) {
                if (auto* r = handle.Get()) {
                    r->SetAnchoredPosition(lerp(p0, p1, f));
                    r->SetSizeDelta(lerp(s0, s1, f));
                }
            },
            duration, 0.0f, TweenEasing::Linear));
    }
    // Stored only after the cells are calculated, because the move empties the parameter. A
    // Refresh during the animation already uses the new grid, at the size reached so far.
    SetConfiguration(std::move(configuration));
    Engine::Handle<RummyHUDExpandableContainer> container(this);
    // Assigning another onSequenceCompleted to the returned sequence drops this final Refresh.
    sequence->onSequenceCompleted = [container](bool, bool) {
        if (auto* c = container.Get()) c->Refresh();
    };
    return sequence;
}

void RummyHUDExpandableContainer::SetHUDVisibility(bool show) {
    const bool visible = show && isPlayerActive;
    GetObject().SetActive(visible);
    if (auto* group = rootAlphaLayer.Get()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener>
RummyHUDExpandableContainer::GetRootLayerAlphaTweener(bool show, float duration, float delay,
                                                      TweenEasing easing) {
    // A fade to shown for a seat that takes no part becomes a fade to hidden.
    const bool visible = show && isPlayerActive;
    auto* group = rootAlphaLayer.Get();
    // Starts from the present alpha so that a fade reversed halfway does not jump; without a group
    // it starts from the opposite of the target.
    const float from = group ? group->Alpha() : (visible ? 0.0f : 1.0f);
    const float to = visible ? 1.0f : 0.0f;
    Engine::Handle<Engine::Object> self(&GetObject());
    auto tween = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(from, to, group, duration,
                                                                       delay, easing);
    if (visible) {
        // The object is switched on when the tween starts rather than now, so a seat with a
        // delayed fade is not activated early by this call.
        tween->startCallbacks.Add([self] {
            if (auto* o = self.Get()) o->SetActive(true);
        });
    }
    Engine::Handle<Engine::UI::CanvasGroup> groupHandle(group);
    // Sets the exact end alpha and only then switches a hidden seat off, so the fade-out can be
    // seen to its end.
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
    // Set before RunPulseOff, which can reach AnimatorHasPulseOffFinished within the same call,
    // for instance when pulseOffSeconds is 0. A newer request overwrites one still waiting, so the
    // last call wins.
    onPulseOffAnimationHasFinished_ =
        !highlightValue ? PendingHighlight::None
                        : (animate ? PendingHighlight::WithPulse : PendingHighlight::WithoutPulse);
    isHighlighting = highlightValue;
    RunPulseOff();
    return true;
}

void RummyHUDExpandableContainer::ShowHighlight(bool withPulse) {
    if (auto* glow = highlightImage.Get()) glow->GetObject().SetActive(true);
    // No clip is passed, so PlayClip looks it up by name in the glow's component.
    if (!PlayClip(highlightVFX.Get(),
                  withPulse ? pulseStartAnimation : activateHighlightNoPulseAnimation, nullptr,
                  highlightTween_)) {
        // No clip to bring the glow in: it shows at full strength.
        if (auto* glow = highlightImage.Get()) {
            // Only the alpha changes; the tint stays as it was.
            Engine::Color colour = glow->GetColor();
            colour.a = 1.0f;
            glow->SetColor(colour);
        }
    }
    if (withPulse && onPulseStarted) onPulseStarted();
}

bool RummyHUDExpandableContainer::PlayClip(Engine::Anim::ClipAnimationComponent* on,
                                           const std::string& clipName,
                                           std::shared_ptr<const Engine::Anim::AnimationClip> clip,
                                           KVT::UI::KVTTweenerPtr& running,
                                           void (RummyHUDExpandableContainer::*onComplete)()) {
    auto* manager = KVT::UI::KVTTweenManager::instance();
    // A clip given by the caller wins over the name, which is looked up only when there is none.
    if (!clip && on)
        if (const auto* state = on->Player().FindState(clipName)) clip = state->clip;
    // The same clip on the same component: its tween runs again from the
    // start, taken back from the tween engine's removal queue.
    auto* again = dynamic_cast<KVT::UI::KVTClipAnimationTweener*>(running.get());
    // onComplete is not looked at on this path. That works because each slot is always passed with
    // the same completion: pulseOffTimer_ with OnPulseOffFinished, the other two with none.
    if (again && manager && clip && again->target() == on && again->animationClip() == clip) {
        running->Remove(false, false);
        manager->ResetTweener(running);
        running->Retime(clip->Length(), 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
        running->Start();
        return true;
    }
    if (running) {
        running->Remove(false, false);
        running.reset();
    }
    // The old tween has already left its slot here, so a call that answers false still ends what
    // ran before.
    if (!on || !manager || !clip) return false;
    auto& player = on->Player();
    // The player finds clips by name; one missing there, or stored under that name with another
    // clip, is added.
    const auto* state = player.FindState(clip->Name());
    if (!state || state->clip != clip) player.AddClip(clip);
    // The tween engine is the clock: the component itself does not advance.
    on->SetEnabled(false);
    std::function<void()> completion;
    if (onComplete) {
        Engine::Handle<RummyHUDExpandableContainer> self(this);
        completion = [self, onComplete] {
            if (auto* c = self.Get()) (c->*onComplete)();
        };
    }
    auto tween = KVT::UI::KVTClipAnimationTweener::Create(
        on, clip, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, std::move(completion));
    // Put in its slot before it starts, so whatever runs during Start already finds it there.
    running = tween;
    tween->Start();
    return true;
}

void RummyHUDExpandableContainer::OnPulseOffFinished() {
    // Hidden before the pending request is handled, because that request may switch the glow on
    // again; the other order would hide it at once.
    if (auto* glow = highlightImage.Get()) glow->GetObject().SetActive(false);
    AnimatorHasPulseOffFinished();
}

void RummyHUDExpandableContainer::RunPulseOff() {
    // The glow fades through its off state when it has one and is shown.
    auto* glow = highlightImage.Get();
    // With a clip, the clip's own end brings on the next step; pulseOffSeconds then only has to be
    // above zero. A glow that is already dark skips the clip and waits on the timer below.
    if (glow && glow->GetObject().IsActiveSelf() && pulseOffSeconds > 0.0f &&
        PlayClip(highlightVFX.Get(), pulseOffAnimation, nullptr, pulseOffTimer_,
                 &RummyHUDExpandableContainer::OnPulseOffFinished))
        return;
    if (pulseOffTimer_) {
        pulseOffTimer_->Remove(false, false);
        pulseOffTimer_.reset();
    }
    if (glow) glow->GetObject().SetActive(false);
    // Nothing can be timed here, so the pending turn-on is handled within this call.
    if (pulseOffSeconds <= 0.0f || !KVT::UI::KVTTweenManager::instance()) {
        AnimatorHasPulseOffFinished();
        return;
    }
    Engine::Handle<RummyHUDExpandableContainer> self(this);
    // Keeps the same gap before the turn-on when there is no clip to play, 0.15 seconds by
    // default.
    pulseOffTimer_ = std::make_shared<KVT::UI::KVTGenericTweener>(pulseOffSeconds, [self] {
        if (auto* c = self.Get()) c->OnPulseOffFinished();
    });
    pulseOffTimer_->Start();
}

void RummyHUDExpandableContainer::AnimatorHasPulseOffFinished() {
    // Read and cleared first, so one request is carried out at most once. While dealing it is
    // dropped although isHighlighting stays true, so the next turn-on needs
    // ResetIsContainerHighlighting or a turn-off before it.
    const PendingHighlight pending = onPulseOffAnimationHasFinished_;
    onPulseOffAnimationHasFinished_ = PendingHighlight::None;
    if (pending != PendingHighlight::None && !(isDealing && isDealing()))
        ShowHighlight(pending == PendingHighlight::WithPulse);
}

void RummyHUDExpandableContainer::SetEmoteMenuButtonInteractable(bool interactable) {
    auto* button = emoteMenuButton.Get();
    if (!button) return;
    // Turning the button off takes effect at once and cancels a waiting restore. Turning it on
    // while the seat is hidden is only noted, and OnEmoteMenuHid carries it out.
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
    // Cleared before the callback, since SetHighlight would otherwise refuse the turn-on as
    // already done.
    isHighlighting = false;
    if (onEmoteMenuHidRestoreHighlight) onEmoteMenuHidRestoreHighlight();
}

Engine::UI::Button* RummyHUDExpandableContainer::GetEmoteMenuButton() const {
    return emoteMenuButton.Get();
}

Engine::UI::Image* RummyHUDExpandableContainer::GetEmoteMenuBubbleIndicator() const {
    return emoteMenuBubbleIndicator.Get();
}

void RummyHUDExpandableContainer::PlayGameStartAnimation() {
    auto* indicator = emoteMenuBubbleIndicator.Get();
    if (!indicator) return;
    indicator->GetObject().SetActive(true);
    // Shares indicatorTween_ with the idle wiggle, so starting either one ends the other.
    PlayClip(emoteMenuIndicatorAnimation.Get(), {}, gameStartPulse, indicatorTween_);
}

void RummyHUDExpandableContainer::PlayFirstTurnIdleAnimation() {
    if (isReplyBubbleActive && isReplyBubbleActive()) return;
    auto* indicator = emoteMenuBubbleIndicator.Get();
    if (!indicator) return;
    indicator->GetObject().SetActive(true);
    PlayClip(emoteMenuIndicatorAnimation.Get(), {}, firstTurnIdleWiggle, indicatorTween_);
}

void RummyHUDExpandableContainer::ResetEmoteBubbleIndicatorToNeutral() {
    auto* indicator = emoteMenuBubbleIndicator.Get();
    if (!indicator) return;
    // Stopped before the pose is set, or the tween's next step would overwrite it.
    if (indicatorTween_) {
        indicatorTween_->Remove(false, false);
        indicatorTween_.reset();
    }
    if (firstTurnIdleWiggle) {
        Engine::Anim::ObjectAnimationTarget target(indicator->GetObject());
        firstTurnIdleWiggle->Sample(0.0f, target);
        return;
    }
    // Without a wiggle clip there is no first pose to sample, so only the scale is restored.
    indicator->GetObject().GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Rummy::Table
