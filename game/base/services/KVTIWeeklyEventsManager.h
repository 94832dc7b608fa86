#pragma once
// The weekly objective events as the game logic, the shell and the screens
// see them: their deals are the WeeklyEvent deals. The weekly events manager
// of the events implements it and registers as its instance; without one
// every caller's presence test answers "absent".
#include <cstdint>
#include <functional>
#include <string>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTEventManagerKind.h"
#include "game/base/services/KVTIWeeklyEventDefinition.h"

namespace KVT::Common {

class KVTISagaMapWorldSpace;

class KVTIWeeklyEventsManager : public KVTEventManagerKind<KVTIWeeklyEventsManager> {
public:
    // The running event, and the running or the next one; none without.
    virtual const KVTIWeeklyEventDefinition* GetCurrentEventDefinition() const = 0;
    virtual const KVTIWeeklyEventDefinition* GetCurrentOrComingSoonEventDefinition() const = 0;
    // True once the current objective has been replayed at least once: the
    // next deal eases the objective.
    virtual bool WillNextDealEase() const = 0;
    // The running weekly event's week index.
    virtual std::int32_t GetCurrentWeekIndex() const = 0;
    // The current deal's objective, as the failure boxes show it.
    virtual std::string GetObjectiveText() const = 0;
    virtual std::string GetDealObjectiveSoftFailPopupBodyText() const = 0;

    // The saga map and the prompts. The event that ended before the current one.
    virtual const KVTIWeeklyEventDefinition* GetPreviousEventDefinition() const = 0;
    // The delayed start of the event has neither come nor been forced.
    virtual bool ShouldWeeklyEventsBeDelayed() const = 0;
    virtual void ForceDelayedStartHasPassed() = 0;
    // Deals the next level of the map; fromBlockerPrompt when the locked
    // level's prompt asked for it (a rewarded video unlocks it first).
    virtual void PlayNextLevelOnSagaMap(bool fromBlockerPrompt) = 0;
    // The badge status of a won level, as the map's badge animation shows it.
    virtual int GetBadgeStatus(int level) const = 0;
    // Walks the map's marker from the won level to the current one; onComplete
    // runs when it has arrived.
    virtual void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete) = 0;
    // The picture of the locked level's prompt (for the weekly events
    // "Message Box Images/Img_Popup_Icon_MessageBox_level-blocked").
    virtual std::string GetBlockerImagePath() const = 0;
    // The number of badges earned in each finished event, for the badges screen.
    virtual int GetNumBadgesEarned() const = 0;
    // The app came back from the background.
    virtual void OnAppResume() = 0;

    // The support link that gives back past weeks' badges; the manager
    // checks the hash itself.
    virtual void AttemptBadgeCollectionRestoreFromUrl(const std::string& value,
                                                      const std::string& hash) = 0;

    // The map's progress: the deals completed + 1, and the deals of the event.
    virtual int GetHighestUnlockedLevel() const = 0;
    virtual int GetDealsInCurrentEvent() const = 0;
    virtual System::DateTime GetCurrentEventStartDate() const = 0;
    // The world-space saga map while it is shown; none otherwise.
    virtual KVTISagaMapWorldSpace* GetSagaMapWorldSpaceController() const = 0;
    // Lets the ending-soon prompt show during the new-player delay.
    virtual void SetEndingSoonPopupHighPriority(bool highPriority) = 0;
    // The event's entries of a rewarded video's analytics (none without a
    // running event).
    virtual KVTPlayerData GetRewardedVideoAnalyticsData() const = 0;
};

}  // namespace KVT::Common
