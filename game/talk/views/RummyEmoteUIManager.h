#pragma once
// The table's emote UI manager: its screens stand over the in-game HUD (the
// menu and the bubbles drawn last), the reply bubble takes its large form in
// German when there is one, and the text buttons stand where the playfield
// puts its emote text boxes for the screen's orientation.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/talk/views/TBXEmoteUIManager.h"

namespace Rummy::Talk {

class RummyEmoteUIManager : public TBX::Emotes::TBXEmoteUIManager {
public:
    using TBXEmoteUIManager::TBXEmoteUIManager;

    TBX::Emotes::TBXPlayerBubblesController* GetOrCreatePlayerBubblesController() override;
    TBX::Emotes::TBXReplyBubbleController* GetOrCreateReplyBubbleController() override;
    TBX::Emotes::TBXEmoteMenuController* GetOrCreateEmoteMenuController() override;
    Engine::Vector2 GetWorldPositionOffsetForTextEmoteButtonAtIndex(int index,
                                                                    bool portrait) override;

    // The person's seat button that opens the menu takes touches or not.
    void SetAppUserEmoteMenuButtonInteractable(bool interactable);
    // The menu in front of the bubbles.
    void SetEmoteMenuControllerAsLastSibling();

    // Switches the seat's button; none: no seat.
    std::function<void(bool)> setAppUserEmoteMenuButtonInteractable;
    // The current language code; none: not German.
    std::function<std::string()> languageCode;
    // The playfield's emote text box places per orientation; none: the
    // places of the menu's style.
    std::function<std::vector<Engine::Vector2>(bool portrait)> emoteTextBoxPositions;
};

}  // namespace Rummy::Talk
