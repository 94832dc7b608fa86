#pragma once
// The play menu: a dimming column of large buttons from which the player
// starts a game. It decides nothing about games: before every show the UI
// manager gives each button its visibility, label, icon, badge and press
// action, and the menu carries each setting to every layout element, keeps
// the column tidy (the joined ends of the simple style, the footers of the
// Vx style) and places badges.
//
// Element data fields: those of KVTMultiLayoutElementBase, "playMenuType"
// (0 V5, 1 Simple, 2 Vx), "playeMenuFrame", "headerLabel", "buttonParent",
// one button id per button ("randomDealButton" ... "closeButton",
// "smallCloseButton"), the Vx parts ("vxComplexFooterContainer",
// "vxSimpleFooterReplayDealButtonContainer", ...). Controller:
// "layoutPrefabs", "dimmer". Simple buttons: "simpleHalfCurveSprite",
// "simpleFullCurveSprite", "simpleSquareSprite" (texture paths),
// "buttonTransform", "buttonImage", "buttonSeperator", "buttonIcon",
// "secondaryLabel". Also on elements: "dailyChallengeBadgeOverrideTargets",
// "weeklyEventBadgeWidget", "nativeAdsObject", "nativeAdRequired",
// "cloudSaveButton", "cloudSaveButtonSlot".
//
// Features of later parts of the game reach the menu through their
// managers' instances (daily challenges, weekly events, the events hub,
// cross-promotion, cloud save) and the UI manager through KVTIPlayMenuHost;
// each one absent is skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTIMenu.h"
#include "ui/menus/playmenu/KVTCloudSavePlayMenuButtonSlot.h"
#include "ui/menus/playmenu/KVTIQVCloudSavePlayMenuButton.h"
#include "ui/menus/playmenu/KVTNativeAdsDisplay.h"
#include "ui/shell/widgets/interfaces/KVTIEventBadgeWidget.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"
#include "ui/shell/widgets/interfaces/KVTPlayMenuButtons.h"

namespace KVT::UI {

enum class SimpleButtonType : std::int32_t {
    Top = 0,
    TopNativeAd = 1,
    Middle = 2,
    Bottom = 3,
    Single = 4
};

class KVTPlayMenuElements;
class KVTIPlayMenuHost;

// A widget shown above the buttons (the boost tracker).
class KVTIPlayMenuWidget {
public:
    virtual ~KVTIPlayMenuWidget() = default;
    virtual bool TryShowForLayout(KVTPlayMenuElements& layout, Engine::Object& parent) = 0;
    virtual void UpdateForTopButtonStatus(KVTPlayMenuElements& layout, bool isTopButton) = 0;
    virtual bool IsShowing(KVTPlayMenuElements& layout) = 0;
};

class KVTSimplePlayMenuButton : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTSimplePlayMenuButton>& t);
    void SetupSimpleButton(SimpleButtonType type);
    void SetButtonIconSprite(const std::optional<Engine::Sprite>& sprite);
    void ToggleButtonIcon(bool active);
    void ToggleSecondaryLabelIcon(bool active);
    Engine::UI::Label* GetSecondaryLabel() const { return secondaryLabel.Get(); }

    Engine::ResourceHandle<Engine::Texture> simpleHalfCurveSprite, simpleFullCurveSprite,
        simpleSquareSprite;
    Engine::Handle<Engine::Object> buttonTransform, buttonSeperator;
    Engine::Handle<Engine::UI::Image> buttonImage, buttonIcon;
    Engine::Handle<Engine::UI::Label> secondaryLabel;
    SimpleButtonType simpleButtonType = SimpleButtonType::Single;
};

class KVTPlayMenuElements : public KVTMultiLayoutElementBase {
public:
    enum class PlayMenuType : std::int32_t { V5 = 0, Simple = 1, Vx = 2 };
    static void DescribeFields(Engine::FieldTable<KVTPlayMenuElements>& t);

    PlayMenuType playMenuType() const { return _playMenuType; }
    // The objects of a button (two footer buttons on Vx layouts for replay
    // and daily challenge); missing ones are skipped.
    virtual std::vector<KVTTMPButton*> GetPlayMenuButton(PlayMenuButtons button) const;
    virtual int GetNumButtonsVisible() const {
        return static_cast<int>(GetAllVisibleButtons().size());
    }
    virtual std::vector<KVTTMPButton*> GetAllVisibleButtons() const;
    std::vector<KVTSimplePlayMenuButton*> GetPlayMenuButtons(PlayMenuButtons button) const;

