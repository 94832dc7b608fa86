/*
 * Adds the table's behaviour by letting the base class make a screen and then adjusting its draw
 * order, form or placement. The base's handles are the shared state: an override reads them to
 * tell a screen that already stands from one about to be made. The callbacks for language, text
 * places and seat button are optional and tested before use, so an unset one falls back or does
 * nothing.
 */
#include "game/talk/views/RummyEmoteUIManager.h"

#include "engine/core/Object.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/TBXPlayerBubblesController.h"
#include "game/talk/views/TBXReplyBubbleController.h"

namespace Rummy::Talk {

using namespace TBX::Emotes;

namespace {
// Drawn over everything the HUD holds.
template <class T>
T* AsLastChild(T* screen) {
    if (screen) screen->GetObject().SetAsLastSibling();
    return screen;
}
}  // namespace

TBXPlayerBubblesController* RummyEmoteUIManager::GetOrCreatePlayerBubblesController() {
    // Read before the base call, because afterwards the handle is set even on the first call and a
    // new screen would not be raised. Later calls leave the order alone.
    const bool made = playerBubblesController.Get() != nullptr;
    auto* bubbles = TBXEmoteUIManager::GetOrCreatePlayerBubblesController();
    return made ? bubbles : AsLastChild(bubbles);
}

TBXEmoteMenuController* RummyEmoteUIManager::GetOrCreateEmoteMenuController() {
    const bool made = playerEmoteMenuController.Get() != nullptr;
    auto* menu = TBXEmoteUIManager::GetOrCreateEmoteMenuController();
    return made ? menu : AsLastChild(menu);
}

TBXReplyBubbleController* RummyEmoteUIManager::GetOrCreateReplyBubbleController() {
    // An existing bubble is returned as it is, so a later change of language doesn't swap its
    // form.
    if (auto* made = replyBubbleController.Get()) return made;
    if (definitions_ && definitions_->replyBubbleControllerLarge && languageCode &&
        languageCode() == "DE") {
        replyBubbleController = definitions_->replyBubbleControllerLarge(parent_);
        return replyBubbleController.Get();
    }
    return TBXEmoteUIManager::GetOrCreateReplyBubbleController();
}

void RummyEmoteUIManager::SetAppUserEmoteMenuButtonInteractable(bool interactable) {
    if (setAppUserEmoteMenuButtonInteractable) setAppUserEmoteMenuButtonInteractable(interactable);
}

void RummyEmoteUIManager::SetEmoteMenuControllerAsLastSibling() {
    if (playerBubblesController.Get() == nullptr) return;
    if (auto* menu = playerEmoteMenuController.Get()) menu->GetObject().SetAsLastSibling();
}

Engine::Vector2 RummyEmoteUIManager::GetWorldPositionOffsetForTextEmoteButtonAtIndex(
    int index, bool portrait) {
    if (emoteTextBoxPositions) {
        const std::vector<Engine::Vector2> places = emoteTextBoxPositions(portrait);
        // With 3 places, index 2 takes the last one, while 3 or -1 goes to the base.
        if (index >= 0 && static_cast<std::size_t>(index) < places.size())
            return places[static_cast<std::size_t>(index)];
        return TBXEmoteUIManager::GetWorldPositionOffsetForTextEmoteButtonAtIndex(index, portrait);
    }
    // This table's text boxes stand where the menu's style puts them.
    const auto* menu = playerEmoteMenuController.Get();
    if (const auto* element = menu ? menu->element() : nullptr)
        return element->StyleTextOffset(index);
    return TBXEmoteUIManager::GetWorldPositionOffsetForTextEmoteButtonAtIndex(index, portrait);
}

}  // namespace Rummy::Talk
