#pragma once
// The card-game side of the play menu: which buttons show, what they say and
// do, and the forfeit warning every new-game action goes through (skipped
// where nothing would be lost). The game layer refines it (RummyPlayMenuFlow).
#include <functional>
#include <string_view>

#include "content/localization/LocString.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuFlow.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuServices.h"

namespace TBX::UI {

class TBXPlayMenuFlow : public KVT::UI::KVTIPlayMenuFlow {
public:
    enum class ForfeitWarningContext {
        Invalid = 0,
        ForceWarning = 1,
        ForceNoWarning = 2,
        PlayMenuLeagues = 3,
        PlayMenuNewGame = 4,
        PlayMenuOnline = 5,
        EventDailyTournament = 6,
    };
    static constexpr const char* FORFEIT_DIALOG_IMAGE =
        "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    static constexpr const char* NO_INTERNET_IMAGE =
        "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";

    explicit TBXPlayMenuFlow(TBXPlayMenuServices services) : services(std::move(services)) {}

    // [KVTIPlayMenuFlow]
    KVT::UI::KVTIPlayMenuController* BuildPlayMenuController() override;
    void ConfigurePlayMenuBeforeShowing() override;
    bool ShouldDismissPlayMenuImmediately() const override { return false; }

    bool AreNonTutorialPlayMenuFeaturesEnabled() const override;
    bool IsTutorialGameActive() const;
    bool AttemptToConfigureTutorialOnlyPlayMenuButtons();
    virtual void ConfigureDefaultPlayMenuButtons();
    void OnPlayMenuNewGamePressedFromTutorial();
    virtual void DealNewGameFromPlayMenu() = 0;
    bool ShouldSuppressForfeitWarning() const;
    void AttemptForfeitWarningBeforeAction(std::function<void()> onForfeitConfirmation,
                                           ForfeitWarningContext context);
    void DisplayNoInternetConnectionMessageBox();
    void OnPlayMenuNewGamePressed();
    void OnPlayMenuLeaguesPressed();
    // Online play: the menu's online button, and the forfeit before an
    // online game starts (an error outside online play).
    void OnPlayMenuOnlinePressed(std::string_view location);
    void AttemptForfeitWarningBeforeStartingOnlineGame(std::function<void()> onSuccessfulForfeit);
    // After the menu was shown: the online ticket badge and the dynamic
    // event's badges, then the menu's opening is recorded.
    void UpdatePlayMenuBadgesAfterShowing() override;
    void SetPlayMenuButtonLocalizationByLocString(KVT::UI::PlayMenuButtons button,
                                                  const KVT::Content::LocString& text);

    TBXPlayMenuServices services;
    KVT::UI::KVTIPlayMenuController* playMenu = nullptr;
    ForfeitWarningContext contextForAttemptedForfeit = ForfeitWarningContext::Invalid;

protected:
    // Shows the dialog; the answer (true: forfeit) goes to onDialogClosed.
    virtual void ShowForfeitConfirmationDialog(std::function<void(bool)> onDialogClosed,
                                               bool withCurrentDeal);

private:
    void AttemptForfeitWarningBeforeAction(std::function<void()> onForfeitConfirmation);
};

}  // namespace TBX::UI

namespace Rummy::UI {

// The game's play menu: with the relaxed setting off the relaxed button is
// hidden and the leagues button reads as the plain new game; a new game from
// the menu leaves the tutorial deal, sets a running leagues game aside and
// starts a new leagues game.
class RummyPlayMenuFlow : public TBX::UI::TBXPlayMenuFlow {
public:
    RummyPlayMenuFlow(TBX::UI::TBXPlayMenuServices services, std::function<bool()> relaxedMode)
        : TBXPlayMenuFlow(std::move(services)), relaxedModeSetting(std::move(relaxedMode)) {}

    bool AreNonTutorialPlayMenuFeaturesEnabled() const override;
    void ConfigureDefaultPlayMenuButtons() override;
    void DealNewGameFromPlayMenu() override;

    std::function<bool()> relaxedModeSetting;
};

}  // namespace Rummy::UI
