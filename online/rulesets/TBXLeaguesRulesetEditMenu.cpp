/*
 * Runs the ruleset picker: a carousel of cards over the manager's visible rulesets, with arrows,
 * dragging and a close button. Init wires the buttons and makes the menu the carousel's delegate,
 * then Populate fills rulesetDefinitions, from which the delegate methods build the cells.
 * lastKnownCardIndex is the shared position: it indexes rulesetDefinitions, is -1 when no card is
 * known, and decides the arrows, the next slide and the ruleset reported on closing. JumpToIndex
 * moves to a card at once or by tween. When shown, the menu can also play an unlock presentation
 * as a chain of timed steps.
 */
#include "online/rulesets/TBXLeaguesRulesetEditMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Ruleset {

using Menu = TBXLeaguesRulesetEditMenu;

namespace {
constexpr float kDimmedArrowAlpha = 0.4f;

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}

// The carousel's hooks are the card game's own (its framework layer), not
// the leagues'.
void PlayCoreSound(std::string_view name) {
    const auto* hooks = KVT::Audio::KVTCoreAudioHooks::instance();
    KVT::Audio::KVTAudioHookExtensions::PlayNullCheck(hooks ? hooks->Hook(name) : nullptr);
}
}  // namespace

void Menu::DescribeFields(Engine::FieldTable<Menu>& t) {
    t.Field("closeButton", &Menu::closeButton)
        .Field("cardCarousel", &Menu::cardCarousel)
        .Field("cardPrefab", &Menu::cardPrefab)
        .Field("cardCarouselTransform", &Menu::cardCarouselTransform)
        .Field("carouselSlideTweenTime", &Menu::carouselSlideTweenTime)
        .Field("unlockedCardDisplayTime", &Menu::unlockedCardDisplayTime)
        .Field("carouselSlideTweenType", &Menu::carouselSlideTweenType)
        .Field("arrowLeft", &Menu::arrowLeft)
        .Field("arrowRight", &Menu::arrowRight)
        .Field("buttonLeft", &Menu::buttonLeft)
        .Field("buttonRight", &Menu::buttonRight)
        .Field("cardUnlockAnimation", &Menu::cardUnlockAnimation);
}

void Menu::Init() {
    Engine::Handle<Menu> self(this);
    // Clears a button's old listeners before adding the new one, so a click runs a single action.
    // The action gets the menu through a handle and is skipped when the menu no longer exists.
    const auto bind = [&](Engine::UI::Button* button, auto action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (auto* menu = self.Get()) action(*menu);
        });
    };
    bind(closeButton.Get(), [](Menu& m) { m.HandleCloseButtonClicked(true); });
    bind(buttonLeft.Get(), [](Menu& m) { m.SlideCarouselToNextCard(-1); });
    bind(buttonRight.Get(), [](Menu& m) { m.SlideCarouselToNextCard(+1); });
    // The prefab's width becomes the size of each carousel cell, so it has to be read before
    // Populate reloads the carousel.
    if (auto* card = cardPrefab.Get())
        if (auto* rect = Engine::UI::RectTransform::Of(card->GetObject()))
            savedCellViewSize = rect->Size().x;
    auto* carousel = cardCarousel.Get();
    if (carousel) {
        cardCarouselTransform = Engine::Handle<Engine::UI::RectTransform>(carousel->ScrollRect());
        carousel->setCarouselDelegate(this);
        if (auto* content = carousel->content.Get()) content->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The picker's close saves through the manager (the close button only
    // raises the change; a card's select button saves from the card).
    onButtonCloseClicked += [](bool pressed, DefinitionPtr ruleset) {
        if (auto* manager = TBXLeaguesRulesetManager::Current())
            manager->OnSaveRuleset(pressed, std::move(ruleset));
    };
    // Runs after the delegate and the cell size are set, because the reloaded cells are described
    // by this menu's delegate methods.
    Populate();
    if (carousel) {
        // A drag scrolls the carousel without passing through JumpToIndex, so the known index has
        // to be brought up to date when the drag ends.
        carousel->onDragEndedAction = [self] {
            if (auto* menu = self.Get()) menu->UpdateLastKnownIndex();
        };
    }
}

