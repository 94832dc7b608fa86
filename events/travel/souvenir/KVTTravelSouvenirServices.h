#pragma once
// What the souvenir manager asks of the app beyond the travel pattern's
// hooks: the ad-params texts that replace objectives, the existing-user flag
// behind the new-feature popup, the play menu and the progress-sync popup. An absent hook answers
// "nothing".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirAirplane;
class KVTTravelSouvenirCardToken;

struct KVTTravelSouvenirServices {
    // The "ad params" string of a key, "" when there is none.
    std::function<std::string(std::string_view key)> adParamString;
    // The game manager's flag: the player had the app before this version.
    std::function<bool()> isExistingUser;
    std::function<void()> dismissPlayMenu;
    std::function<void()> pauseGameplayTimer;
    // The progress-sync popup; its close button calls back.
    std::function<void(std::function<void()> onClose)> showCloudProgressSyncPopup;
    // The world-space map is in its unlock-next-level transition (which
    // turns input on itself when it ends).
    std::function<bool()> isMapUnlockingNextLevel;
    // The map screen's scrapbook: whether it shows, and its slide-out (the
    // callback runs once it has gone).
    std::function<bool()> isScrapbookShowing;
    std::function<void(std::function<void()> onDismissed)> dismissScrapbook;
    // The badge flow on the map screen after a won souvenir level: the shop
    // node's coins, the scrapbook made for a status, the souvenir flying
    // into it, its slide-in, the event-completed banner, the rewards
    // button's notification badge, the map walking on to the current level.
    std::function<bool()> hasMapScreenLayouts;
    std::function<void(std::int32_t level, std::function<void()> done)> playTokenShop;
    std::function<void(std::int32_t badgeStatus)> createScrapbook;
    std::function<void(std::int32_t level, std::function<void()> done)> flyBadgeToScrapbook;
    std::function<void(std::function<void()> done)> slideScrapbookIn;
    std::function<void(std::function<void()> done)> playEventCompleted;
    std::function<void(std::int32_t level)> markLevelNodeCollected;
    std::function<void(std::function<void()> done)> transitionMapToCurrentLevel;
    // The world-space map's clouds and play-button text.
    std::function<std::int32_t()> mapCloudLevel;
    std::function<void(std::int32_t level)> setMapCloudLevel;
    std::function<void(std::int32_t currentNode)> setCloudsAtNextNode;
    std::function<void(std::string text, bool blocked)> setPlayButtonText;
    // A new airplane under the main canvas (the UI manager's airplane
    // template), hidden; none without the template.
    std::function<std::shared_ptr<KVTTravelSouvenirAirplane>()> createAirplane;
    std::function<bool()> isLandscape;
    // A new card token from the UI manager's card-token template (its coin
    // and flare set up); none without the template.
    std::function<KVTTravelSouvenirCardToken*()> createCardToken;
    // The in-game toolbar (hidden in landscape while a coin flies).
    std::function<bool()> isToolbarShowing;
    std::function<void()> toggleToolbar;
    // The touch input is dragging a card group.
    std::function<bool()> isDraggingCardGroup;
};

}  // namespace KVT::Events::TravelSouvenir
