#pragma once
// What the holiday events manager asks of the app around it beyond the
// travel pattern's hooks: the holiday deal and a random deal, the hub's
// lock-out of new players, and the objective header with its look. The
// composition root that places the kind fills these; an absent hook answers
// "nothing".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "events/travel/KVTTravelEventsServices.h"
#include "ui/shell/widgets/interfaces/KVTObjectiveHeaderType.h"

namespace KVT::Events::Holiday {

using KVTHolidayMessageBox = Travel::KVTTravelMessageBox;
using KVTHolidayPromptRequest = Travel::KVTTravelPromptRequest;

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
    // The card's gold label for a suit.
    std::function<std::string(std::int32_t suit)> suitGoldLabel;
};

}  // namespace KVT::Events::Holiday