    void SetPlayMenuButtonVisible(PlayMenuButtons button, bool visible);
    void SetPlayMenuButtonInteraction(PlayMenuButtons button, bool interactable);
    virtual void SetInteractionWithAllPlayMenuButtons(bool interactable);
    void SetPlayMenuButtonLocalization(PlayMenuButtons button, const Content::LocString& key);
    void SetPlayMenuButtonCallback(PlayMenuButtons button, const std::function<void()>& action);
    void SetPlayMenuButtonIconSprite(PlayMenuButtons button,
                                     const std::optional<Engine::Sprite>& s);
    // Each object's own button image (not its icon) shows the sprite.
    void SetPlayMenuButtonSprite(PlayMenuButtons button, const std::optional<Engine::Sprite>& s);
    void TogglePlayMenuButtonIconSprite(PlayMenuButtons button, bool active);
    void ToggleSecondaryLabel(PlayMenuButtons button, bool active);
    void SetBadgeOnButton(PlayMenuButtons button, bool on, bool updateCanvasesFirst,
                          bool preferredValues = false);
    // The badge at the button's preferred size and place (see SetBadgeOnButton).
    void SetBadgeOnButtonWithPreferredValues(PlayMenuButtons button, bool on,
                                             bool updateCanvasesFirst) {
        SetBadgeOnButton(button, on, updateCanvasesFirst, true);
    }
    bool IsBadged(PlayMenuButtons button) const { return badgedButtons.count(button) > 0; }
    // The daily-challenge badge as the daily-challenges manager wants it;
    // nothing without that manager.
    void HandleDailyChallengeButtonBadging();
    // Each object that carries an image flasher pulses or stops.
    void SetPlayMenuButtonFlashing(PlayMenuButtons button, bool flashing);
    void SetWeeklyEventsBadge(bool active, const std::shared_ptr<Engine::Texture>& texture);
    void UpdateWeeklyEventsBadgeSimpleMenuPosition(float offsetX);
    void RefreshCloudSaveButton();
    // The cross-promotion button in the column, when the feature is
    // supported and it fits.
    void AttachCrossPromoButtonIfNeeded();
    bool DisplayNativeAd();
    void HideNativeAd();
    void HandleDismissingNativeAds();
    void SetWinningDealsCheckboxEnabled(bool on);
    void MovePlayMenuButtonToTop(PlayMenuButtons button);
    void UpdateSimpleMenuSprites();
    void ShowWidgetIfNeeded();
    void OnWidgetRemoved(KVTIPlayMenuWidget*) { UpdateSimpleMenuSprites(); }
    void SetUsingSmallCloseButton(bool flag);
    void RePlaceBadges();
    bool CanFitCrossPromoButton() const;
    bool CanFitNativeAd() const;
    void SetPuzzlePieceIconsEnabledOrDisabled(bool active);
    void SetPlayMenuNewDailyChallengeIconActive(bool active);
    // Vx layouts: the header spacers for a standard header or a native ad.
    void UpdateVxSpacers(bool isNativeAdShowing);

    PlayMenuType _playMenuType = PlayMenuType::V5;
    Engine::Handle<Engine::UI::Image> playeMenuFrame;
    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::Object> buttonParent;
    Engine::Handle<KVTTMPButton> randomDealButton, replayDealButton, winningDealButton,
        eventsButton, numberedDealButton, dailyChallengeButton, dailyTournamentButton,
        multiplayerButton, onlineGameButton, closeButton, smallCloseButton;
    bool usingSmallCloseButton = false;
    Engine::Handle<Engine::Object> vxComplexFooterContainer, vxSimpleFooterContainer,
        vxSimpleFooterReplayDealButtonContainer, vxSimpleFooterDailyChallengeButtonContainer,
        vxWinningDealsCheckbox;
    Engine::Handle<Engine::Object> vxTopSpacerForStandardHeader, vxBottomSpacerForStandardHeader,
        vxTopSpacerForNativeAdHeader, vxBottomSpacerForNativeAdHeader, newDailyChallengeIcon;
    std::vector<Engine::Handle<Engine::Object>> puzzlePieceIcons;
    Engine::Handle<KVTTMPButton> vxSimpleFooterReplayDealButton, vxComplexFooterReplayDealButton,
        vxSimpleFooterDailyChallengeButton, vxComplexFooterDailyChallengeButton;
    // Objects that carry the daily-challenge badge in place of the button.
    std::vector<Engine::Handle<Engine::Object>> dailyChallengeBadgeOverrideTargets;
    Engine::Handle<KVTIEventBadgeWidget> weeklyEventBadgeWidget;
    Engine::Handle<KVTNativeAdsDisplay> nativeAdsObject;
    bool nativeAdRequired = false;
    Engine::Handle<KVTIQVCloudSavePlayMenuButton> cloudSaveButton;
    // Builds cloudSaveButton when the layout places the invitation by its template.
    Engine::Handle<KVTCloudSavePlayMenuButtonSlot> cloudSaveButtonSlot;
    KVTIPlayMenuWidget* playMenuWidget = nullptr;

private:
    void OnPlayMenuButtonVisibilityChanged();
    void PlaceBadge(PlayMenuButtons button);
    // Cross-promotion or a native ad above the buttons.
    bool IsSomethingAboveButtons() const;
    std::map<PlayMenuButtons, std::vector<Engine::Handle<Engine::Object>>> badgedButtons;
};

