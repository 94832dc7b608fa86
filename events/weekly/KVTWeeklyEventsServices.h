#pragma once
// What the weekly events manager asks of the app around it: the player's
// settings, the game in play, the screens of the UI manager, the in-game
// header, analytics and rewarded videos (its message boxes go to the
// registered UI manager). The composition root that
// places the manager fills these; an absent hook answers "nothing".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "events/framework/KVTEventManagerServices.h"
#include "foundations/time/DateTime.h"

namespace KVT::Goals {
class KVTIGoalGameLogic;
}
namespace KVT::Objectives {
class KVTObjectiveGoal;
}

namespace KVT::Events {

class KVTWeeklyEventDefinition;

struct KVTWeeklyEventsServices : KVTEventManagerServices {
    using Params = std::map<std::string, std::string>;

    // The player and the settings.
    std::function<bool()> eventsEnabled;
    std::function<bool()> isFreshInstall;
    std::function<System::DateTime()> freshInstallDateTime;
    std::function<System::DateTime()> gameLastRanTime;
    // The game in play.
    std::function<bool()> isGameInProgress;
    std::function<bool()> isReplaying;
    std::function<bool()> isWinningSequencePlaying;
    std::function<bool()> isOutOfMoves;
    std::function<const Goals::KVTIGoalGameLogic*()> goalGameLogic;
    std::function<void()> clearCurrentDeal;
    // Deals the weekly event game (the current objective's deal).
    std::function<void()> dealWeeklyEventGame;
    // Deals the same deal again as a replay.
    std::function<void()> replaySameDeal;
    // Turns the current deal into a random one and deals it again.
    std::function<void()> replayAsRandomDeal;
    std::function<void()> loseGame;
    std::function<void()> undoLastMove;
    std::function<void(std::string_view)> setLastKnownEntryPoint;
    // The UI manager.
    std::function<void(const KVTWeeklyEventDefinition&)> showNewEventPrompt;
    std::function<void(const KVTWeeklyEventDefinition&)> showEndEventPrompt;
    std::function<void(const KVTWeeklyEventDefinition&)> showEndingSoonPrompt;
    std::function<void(std::int32_t level)> showBlockerPrompt;
    std::function<bool()> isAnyViewOnTop;
    std::function<void()> dismissAllViews;
    std::function<bool()> isSagaMapShowing;
    std::function<void()> showSagaMap;
    std::function<void()> dismissSagaMap;
    std::function<void(int seconds, const std::string& text)> setSagaMapTimeLeft;
    std::function<void(const std::string& text, bool blocked)> setSagaMapPlayButtonText;
    std::function<void(bool enabled, bool gleam)> setSagaMapPlayButtonEnabled;
    std::function<void()> playSagaMapPlayButtonSound;
    std::function<void()> showPlayMenuAfterEvent;
    std::function<void(bool)> setUIInputEnabled;
    std::function<bool()> wantsGameHUD;
    std::function<bool()> isCrossPromoTrayOpen;
    std::function<bool()> isLandscape;
    std::function<void()> createPlayfieldButton;
    std::function<void()> showPlayfieldButton;
    // The in-game button's badge shows the current event (when the button
    // exists).
    std::function<void()> updatePlayfieldButtonBadge;
    // The in-game header's objective.
    std::function<void(const Objectives::KVTObjectiveGoal&, bool achieved)> showHeaderObjective;
    std::function<void(const Objectives::KVTObjectiveGoal&)> updateHeaderProgress;
    std::function<void(std::shared_ptr<Engine::Sprite>, std::shared_ptr<Engine::Sprite>)>
        setHeaderDecorations;
    std::function<void()> toggleToolbar;
    // Analytics and rewarded videos.
    std::function<void(std::int32_t event, std::int32_t value)> logConversionValue;
    std::function<void(std::string_view event, const Params& params)> logAnalyticsEvent;
    std::function<std::int32_t()> rewardedVideosWatchedThisSession;
    std::function<bool()> isAdBusy;
    std::function<void(const std::string& location, const std::string& rewardType,
                       std::int32_t amount, std::function<void()> onRewarded)>
        offerRewardedVideo;
    // The game's statistics: the recorded times under a key; none without
    // statistics.
    std::function<const std::vector<float>*(std::string_view recordKey)> statisticsRecords;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace KVT::Events
