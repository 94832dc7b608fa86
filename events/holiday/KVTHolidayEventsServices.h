#pragma once
// What the holiday events manager asks of the app around it beyond the
// travel pattern's hooks: the holiday deal and a random deal, the hub's
// lock-out of new players, the map screen's play button, time label and
// badge animation, the world-space map's creation, and the objective header
// with its look. The composition root that places the kind fills these; an
// absent hook answers "nothing".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "ui/shell/widgets/interfaces/KVTObjectiveHeaderType.h"

namespace KVT::Events {
class KVTEventsHubSagaMapWorldSpaceController;
}

namespace KVT::Events::Holiday {

using KVTHolidayMessageBox = Travel::KVTTravelMessageBox;
using KVTHolidayPromptRequest = Travel::KVTTravelPromptRequest;

// The badge-earned animation as the manager fills it; the map screen plays it.
struct KVTHolidayBadgeAnimation {
    std::string badgeSprite, borderSprite;
    Engine::Color badgeColor{1, 1, 1, 1}, borderColor{1, 1, 1, 1};
    float badgeScale = 0.3f;
    bool gleam = true;
    float dimmerFadeInDuration = 0, badgeFadeInDuration = 0, badgeAppearDuration = 0,
          holdDuration = 0, moveToTabDuration = 0, badgeFadeOutDuration = 0, dimmerAlpha = 0,
          appearTweenElasticity = 0, minimumBadgeScale = 0;
};

struct KVTHolidayEventsServices : Travel::KVTTravelEventsServices {
    // The game logic deals the current objective's deal as a holiday game
    // (the travel hook dealTravelEventGame is not used by this kind).
    std::function<void()> dealHolidayEventGame;
    // Raises the kind's internal link by name (the merge link that opens
    // the map after a cloud merge mid-deal).
    std::function<void(std::string_view linkName)> triggerInternalLink;
    std::function<void()> dealRandomGame;
    std::function<void()> removeEventLockoutForNewUsers;
    // The in-game header shows the goal in that look.
    std::function<void(const Objectives::KVTObjectiveGoal&, ::KVT::UI::KVTObjectiveHeaderType,
                       bool achieved)>
        showHolidayHeaderObjective;
    // The map screen: the play button's border and text, the time label
    // (whole seconds left and the hub's text) and the badge animation (its
    // callback runs when it ends).
    std::function<void(const std::string& title,
                       const Events::UI::KVTEventsHubSagaMapScreenThemeConfig& theme)>
        configureSagaMapScreen;
    std::function<void(bool)> setSagaMapPlayButtonBorder;
    std::function<void(const std::string& text, bool blockedStyle)> setSagaMapPlayButtonText;
    std::function<void(std::int64_t secondsLeft, const std::string& hubText)> setSagaMapTimeLeft;
    std::function<bool()> sagaMapHasLayoutElements;
    std::function<void(const KVTHolidayBadgeAnimation&, std::function<void()> done)>
        playBadgeEarnedAnimation;
    // The world-space map from its template; none (with the reason) when it
    // cannot load.
    std::function<std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController>(std::string& error)>
        createSagaMapWorldSpace;
    // The card's gold label for a suit.
    std::function<std::string(std::int32_t suit)> suitGoldLabel;
};

}  // namespace KVT::Events::Holiday
