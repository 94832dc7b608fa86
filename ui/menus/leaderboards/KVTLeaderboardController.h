#pragma once
// The leaderboard popup in its two modes: a deal's own boards (first play,
// best score, best moves) and the device-local boards (all time, this month,
// this week). It remembers the last tab of each mode in the save store
// ("LastWinningDealLeaderboardTabShown", "LastLocalLeaderboardTabShown").
// This game opens neither mode; the remembered tabs are still saved.
//
// Deal boards are the deal's own (the winning-deals feature fills them). The
// players' aliases are drawn as pictures by the platform's text renderer
// (as text without one). A daily challenge's boards step to the day before
// or after through the daily-challenges manager.
//
// Element data fields: those of KVTMultiLayoutElementBase, "entryTemplate",
// "headerLabel", "subHeaderLabel", "previousLeaderboardButton",
// "nextLeaderboardButton", "smhtwButtonContainer", "smhtwButton",
// "leaderboardToggle", "personalBestParent", "personalBestHeader",
// "personalBestValueLabel", "smallerHeaderDivider", "entryScrollView",
// "entryContainer", "emptyMessageLabel", "footerTextContainer", "footerText",
// "closeButton", "nicknameButton". Row fields: "highlightedBackground",
// "leftLabel", "middleLabel", "rightLabel", "aliasRenderer",
// "normalColor", "highlightedColor". Controller: "layoutPrefabs", "dimmer".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "content/text/KVTNativeTextHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/services/KVTNetworkRequestHandle.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/menus/KVTScrollFrameRateWatch.h"
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"
#include "ui/menus/leaderboards/KVTLeaderboardRows.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::UI {

// What a deal's boards need of the game and the UI manager that opens the
// screen: for stepping between days the server time, the UI manager's date
// text, the current game's deal and won game, the loading indicator and the
// network-unavailable message, and the nickname prompt. The opener gives
// each; a missing one is skipped.
struct KVTLeaderboardDealServices {
    std::function<System::DateTime()> serverTime;
    std::function<std::string(System::DateTime day)> dailyChallengeDateText;
    std::function<std::shared_ptr<Common::KVTDealBase>()> currentGameDeal;
    std::function<std::optional<KVTCurrentWin>(const Common::KVTDealBase& deal)> wonGameOnDeal;
    std::function<unsigned(std::function<void()> onCancelled, float showDelay, bool cancellable)>
        startLoading;
    std::function<void(unsigned id)> stopLoading;
    std::function<void()> showNetworkUnavailable;
    // The UI manager's nickname prompt: its newer dialog with the given
    // description, or its nickname update screen.
    std::function<void(Content::LocKey::KVT description)> showNicknamePrompt;
};

class KVTLeaderboardEntryElements : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTLeaderboardEntryElements>& t);
    void SetHiglighted(bool highlighted);
    void SetLeftLabelText(const std::string& text);
    void SetRightLabelText(const std::string& text);
    // Without an atlas the name shows as text; with one, as the atlas's
    // picture of it (nothing, with a warning, when the atlas lacks it).
    void SetEntryName(const std::string& alias, const Common::KVTNativeTextAtlas* atlas = nullptr);
    void Show(const KVTLeaderboardRowText& row, const Common::KVTNativeTextAtlas* atlas = nullptr);

    Engine::Handle<Engine::UI::Image> highlightedBackground;
    Engine::Handle<Engine::UI::Label> leftLabel, middleLabel, rightLabel;
    Engine::Handle<KVTWinningDealLeaderboardAliasRenderer> aliasRenderer;
    Engine::Color normalColor{0.1f, 0.2f, 0.36f, 1}, highlightedColor{1, 1, 1, 1};
};