class KVTPlayMenuController : public KVTPresentedMultiLayoutUI<KVTPlayMenuElements>,
                              public virtual KVTIMenu,
                              public virtual KVTIDimmableView,
                              public virtual KVTIPlayMenuController {
public:
    static void DescribeFields(Engine::FieldTable<KVTPlayMenuController>& t);

    // As the UI managers and the play-menu flow set the menu up.
    Engine::Object& gameObject() override { return GetObject(); }
    void SetButtonCallback(PlayMenuButtons button, std::function<void()> callback) override {
        SetPlayMenuButtonCallback(button, std::move(callback));
    }
    void SetButtonVisible(PlayMenuButtons button, bool visible) override {
        SetPlayMenuButtonVisible(button, visible);
    }
    void CentreDisplayedElements() override;
    void SetButtonLocalization(PlayMenuButtons button, std::int32_t keySet,
                               std::int32_t key) override;
    void SetButtonBadge(PlayMenuButtons button, bool on) override {
        SetPlayMenuButtonBadge(button, on);
    }
    void SetButtonBadgeWithPreferredValues(PlayMenuButtons button, bool on) override {
        SetPlayMenuButtonBadgeWithPreferredValues(button, on);
    }
    void ToggleButtonIconSprite(PlayMenuButtons button, bool shown) override {
        TogglePlayMenuButtonIconSprite(button, shown);
    }
    void SetButtonIconSprite(PlayMenuButtons button,
                             const std::optional<Engine::Sprite>& sprite) override {
        SetPlayMenuButtonIconSprite(button, sprite);
    }
    void SetNewDailyChallengeIconActive(bool active) override {
        SetPlayMenuNewDailyChallengeIconActive(active);
    }

    // Each setting goes to every layout element.
    void SetPlayMenuButtonVisible(PlayMenuButtons button, bool visible);
    void SetPlayMenuButtonInteraction(PlayMenuButtons button, bool interactable);
    void SetInteractionWithAllPlayMenuButtons(bool interactable);
    void SetPlayMenuButtonLocalization(PlayMenuButtons button, Content::LocKey::KVT key);
    void SetPlayMenuButtonLocalization(PlayMenuButtons button, Content::LocKey::Game key);
    void SetPlayMenuButtonLocalization(PlayMenuButtons button, Content::LocKey::TBX key);
    void SetPlayMenuButtonLocalization(PlayMenuButtons button, const Content::LocString& key);
    void SetPlayMenuButtonLocalizationKey(PlayMenuButtons, const std::string&) {}
    virtual void SetPlayMenuButtonCallback(PlayMenuButtons button, std::function<void()> action);
    void SetPlayMenuButtonIconSprite(PlayMenuButtons button,
                                     const std::optional<Engine::Sprite>& s);
    void TogglePlayMenuButtonIconSprite(PlayMenuButtons button, bool active);
    void ToggleSecondaryLabel(PlayMenuButtons button, bool active);
    void SetPlayMenuButtonBadge(PlayMenuButtons button, bool on);
    void SetPlayMenuButtonBadgeWithPreferredValues(PlayMenuButtons button, bool on);
    void SetWinningDealsCheckboxEnabled(bool on);
    void MovePlayMenuButtonToTop(PlayMenuButtons button);
    void AttachPlayMenuWidget(KVTIPlayMenuWidget* widget);
    void OnPlayMenuWidgetRemoved(KVTIPlayMenuWidget* widget);
    // The icons show exactly when the puzzle features are on, the UI manager
    // asks for them and the puzzle manager may award a piece and shows pieces.
    void SetPuzzlePieceIconsEnabledOrDisabled();
    void SetPlayMenuNewDailyChallengeIconActive(bool active);
    void SetPlayMenuButtonFlashing(PlayMenuButtons button, bool flashing);
    void RefreshCloudSaveButton();
    // After the app resumes: a clicked native ad is dismissed.
    void UpdatePlayMenuAfterResume();
    // Attaches the play-menu header at "PlayMenuHeader", first in the column.
    virtual void AttachPlayMenuHeaderIfNeeded(KVTPlayMenuElements& element);
    // The weekly-events badge of every element, from the weekly-events manager.
    virtual void UpdateWeeklyEventsBadgeImage();
    // Centres the menu in the space below the XP bar while the bar shows.
    void RecenterVerticallyInAvailableSpace();

    // View stack.
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override {}
    // Closes the menu on the next update through the Close button's action.
    bool HandleBackButtonPressed() override {
        dismissOnUpdate = true;
        return true;
    }
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override;

    bool dismissOnUpdate = false;
    std::function<void()> cancelCallBack;

private:
    void PlaceAtPresentedState(KVTPlayMenuElements& element);
    // The events hub's event badge, else the weekly events' one.
    void ShowEventBadge();

public:
    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    // The UI manager side; none: the controls host's UI manager when it is one.
    KVTIPlayMenuHost* playMenuHost = nullptr;
};

}  // namespace KVT::UI
