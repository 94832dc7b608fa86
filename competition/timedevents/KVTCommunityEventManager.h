#pragma once
// The timed-event manager of community events: it owns the definition
// library and one event data per definition, activates the first eligible
// announced or playable event, chooses the popup to show at start-up, after
// a game and from the toolbar, writes the toolbar's messages, counts and
// posts the player's wins, unlocks rewards and reports analytics. Only a
// scene that places it under the library manager has one; this game has none.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventDefinitionLibrary.h"
#include "competition/timedevents/KVTCommunityEventServer.h"
#include "competition/timedevents/KVTTimedEventManagerBase.h"
#include "content/audio/KVTCommunityEventAudioHooks.h"

namespace KVT::TimedEvents {

using Audio::KVTCommunityEventAudioType;

class KVTCommunityEventLazyLoadingDefinitions;

enum class KVTCommunityEventPopupType : std::int32_t {
    None = 0,
    Choice = 1,
    StartingSoon = 2,
    TimeToPlay = 3,
    Hub = 4,
    End = 5,
    RewardUnlocked = 6,
};

class KVTCommunityEventAnalytics {
public:
    struct EventKeys {
        static constexpr const char* FIRST_PROMPT = "CommunityEventFirstPrompt";
        static constexpr const char* CONFIRM_PRESS = "CommunityEventConfirmPress";
        static constexpr const char* BUTTON_PRESS = "CommunityEventButtonPress";
        static constexpr const char* HUB_SHOWN = "CommunityEventHubShown";
        static constexpr const char* TIME_TO_PLAY_PROMPT = "CommunityEventTimeToPlayPrompt ";
        static constexpr const char* TIME_TO_PLAY_HUB_PRESS = "CommunityEventTTPHubPress";
        static constexpr const char* TIME_TO_PLAY_CLOSE_PRESS = "CommunityEventTTPClosePress";
    };
    struct ParamKeys {
        static constexpr const char* CHOICE = "CommunityEventChoice";
    };
    void DidShowPopup(KVTCommunityEventPopupType type) const;
    void DidClickPopupButton(KVTCommunityEventPopupType type, bool isActionButton) const;
    void DidClickToolbarButton() const;
    void PopulatePlayerData(const class KVTCommunityEventManager& manager,
                            Common::KVTPlayerData& data) const;
};

class KVTCommunityEventManager : public KVTTimedEventManagerBase<KVTCommunityEventData> {
public:
    using EventPtr = std::shared_ptr<KVTCommunityEventData>;

    KVTCommunityEventDefinitionLibrary communityEventLibrary;
    KVTCommunityEventServerConfiguration communityEventServerConfig;
    std::unique_ptr<KVTCommunityEventServerManager> serverManager;
    KVTCommunityEventAnalytics analytics;
    // The event's screen table, the community sub-definition of the game's
    // screen directory: its popups, results blocks and toolbar button. None:
    // the event has no screens of its own.
    const KVTCommunityEventLazyLoadingDefinitions* lazyLoadingDefinitions = nullptr;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    KVTITimedEventData* AttemptToActivateEvent() override;
    bool AttemptToDeactivateEvent() override;
    void HandleAdParamsReady() override;
    void OnGameWon() override;
    bool ShowStartupPrompts() override { return AttemptToShowNextPopupInQueue(true); }
    bool ShowAfterGamePrompts() override { return AttemptToShowNextPopupInQueue(true); }
    bool HandleToolbarButtonClicked() override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override;
    // While the player takes part in a playable event: the event's results
    // blocks (unless the win added a puzzle piece, whose own look the screen
    // keeps) with the hub's sound, else the screen's usual window-in sound.
    void ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                Common::KVTResultsView& screen) override;
    bool ShouldShowToolbar() override;
    std::optional<std::string> GetToolbarMessageText() override;
    // The screen table's toolbar button template; none without the table.
    std::optional<std::string> GetToolbarAsset() const override;

    // The library manager's community-event manager; none without one.
    static KVTCommunityEventManager* Current();
    void ShowHub();
    // Plays the event's sound of the type, a hook of the core audio hooks'
    // community set; without the set or the hook nothing plays (logged).
    void PlayAudio(KVTCommunityEventAudioType type) const;
    // Opens the popup of the type from the screen table (logged without
    // one), with the popup's own opening sound in place of the view
    // manager's when it has one.
    virtual void ShowPopup(KVTCommunityEventPopupType type);
    bool AttemptToShowNextPopupInQueue(bool enableUnlockPopup);
    void ShowNextUnlockedPopupIfNeeded();
    void MarkDidSeeEventEndPopupForEvent(KVTCommunityEventData& event);
    void OnVariantChosen(const std::string& variantId);
    void WinXGames(std::int32_t games);
    // Unlocks the rewards of every reached tier of the chosen variant, and
    // after the end popup every reward of every variant.
    void UnlockRewardsIfNeeded(KVTCommunityEventData& event);
    void ForceAllRewardsUnlocked(KVTCommunityEventData& event);
    const KVTCommunityEventAnalytics& GetAnalytics() const { return analytics; }
    // Builds a data object for the definition (status recomputed), appended to eventList.
    EventPtr BuildEvent(std::shared_ptr<KVTCommunityEventDefinition> definition);
};

}  // namespace KVT::TimedEvents