// Adds the action beside the listeners already there, so saving on close still happens. An empty
// function is ignored.
void Menu::AddOnCloseAction(std::function<void()> action) {
    if (action) onButtonCloseClicked += [action](bool, DefinitionPtr) { action(); };
}

// Takes a fresh list from the manager and scrolls back to the start. Without a manager the list is
// empty and the carousel gets no cells. lastKnownCardIndex is left as it was, so callers move to a
// card themselves.
void Menu::Populate() {
    auto* manager = TBXLeaguesRulesetManager::Current();
    rulesetDefinitions =
        manager ? manager->GetAllVisibleDefinitions() : std::vector<DefinitionPtr>{};
    if (auto* carousel = cardCarousel.Get()) {
        carousel->ReloadData();
        carousel->SetScrollPosition(0.0f);
    }
}

// Goes there without a tween. A selected ruleset that is not among the visible ones falls back to
// the first card.
void Menu::JumpToSelectedRuleset() {
    auto* manager = TBXLeaguesRulesetManager::Current();
    const auto selected = manager ? manager->GetSelectedRuleset(true) : nullptr;
    const auto it = std::find(rulesetDefinitions.begin(), rulesetDefinitions.end(), selected);
    JumpToIndex(it == rulesetDefinitions.end()
                    ? 0
                    : static_cast<std::int32_t>(it - rulesetDefinitions.begin()),
                0.0f, TweenEasing::Linear, false);
}

void Menu::RefreshCells() {
    if (auto* carousel = cardCarousel.Get()) {
        carousel->RefreshActiveCells();
        carousel->DecorateActiveCells();
    }
}

// Card indices count rulesets only, while the carousel's data indices also count the padding
// cells, hence the conversion here and its reverse in GetCurrCardIndexFromCarousel.
float Menu::GetScrollPositionForCardIndex(std::int32_t argCardIndex) const {
    const auto* carousel = cardCarousel.Get();
    return carousel ? carousel->CenteredPositionOf(CardToDataIndex(argCardIndex)) : 0.0f;
}

std::int32_t Menu::GetCurrCardIndexFromCarousel() const {
    const auto* carousel = cardCarousel.Get();
    return carousel ? DataIndexToCard(carousel->NearestCellToCenter()) : -1;
}

// Records the current card and updates what depends on it, without scrolling. Out-of-range and
// unchanged values are ignored, so the sound and the flag change happen only on a real move.
void Menu::SetLastKnownCardIndex(std::int32_t newValue, bool playUpdateSound) {
    if (rulesetDefinitions.empty()) Populate();
    if (newValue < 0 || newValue >= CardCount() || newValue == lastKnownCardIndex) return;
    lastKnownCardIndex = newValue;
    if (playUpdateSound) PlayCoreSound("carouselScrollTick");
    // Each arrow is dimmed at its own end: with three cards, index 0 dims the left and index 2 the
    // right. A single card dims both.
    SetAlpha(arrowLeft.Get(), newValue == 0 ? kDimmedArrowAlpha : 1.0f);
    SetAlpha(arrowRight.Get(), newValue == CardCount() - 1 ? kDimmedArrowAlpha : 1.0f);
    // Reaching a card counts as having seen it, so its recently unlocked mark goes and the next
    // redraw can show it without the lock.
    if (const auto& ruleset = rulesetDefinitions[static_cast<std::size_t>(newValue)])
        ruleset->ToggleUnlockedRecently(false);
}

void Menu::SlideCarouselToNextCard(std::int32_t argDirection) {
    if (CardCount() < 1) return;
    // Clamping makes the ends stop instead of wrap: with three cards, index 2 and direction +1
    // give 3, clamped to 2, and the method returns without slide or sound. From -1 either arrow
    // leads to card 0.
    const std::int32_t target = std::clamp(lastKnownCardIndex + argDirection, 0, CardCount() - 1);
    if (target == lastKnownCardIndex) return;
    JumpToIndex(target, carouselSlideTweenTime, carouselSlideTweenType, false);
    PlayCoreSound("carouselArrowTap");
}

