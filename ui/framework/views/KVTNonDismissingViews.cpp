/*
 * Asks the stack for at least one view that stays; an empty stack, or one with only leaving views,
 * gives false.
 */
#include "ui/framework/views/KVTNonDismissingViews.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

bool IsNonDismissingViewDisplayed(const KVTUIManagerBaseCore& ui) {
    const auto views = ui.DisplayedViews();
    return std::any_of(views.begin(), views.end(), [&ui](auto* v) { return !ui.IsDismissing(v); });
}

}  // namespace KVT::UI