class KVTLeaderboardElements : public KVTMultiLayoutElementBase {
public:
    static constexpr int WINNING_DEAL_FIRST_PLAY_TOGGLE_INDEX = 0;
    static constexpr int WINNING_DEAL_SCORE_TOGGLE_INDEX = 1;
    static constexpr int WINNING_DEAL_MOVES_TOGGLE_INDEX = 2;
    static constexpr int LOCAL_LEADERBOARD_ALL_TIME_TOGGLE_INDEX = 0;
    static constexpr int LOCAL_LEADERBOARD_MONTH_TOGGLE_INDEX = 1;
    static constexpr int LOCAL_LEADERBOARD_WEEK_TOGGLE_INDEX = 2;
    static void DescribeFields(Engine::FieldTable<KVTLeaderboardElements>& t);

    void ShowRows(const std::vector<KVTLeaderboardRowText>& rows,
                  const Common::KVTNativeTextAtlas* atlas = nullptr);
    void ShowDealView(const KVTDealBoardView& view, const Common::KVTNativeTextAtlas* atlas);
    void ShowLocalRows(const std::vector<KVTLeaderboardRowText>& rows);
    void SetTabBadge(int index, bool on);
    std::vector<KVTLeaderboardEntryElements*> VisibleRows() const;

    Engine::Handle<KVTLeaderboardEntryElements> entryTemplate;
    Engine::Handle<Engine::UI::Label> headerLabel, subHeaderLabel, personalBestHeader,
        personalBestValueLabel, emptyMessageLabel;
    Engine::Handle<KVTButton> previousLeaderboardButton, nextLeaderboardButton, smhtwButton,
        closeButton, nicknameButton;
    Engine::Handle<Engine::Object> smhtwButtonContainer, personalBestParent, smallerHeaderDivider,
        footerTextContainer, entryContainer;
    Engine::Handle<KVTToggleGroup> leaderboardToggle;
    Engine::Handle<Engine::UI::ScrollRect> entryScrollView;
    std::vector<Engine::Handle<Engine::UI::Label>> footerText;
    std::vector<Engine::Handle<KVTLeaderboardEntryElements>> entries;
    // The game manager's frame-rate limiter watches the entry scroll view.
    KVTScrollFrameRateWatch scrollWatch;

protected:
    void OnFrame() override;
    void OnDestroyed() override { scrollWatch.Stop(); }

private:
    // An active layout stops its list and scrolls it to the top one frame later.
    void ResetList();
    std::int64_t resetListAfterFrame = -1;
};