void Menu::JumpToIndex(std::int32_t indexToJumpTo, float tweenTime, TweenEasing tweenType,
                       bool playSound) {
    if (CardCount() < 1) return;
    const std::int32_t index = std::clamp(indexToJumpTo, 0, CardCount() - 1);
    // The index is stored before the carousel is checked, so a jump made while the carousel is
    // inactive is remembered and OnEnabled can scroll to it later.
    SetLastKnownCardIndex(index, false);
    auto* carousel = cardCarousel.Get();
    if (!carousel || !carousel->GetObject().IsActiveInHierarchy()) return;
    // The snap and any unfinished slide are stopped first, since they would go on writing the
    // scroll position against this move. The start position is read afterwards, so a new slide
    // continues from where the old one stopped.
    carousel->StopSnapTween();
    if (slideTween_ && !slideTween_->tweenCompleted()) slideTween_->Remove(false, false);
    const float from = carousel->ScrollPosition();
    const float to = GetScrollPositionForCardIndex(index);
    if (tweenTime <= 0.0f) {
        carousel->SetScrollPosition(to);
        RefreshCells();
        return;
    }
    Engine::Handle<Menu> self(this);
    // Shared storage lets the tween callback remember the centred card from one step to the next.
    auto centred = std::make_shared<std::int32_t>(GetCurrCardIndexFromCarousel());
    tweening_ = true;
    slideTween_ = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, from, to, playSound, centred](float eased, bool finished) {
            auto* menu = self.Get();
            auto* list = menu ? menu->cardCarousel.Get() : nullptr;
            if (!list) return;
            // Plain interpolation on the eased value: from 100 to 300 at 0.25 gives 150. The cells
            // are then refreshed so that their look follows the scroll.
            list->SetScrollPosition(from + (to - from) * eased);
            menu->RefreshCells();
            if (playSound) {
                const std::int32_t now = menu->GetCurrCardIndexFromCarousel();
                // The tick sounds when another card reaches the centre, not on each step of the
                // tween.
                if (now != *centred) {
                    *centred = now;
                    PlayCoreSound("carouselScrollTick");
                }
            }
            if (finished) menu->tweening_ = false;
        },
        tweenTime, 0.0f, tweenType);
    slideTween_->Start();
}

// Puts the carousel back on the remembered card. A running slide is left alone, as an instant jump
// would cut it short.
void Menu::ResyncCarouselWithLastKnownIndex() {
    if (tweening_) return;
    if (lastKnownCardIndex >= 0) {
        JumpToIndex(lastKnownCardIndex, 0.0f, TweenEasing::Linear, false);
        RefreshCells();
    }
}

void Menu::OnEnabled() {
    if (!currentlyDisabled) return;
    currentlyDisabled = false;
    ResyncCarouselWithLastKnownIndex();
}

// Keeps the scroll position between the centred positions of the first and last card, so the
// padding cells cannot be scrolled to the centre.
void Menu::ClampScroll() {
    auto* carousel = cardCarousel.Get();
    if (!carousel || CardCount() < 1 || !carousel->HasValidLayout()) return;
    const float lo = GetScrollPositionForCardIndex(0);
    const float hi = GetScrollPositionForCardIndex(CardCount() - 1);
    const float position = carousel->ScrollPosition();
    // std::clamp needs its lower bound first, so the two ends are sorted instead of assuming that
    // positions grow with the index.
    const float clamped = std::clamp(position, std::min(lo, hi), std::max(lo, hi));
    // The tolerance scales with the position: near 2000 it is about 0.002, so an overshoot of
    // 0.001 is left alone. The tiny floor keeps it above zero at position 0, where a difference of
    // 0 would otherwise pass the >= test and cause a needless refresh.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(clamped), std::fabs(position)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(clamped - position) >= tolerance) {
        carousel->SetScrollPosition(clamped);
        RefreshCells();
    }
}

