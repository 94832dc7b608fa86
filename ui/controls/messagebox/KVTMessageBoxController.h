#pragma once
// The general-purpose dialog: created from its template, configured through
// chained set operations that reach every layout element, shown on the view
// stack, dismissed and destroyed. Clicking a dismissing button starts the
// dismissal (onDismissedAction) before the caller's action runs, and an
// analytics click event follows the action.
//
// Data fields: "layoutPrefabs" (the element templates), "background" (an
// image id), "buttonStyleData" (an object id with the style data),
// "imageFilePath", "isCancelable".
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "ui/controls/messagebox/KVTMessageBoxButtonStyleData.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTMessageBoxController : public KVTPresentedMultiLayoutUI<KVTMessageBoxElements>,
                                public virtual KVTIPresentableUIView {
public:
    using Action = std::function<void()>;
    using Parameters = std::map<std::string, std::string, std::less<>>;
    enum class ButtonColor : int { Blue = 0, Green = 1, Red = 2, Grey = 3, Gold = 4 };

    static constexpr float ALPHA_FADE_DURATION = 0.25f;
    static constexpr float DIM_ALPHA_IN_DURATION = 0.12f;
    static constexpr float DIM_ALPHA_OUT_DURATION = 0.25f;
    static constexpr float DEFAULT_IMAGE_MULTIPLIER_PORTRAIT = 1.3f;
    static constexpr float DEFAULT_IMAGE_MULTIPLIER_LANDSCAPE = 0.7f;

    static void DescribeFields(Engine::FieldTable<KVTMessageBoxController>& t);

    // [views]
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;

    // [texts and image]
    KVTMessageBoxController& SetTitle(const std::string& title);
    KVTMessageBoxController& SetMainText(const std::string& text);
    KVTMessageBoxController& SetMainTextSpriteAsset(const std::string& spriteAsset);
    KVTMessageBoxController& SetSecondaryText(const std::string& bold, const std::string& grey);
    KVTMessageBoxController& SetSecondaryGreyText(const std::string& grey);
    // By name under imageFilePath (".png" added when the name has no extension).
    KVTMessageBoxController& SetImage(const std::string& imageName);
    // A loaded image the box keeps and releases at dismissal.
    KVTMessageBoxController& SetImage(Engine::ResourceHandle<Engine::Texture> handle);
    // A texture the caller keeps.
    KVTMessageBoxController& SetImage(const std::shared_ptr<Engine::Texture>& texture);
    // Plays the video file into a 256 x 256 render texture that every layout
    // shows, through the first video player on the box or among its
    // children. A file that cannot be played brings back the still image
    // shown before (none: no image).
    KVTMessageBoxController& SetAnimatedImage(const std::string& videoPath);
    KVTMessageBoxController& SetImageMaterial(std::shared_ptr<Engine::Material> material);
    void ChangeImageSize(bool isRectangle, float portraitMultiplier, float landscapeMultiplier);
    void ChangeImageSizeUsingImageAspectRatio(float portraitMultiplier, float landscapeMultiplier);
    Engine::Vector2 GetMainImageSizeForLayout(KVTLayout::LayoutDevices device) const;

    // [check box and links]
    KVTMessageBoxController& SetCheckBox(const std::string& label, bool checked,
                                         Engine::UI::Toggle* toggle = nullptr,
                                         Engine::UI::Label* text = nullptr);
    bool IsChecked() const;
    KVTMessageBoxController& SetTextLink(const std::string& text, Action action);
    KVTMessageBoxController& SetTextLink(const std::string& text, Action action,
                                         Engine::Color color);
    void EnableTouchOnTextLinks(const std::map<std::string, Action>& actions);

    // [buttons]
    KVTMessageBoxController& SetButton1(const std::string& label, Action action, ButtonColor color);
    KVTMessageBoxController& SetButton1(const std::string& label, const std::string& popupName,
                                        const std::string& buttonName, Action action,
                                        ButtonColor color);
    KVTMessageBoxController& SetButton1(const std::string& label, const std::string& popupName,
                                        const std::string& buttonName, const Parameters& extra,
                                        Action action, ButtonColor color);
    KVTMessageBoxController& SetButton2(const std::string& label, Action action, ButtonColor color);
    KVTMessageBoxController& SetButton2(const std::string& label, const std::string& popupName,
                                        const std::string& buttonName, Action action,
                                        ButtonColor color);
    KVTMessageBoxController& SetButton2(const std::string& label, const std::string& popupName,
                                        const std::string& buttonName, const Parameters& extra,
                                        Action action, ButtonColor color);
    void SetButton1Active(bool active);
    void SetButton2Active(bool active);
    void SetButton1Interactable(bool interactable);
    void SetButton2Interactable(bool interactable);
    void SetButton2Badge(const std::string& badgePath);
    KVTMessageBoxController& SetDismissOnButton1Click(bool dismiss);
    KVTMessageBoxController& SetDismissOnButton2Click(bool dismiss);

    // [input field]
    void SetInputField(Engine::UI::InputContentType type,
                       std::function<void(const std::string&)> listener);
    void SetInputFieldActive(bool active);
    void SetInputFieldText(const std::string& text, bool invokeListeners);
    std::string GetInputFieldText() const;
    void SetInputFieldCharacterLimit(int limit);
    // The field's per-character check of typed text (see InputField).
    void SetInputFieldCustomValidation(Engine::UI::InputField::CustomValidation validation);
    void SetInputErrorText(const std::string& text);
    void SetInputErrorTextActive(bool active);

    // [look and dismissal]
    void SetBlueTheme(bool blue);
    void GodRaysEnabled(bool enabled);
    void DotBlurEnabled(bool enabled);
    KVTMessageBoxController& SetCancelable(bool cancelable);
    KVTMessageBoxController& SetCancelAction(Action action);
    KVTMessageBoxController& SetOnDismissedAction(Action action);
    KVTMessageBoxController& SetOnDismissedCompleteAction(Action action);
    // Asks the UI manager to dismiss this box.
    void Dismiss();

    Engine::Handle<Engine::UI::Image> background;
    Engine::Handle<KVTMessageBoxButtonStyleData> buttonStyleData;
    std::string imageFilePath = "Resources/Images";
    Engine::Handle<Engine::UI::CanvasGroup> rootGroup;
    bool isCancelable = true;
    Action cancelAction;
    Action onDismissedAction;
    Action onDismissedCompleteAction;
    Engine::ResourceHandle<Engine::Texture> imageAsset;
    Engine::Handle<Engine::Video::VideoPlayer> animatedImageVideoPlayer;
    std::shared_ptr<Engine::RenderTarget> animatedImageRenderTexture;
    static constexpr int ANIMATED_IMAGE_SIZE = 256;

    // Whether the frame rate must stay high: the box is shown and its video
    // plays.
    bool MessageBoxFrameRateBlocker() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    using ElementButton = void (KVTMessageBoxElements::*)(const std::string&,
                                                          KVTMessageBoxElements::Action,
                                                          const KVTMessageBoxButtonStyle*);
    void SetButton(ElementButton which, const std::string& label, Action action, ButtonColor color);
    static Action WithClickEvent(Action action, std::string popupName, std::string buttonName,
                                 Parameters extra);
    void ShowTexture(const std::shared_ptr<Engine::Texture>& texture);
    void OnVideoPrepared();
    void OnVideoFailed();

    // The image the layouts showed before the video, shown again when it
    // cannot be played.
    std::shared_ptr<Engine::Texture> stillImage_;
    bool videoListening_ = false;
    void Fade(float from, float to, float duration, KVTTweenerBase::TweenEasing easing);
    void FadeBackground(Engine::Color to, float duration);

    KVTTweenerPtr alphaTweener;
    KVTTweenerPtr backgroundTweener;
};

}  // namespace KVT::UI
