#pragma once
// The library of timed events: it holds every timed-event manager of the
// scene in order, passes the manager lifecycle on to each, keeps at most one
// event active across them and is the one entry through which the game
// reaches timed events. Creating it registers it; this game creates none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/timedevents/KVTTimedEventManagerBase.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"

namespace KVT::TimedEvents {

class KVTTimedEventLibraryManager final
    : public Common::KVTITimedEventLibraryManager,
      public Common::KVTSingletonManagerBehaviour<KVTTimedEventLibraryManager> {
public:
    using Common::KVTSingletonManagerBehaviour<KVTTimedEventLibraryManager>::instance;
    static constexpr std::int32_t SECONDS_PER_DAY = 86400;

    bool haveDebugOptionsAtTopOfList = false;
    // The scene object the library stands on; its managers are the
    // components on it and its active descendants.
    Engine::Handle<Engine::Object> sceneObject;
    // Found at load, in scene order; the scene owns them.
    std::vector<KVTITimedEventManagerBase*> eventManagers;
    ~KVTTimedEventLibraryManager() override;

    // Collects the managers below the scene object, then loads each.
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void HandleAdParamsReady();
    void UpdateActiveEventStatusIfNeeded() override;
    KVTITimedEventManagerBase* GetActiveManager() const;
    KVTITimedEventData* GetActiveEvent() const;
    bool HasActiveEvent() const override { return GetActiveEvent() != nullptr; }
    template <typename T>
    T* GetManager() const {
        for (std::size_t i = 0; i < eventManagers.size(); ++i)
            if (auto* typed = dynamic_cast<T*>(ManagerAt(i))) return typed;
        return nullptr;
    }
    bool AttemptToDeactivateEvent();
    bool AttemptToActivateEvent();
    bool ShouldShowToolbar() const override;
    void HandleToolbarButtonClicked() override;
    void OnGameWon() override;
    bool ShowStartupPrompts() override;
    bool ShowPromptForDeal() override;
    bool ShowAfterGamePrompts() override;
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override;
    // Passed to the active event's manager; nothing without one.
    void ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                Common::KVTResultsView& screen) override;
    std::string GetToolbarMessageText() override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;

    // The prefix, then the time left as hh:mm:ss up to a day, else the days
    // left rounded up ("{0} days left").
    static void SetTimeLeftText(const std::string& prefix, std::string& builder,
                                double approximateSecondsLeft);

private:
    // The manager found at load at index i while it exists; a manager
    // destroyed with its scene object drops out (none).
    KVTITimedEventManagerBase* ManagerAt(std::size_t i) const {
        return managerHandles_[i].Get() ? eventManagers[i] : nullptr;
    }
    template <typename F>
    void ForEachManager(F&& f) const {
        for (std::size_t i = 0; i < eventManagers.size(); ++i)
            if (auto* manager = ManagerAt(i)) f(*manager);
    }
    std::vector<Engine::Handle<Engine::Component>> managerHandles_;
};

}  // namespace KVT::TimedEvents