// Reports the ruleset to listeners. When the user pressed close, the index first returns to the
// selected ruleset, so merely browsing to another card does not report that card. Otherwise the
// current card is reported, or null when the index is out of range.
void Menu::HandleCloseButtonClicked(bool userPressedCloseButton) {
    if (userPressedCloseButton) {
        const auto* manager = TBXLeaguesRulesetManager::Current();
        const auto selected = manager ? manager->selectedRuleset : nullptr;
        const auto it = std::find(rulesetDefinitions.begin(), rulesetDefinitions.end(), selected);
        lastKnownCardIndex = it == rulesetDefinitions.end()
                                 ? -1
                                 : static_cast<std::int32_t>(it - rulesetDefinitions.begin());
    }
    const DefinitionPtr ruleset =
        lastKnownCardIndex >= 0 && lastKnownCardIndex < CardCount()
            ? rulesetDefinitions[static_cast<std::size_t>(lastKnownCardIndex)]
            : nullptr;
    onButtonCloseClicked.Trigger(userPressedCloseButton, ruleset);
}

// --- The unlock presentation
// ----------------------------------------------------------------------

void Menu::OnViewWasShown() {
    // An index of -1 means no card is known, as after closing with a selection that is not in the
    // list, so the list is fetched again.
    if (lastKnownCardIndex == -1) Populate();
    if (CardCount() < 1) return;
    auto* manager = TBXLeaguesRulesetManager::Current();
    const DefinitionPtr r = manager ? manager->GetRecentlyUnlockedRuleset() : nullptr;
    if (!r) return;
    // The ruleset is already unlocked, so it is locked again for the show, with the override set
    // to not hidden. The card can then slide in with its lock and open in view.
    r->SetHiddenWhenLockedOverride(false);
    r->ResetUnlockConditionMet();
    const auto it = std::find(rulesetDefinitions.begin(), rulesetDefinitions.end(), r);
    const std::int32_t i = it == rulesetDefinitions.end()
                               ? 0
                               : static_cast<std::int32_t>(it - rulesetDefinitions.begin());
    JumpToIndex(i, carouselSlideTweenTime, carouselSlideTweenType, false);
    RefreshCells();
    Engine::Handle<Menu> self(this);
    // This wait lasts as long as the slide, so the unlock animation starts when the card has
    // arrived. By then the cell should be active, which CardInCell needs.
    auto afterSlide =
        std::make_shared<KVT::UI::KVTGenericTweener>(carouselSlideTweenTime, [self, i, r] {
            auto* menu = self.Get();
            if (!menu) return;
            menu->StartCardUnlockAnimation(i, r, menu->carouselSlideTweenTime, [self, r] {
                auto* m = self.Get();
                if (!m) return;
                // The order matters. SetUnlockConditionMet takes effect because the condition was
                // reset earlier, but it also raises isUnlockedRecently, which keeps the lock
                // drawn. That flag is therefore cleared before the cells are refreshed.
                r->ResetHiddenWhenLockedOverride();
                r->SetUnlockConditionMet();
                r->ToggleUnlockedRecently(false);
                m->RefreshCells();
                auto back = std::make_shared<KVT::UI::KVTGenericTweener>(
                    m->unlockedCardDisplayTime, [self] {
                        // After the unlocked card has been on display, the carousel slides to the
                        // selected ruleset. The selection is looked up now, not when the show
                        // began, so a change made meanwhile counts.
                        auto* again = self.Get();
                        auto* rulesets = TBXLeaguesRulesetManager::Current();
                        if (!again || !rulesets) return;
                        const auto selected = rulesets->GetSelectedRuleset(true);
                        const auto at = std::find(again->rulesetDefinitions.begin(),
                                                  again->rulesetDefinitions.end(), selected);
                        again->JumpToIndex(
                            at == again->rulesetDefinitions.end()
                                ? 0
                                : static_cast<std::int32_t>(at - again->rulesetDefinitions.begin()),
                            again->carouselSlideTweenTime, again->carouselSlideTweenType, false);
                    });
                back->Start();
            });
        });
    afterSlide->Start();
}