class KVTLeaderboardController : public KVTPresentedMultiLayoutUI<KVTLeaderboardElements>,
                                 public virtual KVTIDimmableView,
                                 public KVTIBannerAdDisplayer,
                                 public KVTIFullScreenCover {
public:
    enum class LeaderboardType : int { Local = 0, WinningDeal = 1 };
    static constexpr const char* LAST_WINNING_DEAL_LEADERBOARD_TAB_SHOWN =
        "LastWinningDealLeaderboardTabShown";
    static constexpr const char* LAST_LOCAL_LEADERBOARD_TAB_SHOWN = "LastLocalLeaderboardTabShown";
    static constexpr int INVALID_LEADERBOARD_INDEX = -1;
    static inline std::int32_t lastSelectedWinningDealLeaderboardIndex = INVALID_LEADERBOARD_INDEX;
    static inline std::int32_t lastSelectedLocalLeaderboardIndex = INVALID_LEADERBOARD_INDEX;
    static void SaveMyData(Common::KVTIStorageWriter& writer);
    static void LoadMyData(Common::KVTIStorageReader& reader);

    KVTLeaderboardController();
    ~KVTLeaderboardController() override;
    static void DescribeFields(Engine::FieldTable<KVTLeaderboardController>& t);
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;

    void SetHeaderText(const std::string& text);
    void SetSubHeaderText(const std::string& text);
    void SetEmptyLeaderboardMessage(const std::string& text);
    void SetCloseButtonText(const std::string& text);
    void SetOnCloseButtonPressed(std::function<void()> action);
    void SetOnSMHTWButtonPressed(std::function<void()> action);
    void SetNicknameButtonPressed(std::function<void()> action);
    void ShowSMHTWButton(bool show);
    // The nickname button opens the UI manager's nickname prompt with the
    // name prompt's description.
    void SetNicknameButtonPressed();
    void HideEntryViews(bool showEmptyMessage);
    void SetUpForWinningDeals(const std::vector<std::string>& tabNames,
                              const std::vector<std::string>& yourBestHeaders,
                              const std::vector<std::string>& playerAliases,
                              const std::string& anonymousAlias);
    // The deal's boards by tab (0 first play, 1 score, 2 moves), given by
    // the opener; the won game when the deal is the current game's.
    void PopulateWithWinningDeal(std::function<const KVTDealBoard*(int tab)> boards,
                                 std::optional<KVTCurrentWin> currentWin);
    // The deal's own boards; a daily challenge offers the previous and next days.
    void PopulateWithWinningDeal(std::shared_ptr<Common::KVTDealBase> deal,
                                 std::optional<KVTCurrentWin> currentWin);
    void PopulateWithLocalLeaderboard(KVTLocalLeaderboardsManager& manager, std::int32_t type,
                                      const std::vector<std::string>& tabNames);
    void ShowLeaderboardWithIndex(int index);
    void OnLeaderboardSelectionChanged(int index);
    void ShowPreviousLeaderboard() { ShowAnotherDay(-1); }
    void ShowNextLeaderboard() { ShowAnotherDay(1); }
    // Shows the daily challenge of that day: the current game's deal when it
    // is that day's, else the deal fetched from the daily-challenges manager.
    void RefreshForDate(System::DateTime day);

    void ViewWillBeShown() override { leaderboardsChangeCount = 0; }
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override { HandleBackButtonPressed(); }
    bool ShouldShowBannerAd() override;
    int GetBannerAdPosition() override;
    // The view stack gives no banner: each slot shows its empty room.
    void ShowBannerAd(std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition);
    void HideBannerAd() override;
    std::string GetBannerTrackingName() override;
    bool IsCovering() override;

    std::function<void()> closeCB;
    bool _onlyDimTablet = true;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    LeaderboardType leaderboardType = LeaderboardType::Local;
    int numTabs = 0;
    int selectedLeaderboardIndex = INVALID_LEADERBOARD_INDEX;
    std::vector<std::string> playerAliases;
    int leaderboardsChangeCount = 0;
    // The game logic's time of the last won game (local highlights and badges).
    std::optional<System::DateTime> lastWonGameTime;
    KVTLeaderboardDealServices dealServices;
    std::shared_ptr<Common::KVTDealBase> currentDeal;
    // Draws the aliases: the platform's text renderer; none: they show as text.
    std::unique_ptr<Common::KVTNativeTextHandler> nativeTextHandler;
    std::unique_ptr<Common::KVTNativeTextAtlas> aliasAtlas;
    unsigned loadingOperationId = 0;

private:
    void ShowAnotherDay(int step);
    const KVTDealBoard* BoardAt(int index) const;
    void ShowDealBoard(int index);
    System::DateTime Now() const;
    void CancelPendingRequest();
    void UpdateDayButtons();
    // The running request for another day's deal (cancelled when the player
    // cancels its loading indicator or asks for another day). Each day
    // request also counts up, so an answer to an older one is dropped even
    // from a sender that cannot cancel.
    Common::KVTNetworkRequestHandle pendingRESTRequest;
    std::uint64_t awaitedDayRequest = 0;
    std::uint64_t lastDayRequest = 0;
    void ApplyLocalBadges();
    std::function<const KVTDealBoard*(int)> dealBoards;
    std::optional<KVTCurrentWin> currentWin;
    std::vector<std::string> yourBestHeaders;
    std::string anonymousAlias;
    KVTLocalLeaderboardsManager* localManager = nullptr;
    std::int32_t localType = 0;
};

}  // namespace KVT::UI
