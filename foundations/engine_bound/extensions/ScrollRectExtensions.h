#pragma once
// Scroll views moved to their ends, scrolled to an item, and asked whether an
// item is in view. Normalised positions run from 0 to 1 on each axis, (0, 1)
// the top-left end and (1, 0) the bottom-right end. Misuse (the view itself
// as the item, or an item outside the view) goes to the engine's logs.
// Main thread only.
#include <optional>

#include "engine/math/Vector2.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace KVT::Extensions::EngineUI {

inline constexpr Engine::Vector2 SCROLL_RECT_TOP_LEFT{0, 1};
inline constexpr Engine::Vector2 SCROLL_RECT_BOTTOM_RIGHT{1, 0};

// For callers that keep a scrolling direction; nothing here reads it.
enum class ScrollToItemDirection : int { Both = 0, Horizontal = 1, Vertical = 2 };

// Each writes its position only when the view is not there already.
void ResetToTop(Engine::UI::ScrollRect& argScrollRect);
void ResetToBottom(Engine::UI::ScrollRect& argScrollRect);
void ResetToLeft(Engine::UI::ScrollRect& argScrollRect);
void ResetToRight(Engine::UI::ScrollRect& argScrollRect);
void ResetToBeginning(Engine::UI::ScrollRect& argScrollRect);
void ResetToEnd(Engine::UI::ScrollRect& argScrollRect);

// The content's anchored position that brings the item (moved by `offset`)
// to the view: the content's place less the item's, both in the view's own
// space, less half the viewport's size (`center`) or the item's. Only the
// axes the view scrolls along are kept when it scrolls one way only. The
// view itself as the item logs an error and gives (0, 0); an item outside
// the view logs an error and is computed all the same. (0, 0) for a view
// without content.
Engine::Vector2 GetAnchoredPositionToScrollToItem(const Engine::UI::ScrollRect& argScrollRect,
                                                  const Engine::UI::RectTransform& targetItem,
                                                  Engine::Vector2 offset, bool center);
// Moves the content there, or `lerpFactor` (clamped to [0, 1]) of the way
// from `startingPosition` when one is given; keeps a view that is not
// unrestricted within its ends, brings every canvas up to date and returns
// the content's anchored position.
Engine::Vector2 AutoPositionToItem(Engine::UI::ScrollRect& argScrollRect,
                                   const Engine::UI::RectTransform& targetItem,
                                   Engine::Vector2 offset, bool center,
                                   std::optional<Engine::Vector2> startingPosition,
                                   float lerpFactor);
Engine::Vector2 AutoPositionToItem(Engine::UI::ScrollRect& argScrollRect,
                                   const Engine::UI::RectTransform& targetItem);

// Whether the item's world rectangle overlaps the view's own (not its
// viewport's), touching edges not counted. The view itself is visible (with
// a warning); an item outside the view is not (with an error).
bool isItemVisible(const Engine::UI::ScrollRect& argScrollRect,
                   const Engine::UI::RectTransform& targetItem);
// Whether the box around the view's world corners holds the item's top-left
// corner (or its bottom-left one), edges included. The same two misuses as
// isItemVisible, with the same answers.
bool IsItemVisibleAtVerticalCorners(const Engine::UI::ScrollRect& argScrollRect,
                                    const Engine::UI::RectTransform& targetItem, bool atTopCorner);

}  // namespace KVT::Extensions::EngineUI