// Searches the active cells only, so a card scrolled out of the carousel's active range gives
// null, as does a cell that is not a ruleset card.
TBXLeaguesRulesetCardView* Menu::CardInCell(std::int32_t dataIndex) const {
    const auto* carousel = cardCarousel.Get();
    if (!carousel) return nullptr;
    for (const auto& handle : carousel->ActiveCellViews())
        if (auto* cell = handle.Get(); cell && cell->dataIndex == dataIndex)
            return dynamic_cast<TBXLeaguesRulesetCardView*>(cell);
    return nullptr;
}

void Menu::StartCardUnlockAnimation(std::int32_t index, const DefinitionPtr& /*definition*/,
                                    float delay, std::function<void()> onComplete) {
    // A previous unlock animation still under way is removed, so that two do not run at once.
    if (cardUnlockAnimationTweener && !cardUnlockAnimationTweener->tweenCompleted())
        cardUnlockAnimationTweener->Remove(true, false);
    auto* card = CardInCell(CardToDataIndex(index));
    auto* animation =
        card ? card->GetObject().FindInChildren<Engine::Anim::ClipAnimationComponent>(true)
             : nullptr;
    cardUnlockAnimationComponent = Engine::Handle<Engine::Anim::ClipAnimationComponent>(animation);
    // The delay is not used on this path: the clip's tweener starts at once and onComplete follows
    // its end.
    if (animation && cardUnlockAnimation) {
        cardUnlockAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
            animation, cardUnlockAnimation, 0.0f, TweenEasing::Linear, [onComplete] {
                if (onComplete) onComplete();
            });
        cardUnlockAnimationTweener->Start();
        return;
    }
    // Without a card, animation component or clip, a plain wait stands in for the animation, so
    // onComplete still runs and the ruleset is unlocked again.
    auto wait = std::make_shared<KVT::UI::KVTGenericTweener>(delay, [onComplete] {
        if (onComplete) onComplete();
    });
    wait->Start();
}

// --- The carousel's delegate
// ---------------------------------------------------------------------------

int Menu::GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& /*list*/) {
    // Padding at both ends lets the first and last card reach the centre. An empty list gives 0
    // cells, not a row of bare padding.
    return rulesetDefinitions.empty() ? 0 : CardCount() + 2 * NUM_PADDING_CELLS;
}

float Menu::GetCellViewSize(KVT::UI::KVTRecyclingScrollList& /*list*/, int /*dataIndex*/) {
    return savedCellViewSize;
}

KVT::UI::KVTRecyclingCellView* Menu::GetCellView(KVT::UI::KVTRecyclingScrollList& list,
                                                 int dataIndex, int /*cellIndex*/) {
    auto* prefab = cardPrefab.Get();
    auto* view = prefab ? list.GetCellView(*prefab) : nullptr;
    auto* card = dynamic_cast<TBXLeaguesRulesetCardView*>(view);
    if (!card) {
        KVT::Common::KVTLogger::LogError("Invalid cell sent to GetCellView");
        return nullptr;
    }
    const std::int32_t index = DataIndexToCard(dataIndex);
    // With three rulesets, indices 0 to 2 are cards, while -1 and 3 are padding. Both fields are
    // written each time because a reused cell still holds its former ruleset, and they must be set
    // before RefreshCellView reads them.
    card->isPaddingCell = index < 0 || index >= CardCount();
    card->rulesetDefinition =
        card->isPaddingCell ? nullptr : rulesetDefinitions[static_cast<std::size_t>(index)];
    card->RefreshCellView();
    return card;
}

void Menu::DecorateCellView(KVT::UI::KVTCarouselScroller& /*scroller*/,
                            KVT::UI::KVTRecyclingCellView& cellView, float /*distance*/,
                            int /*dataIndex*/, int /*cellIndex*/) {
    auto* card = dynamic_cast<TBXLeaguesRulesetCardView*>(&cellView);
    if (!card) {
        KVT::Common::KVTLogger::LogError("Invalid cell sent to DecorateCellView");
        return;
    }
    // The distance from the centre plays no part: decorating redraws the card, which is how
    // RefreshCells brings lock and selection changes onto the visible cards.
    card->RefreshCellView();
}

}  // namespace TBX::Ruleset
