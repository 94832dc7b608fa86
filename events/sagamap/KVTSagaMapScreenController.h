#pragma once
// The screen over the weekly event's world-space saga map: a header with the
// event's place, the player's level bar and the time left, a footer with the
// play button and the home, settings, goals and badges buttons; the badge
// earned at the level just won flies into the badges button. The UI manager
// builds it from its directory each time the map opens and reaches it
// through KVTISagaMapScreen.
//
// Element fields: those of KVTMultiLayoutElementBase, "scrollArea",
// "headerBackgroundRect", "headerContentRects", "footerBackgroundRect",
// "footerContentRect", "badgeButtonRect" (RectTransform ids),
// "locationNameText", "textCountdownTimer", "progressionTitleText",
// "progressionLevelText", "progressionXPText" (Label ids), "progressionFill"
// (KVTHorizontalFill id), "headerImage", "subheaderImage", "footerImage",
// "dividerImages", "homeButtonImage", "progressionBarImage", "playButtonImage"
// (Image ids), "buttonPlay", "buttonHome", "settingsButton", "goalsButton",
// "badgeButton" (Button ids), "buttonPlayAD", "badgeNotification" (object
// ids), "badgeWidgetTemplate" (template path), "badgeScale".
// Controller: "layoutPrefabs", "scrollAreaMask" (RectTransform id).
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/audio/KVTAudioPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/sagamap/KVTSagaMapProgressionElement.h"
#include "events/sagamap/KVTSagaMapProgressionElementsDataSource.h"
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"
#include "events/weekly/KVTEventBadgeWidget.h"
#include "game/base/services/KVTISagaMapScreens.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events {
class KVTEventMapTheme;
struct WeeklyEventsSagaMapBadgeNodeConfig;
}  // namespace KVT::Events

namespace KVT::SagaMap {

class KVTSagaMapWorldSpaceController;

class KVTSagaMapScreenElements : public UI::KVTMultiLayoutElementBase {
public:
    static constexpr float GLEAM_SPEED = 0.319f;
    static constexpr const char* GLEAM_SPEED_PROPERTY = "_GleamSpeed";
    // The confetti sound dies away over this long once the screen goes.
    static constexpr float CONFETTI_FADE_SECONDS = 2.0f;

    static void DescribeFields(Engine::FieldTable<KVTSagaMapScreenElements>& t);

    // Texts, theme colours and the level bar; a null theme keeps the look.
    void Configure(const std::string& locationName, const Events::KVTEventMapTheme* theme,
                   Progression::KVTIProgressionElementsDataSource* dataSource);
    void ConfigureButtons(const Common::KVTISagaMapScreen::ButtonHandlers& handlers);
    void EnablePlayButton(bool enabled, bool gleaming);
    void GleamPlayButton(bool pulse);
    void SetPlayButtonText(const std::string& text, bool showAdIcon);
    void SetTimeLeftString(const std::string& text);
    // Header and footer grow by the safe area; the map's scroll area starts
    // under the header rows and ends above the footer.
    void UpdateSafeAreas(const KVTSafeArea& safeArea);
    // The badge grows in, holds, shrinks into the badges button and fades;
    // onSequenceCompleted(true) when it is done.
    void PlayWeeklyEventsBadgeEarnedAnimation(std::shared_ptr<Engine::Texture> badgeTexture,
                                              Events::KVTWeeklyEventBadgeStatus status,
                                              const Events::WeeklyEventsSagaMapBadgeNodeConfig& c,
                                              bool eventCompleted, int eventStartYear,
                                              std::function<void(bool)> onSequenceCompleted);
    bool IsBadgeAnimationPlaying() const { return !tweens_.empty(); }
    // Stops the animation without its completion.
    void StopBadgeAnimation();
    // The confetti sound, while it plays, fades out (outliving the screen).
    void HandleViewWillBeDismissed();

