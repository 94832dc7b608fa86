#pragma once
// What the jigsaw kind asks of the app around it beyond every weekly kind's
// hooks: the game logic's entry point and deal, the UI manager's board
// screen, popups and input lock, the in-game button, the settings, the hub's
// time text and the frame timers. The composition root that places the kind
// fills these; an absent hook answers "nothing".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "events/framework/KVTWeeklyEventServices.h"

namespace Engine {
class Material;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace KVT::Events::Jigsaw {

class KVTJigsawScreenController;

// The generic events prompt of the hub, as the kind fills it.
using KVTJigsawPromptRequest = KVTWeeklyEventPromptRequest;

struct KVTJigsawServices : KVTWeeklyEventServices {
    // The game logic.
    std::function<void(std::string_view)> setLastEntryPoint;
    std::function<bool()> isCurrentDealAnEventDeal;
    // The UI manager.
    std::function<void(bool)> setUIInputEnabled;
    std::function<void(std::function<void()> onCollect)> showPieceEarnedPopup;
    std::function<void()> dismissPieceEarnedPopup;
    // The piece-earned popup exists and is not transitioning.
    std::function<bool()> isPieceEarnedPopupShownSteady;
    std::function<void()> dismissWinAnimationPopup;
    std::function<void()> showPlayfieldButton;
    // The in-game events button's current container (the hub's
    // GetPlayfieldButtonRectTransform), which earned pieces fly into; none
    // without the button.
    std::function<Engine::UI::RectTransform*()> playfieldButtonContainer;
    std::function<void()> showCloudSaveReminder;
    // The board screen: made from its template under the UI manager's
    // canvas (none when it cannot be), then presented and dismissed by the
    // UI manager.
    std::function<KVTJigsawScreenController*(const std::string& templatePath)> makeBoardScreen;
    std::function<void(KVTJigsawScreenController&)> presentBoardScreen;
    std::function<void(KVTJigsawScreenController&)> dismissBoardScreen;
    // The board's first-time overlay, made from its template and shown; the
    // callback runs when it has been dismissed.
    std::function<void(std::function<void()> onDismissed)> showFtueOverlay;
    std::function<void()> showSettingsMenu;
    // The UI manager's screen-size change is still to come.
    std::function<bool()> isScreenSizeChangePending;
    // The game manager: the preferences saved without a cloud save, and the
    // gameplay timer paused while the board covers the game.
    std::function<void()> savePreferences;
    std::function<void()> pauseGameplayTimer;
    std::function<void()> clearHints;
    // The UI manager's screen-size notice: subscribes the handler and
    // answers the way to unsubscribe it; and the UI camera's orthographic
    // size, which the board's camera follows.
    std::function<std::function<void()>(std::function<void()>)> subscribeScreenSizeChanged;
    std::function<float()> uiCameraOrthographicSize;
    // The UI configuration: the material of a named entry
    // ("jigsawEventIconMaterial", "jigsawPiecePreviewMaterial"), none when
    // not configured; the template paths ("jigsawUIFtuePath",
    // "jigsawEventPuzzleWidget", "jigsawPointer") are every weekly kind's.
    std::function<std::shared_ptr<Engine::Material>(std::string_view entry)>
        uiConfigurationMaterial;
    // The player and the settings.
    std::function<bool()> hasUserSettings;
    // The events hub's screens beyond its interface.
    std::function<bool()> hubHasPlayfieldButton;
    std::function<std::string(bool withLabel)> hubTimeLeftText;
    // The reward collection for the current year.
    std::function<void()> hubShowRewardCollection;
    // The English name of a text key, for analytics.
    std::function<std::string(std::string_view)> englishText;
};

}  // namespace KVT::Events::Jigsaw