    Engine::Handle<Engine::UI::RectTransform> scrollArea, headerBackgroundRect,
        footerBackgroundRect, footerContentRect, badgeButtonRect;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> headerContentRects;
    Engine::Handle<Engine::UI::Label> locationNameText, textCountdownTimer, progressionTitleText,
        progressionLevelText, progressionXPText;
    Engine::Handle<UI::KVTHorizontalFill> progressionFill;
    Engine::Handle<Engine::UI::Image> headerImage, subheaderImage, footerImage, homeButtonImage,
        progressionBarImage, playButtonImage;
    std::vector<Engine::Handle<Engine::UI::Image>> dividerImages;
    Engine::Handle<Engine::UI::Button> buttonPlay, buttonHome, settingsButton, goalsButton,
        badgeButton;
    Engine::Handle<Engine::Object> buttonPlayAD, badgeNotification;
    std::string badgeWidgetTemplate;
    float badgeScale = 0.3f;
    // Measured at configure time.
    float headerBackgroundHeight = 0.0f, footerBackgroundHeight = 0.0f;
    // Made on the first badge animation.
    Engine::Handle<Events::UI::KVTEventBadgeWidget> earnedBadgeWidget;
    Engine::Handle<Engine::Object> badgeContainerImage;
    KVTSagaMapProgressionElement progressionElement{nullptr};
    // The confetti sound of the badge animation, once it played.
    Audio::KVTAudioPlayback confettiFlutterAudioRequest;

protected:
    void OnDestroyed() override;

private:
    void ShowProgression();
    Events::UI::KVTEventBadgeWidget* EnsureBadgeWidget();

    std::vector<UI::KVTTweenerPtr> tweens_;
    bool buttonsConfigured_ = false;
};

class KVTSagaMapScreenController : public UI::KVTMultiLayoutUI<KVTSagaMapScreenElements>,
                                   public virtual UI::KVTIPresentableUIView,
                                   public Common::KVTISagaMapScreen {
public:
    static void DescribeFields(Engine::FieldTable<KVTSagaMapScreenController>& t);

    KVTSagaMapScreenController();

    // KVTISagaMapScreen.
    void Configure(Common::KVTISagaMapWorldSpace* worldSpace,
                   std::function<void()> onViewDismiss) override;
    void SetHost(Host host) override { host_ = std::move(host); }
    void ConfigureButtons(ButtonHandlers handlers) override;
    void SetPlayButtonEnabled(bool enabled, bool gleam) override;
    bool IsPlayButtonEnabled() const override;
    void UpdatePlayButtonText(const std::string& text, bool isLevelBlocked) override;
    void UpdateTimeLeftLabel(int secondsLeft, const std::string& text) override;
    void AttemptShowBadgeEarnedAnimation(int levelWon,
                                         const Common::KVTIWeeklyEventDefinition* definition,
                                         int badgeStatus, bool eventCompleted, int eventStartYear,
                                         std::function<void(bool)> onCompleted) override;
    bool IsBadgeAnimationPlaying() const override;
    void HideTemporarily() override;
    void ShowTemporarily() override;
    bool isShowing() const override { return isShowing_; }

    // The map's background, map and foreground cameras; the game's camera;
    // the cameras that stay (the UI's and the game's). Missing ones are null.
    std::array<Engine::Camera*, 3> GetSagaCameras() const;
    std::array<Engine::Camera*, 1> GetGameCameras() const;
    std::array<Engine::Camera*, 2> GetPersistentCameras() const;
    static void SetCamerasActive(std::span<Engine::Camera* const> cameras, bool active);

    void SetSagaMapToLevel(int level, bool updateElementPositions, bool sagaMapShown);
    void SetSagaMapLevelMarkerToLevel(int markerLevel);

    // Views.
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    // The back key acts as home.
    bool HandleBackButtonPressed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() const;

    KVTSagaMapWorldSpaceController* sagaMapWorldSpaceController() const { return worldSpace_; }
    Engine::Handle<Engine::UI::RectTransform> scrollAreaMask;

protected:
    void OnDestroyed() override;

private:
    void ShowSagaMap();
    void HideSagaMap();
    void UpdateScrollAreaMask();
    // Map cameras on and the game's off, or the reverse.
    void SwitchToMapCameras(bool map);

    KVTSagaMapWorldSpaceController* worldSpace_ = nullptr;
    std::unique_ptr<KVTSagaMapProgressionElementsDataSource> progressionDataSource_;
    std::function<void()> viewDismissCallback_;
    ButtonHandlers handlers_;
    Host host_;
    bool buttonsConfigured_ = false;
    int prevTimeLeftSeconds_ = 0;
    bool isShowing_ = false;
};

}  // namespace KVT::SagaMap
