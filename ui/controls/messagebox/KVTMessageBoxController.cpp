/*
 * Configures and runs a message box that exists in several layouts at once. The chainable setters
 * pass their values through ForEachLayout, so the box carries the same content whichever layout is
 * displayed. Showing and dismissing start alpha and background fades, run the caller's actions and
 * finally destroy the object in ViewWasDismissed. A video, if set, plays into a shared render
 * target: SetAnimatedImage sets it up, the listeners start it or fall back to a still picture, and
 * OnEnabled and OnDisabled start and stop it with the box.
 */
#include "ui/controls/messagebox/KVTMessageBoxController.h"

#include <filesystem>

#include "engine/core/World.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::UI {

using Easing = KVTTweenerBase::TweenEasing;

void KVTMessageBoxController::DescribeFields(Engine::FieldTable<KVTMessageBoxController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTMessageBoxElements>>());
    t.Field("background", &KVTMessageBoxController::background)
        .Field("buttonStyleData", &KVTMessageBoxController::buttonStyleData)
        .Field("imageFilePath", &KVTMessageBoxController::imageFilePath)
        .Field("isCancelable", &KVTMessageBoxController::isCancelable);
}

// [views]

void KVTMessageBoxController::Init(const KVTLayout& currentLayout,
                                   const KVTLayout& supportedLayouts) {
    // The base Init goes first because the loops below work on the instanced layouts. Setters
    // belong after Init, as the product name set here would replace an earlier title.
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    rootGroup = GetObject().Find<Engine::UI::CanvasGroup>();
    const std::string productName =
        KVTUIControlsHost::instance() ? KVTUIControlsHost::instance()->productName : std::string();
    for (KVTMessageBoxElements* e : instancedLayouts) {
        e->Prepare();
        e->SetTitle(productName);
    }
    // Ticking the box in one layout ticks it in all.
    Engine::Handle<KVTMessageBoxController> self(this);
    auto sync = [self](bool on) {
        if (auto* box = self.Get())
            for (KVTMessageBoxElements* e : box->instancedLayouts) e->SetCheckBoxChecked(on);
    };
    for (KVTMessageBoxElements* e : instancedLayouts) e->SetCheckBoxOnValueChangedListener(sync);
}

void KVTMessageBoxController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // The text is laid out after the base has dealt with the new size, so that the work goes to
    // the element displayed from then on.
    if (currentlyDisplayedElement) currentlyDisplayedElement->PerformTextLayout();
}

void KVTMessageBoxController::ViewWillBeShown() {
    if (auto* image = background.Get()) image->GetObject().SetActive(true);
    Fade(0, 1, ALPHA_FADE_DURATION, Easing::Linear);
    // FadeBackground starts from the image's present colour, so the image is set to clear black
    // first. Without this the dim would start from whatever colour the image had.
    if (auto* image = background.Get()) image->SetColor({0, 0, 0, 0});
    FadeBackground({0, 0, 0, 0.5f}, DIM_ALPHA_IN_DURATION);
}

void KVTMessageBoxController::ViewWillBeDismissed() {
    Fade(1, 0, ALPHA_FADE_DURATION, Easing::QuadOut);
    FadeBackground({0, 0, 0, 0}, DIM_ALPHA_OUT_DURATION);
    if (onDismissedAction) {
        // Running a copy keeps the function alive if the action replaces onDismissedAction through
        // its setter. The box still exists at this point and the fade out has just started.
        const Action action = onDismissedAction;
        action();
    }
}

void KVTMessageBoxController::ViewWasDismissed() {
    imageAsset.reset();
    // This runs before the object is destroyed, so the action can still read the box, for example
    // its input text or check box.
    if (onDismissedCompleteAction) {
        const Action action = onDismissedCompleteAction;
        action();
    }
    GetWorld().Destroy(GetObject());
}

bool KVTMessageBoxController::HandleBackButtonPressed() {
    // A box that cannot be cancelled still reports the press as handled.
    if (!isCancelable) return true;
    if (cancelAction) {
        const Action action = cancelAction;
        action();
    }
    // The cancel action has run by now, so it comes before onDismissedAction, which waits for the
    // dismissal to begin.
    Dismiss();
    return true;
}

void KVTMessageBoxController::Fade(float from, float to, float duration, Easing easing) {
    auto* group = rootGroup.Get();
    if (!group) return;
    // The old tween is removed so that two do not write the same alpha. The new one starts at the
    // given value, not at the group's present alpha.
    if (alphaTweener) alphaTweener->Remove(false, false);
    alphaTweener =
        KVTCanvasGroupAlphaTweener::GetPooledTween(from, to, group, duration, 0.0f, easing);
    alphaTweener->Start();
}

void KVTMessageBoxController::FadeBackground(Engine::Color to, float duration) {
    auto* image = background.Get();
    if (!image) return;
    if (backgroundTweener) backgroundTweener->Remove(false, false);
    // Starting from the present colour lets a dismissal during the fade in carry on from there: at
    // alpha 0.2 the background goes from 0.2 to 0 without first jumping to 0.5.
    backgroundTweener =
        KVTUIGraphicColorTweener::GetPooledTween(image->GetColor(), to, image, duration);
    backgroundTweener->Start();
}

// Also covers a box destroyed without being dismissed: the player and both tweens are ended so
// that they do not go on working for a box that is gone.
void KVTMessageBoxController::OnDestroyed() {
    if (auto* player = animatedImageVideoPlayer.Get(); player && player->IsPlaying())
        player->Stop();
    animatedImageRenderTexture.reset();
    if (alphaTweener) alphaTweener->Remove(false, false);
    if (backgroundTweener) backgroundTweener->Remove(false, false);
    alphaTweener.reset();
    backgroundTweener.reset();
}

// [texts and image]

KVTMessageBoxController& KVTMessageBoxController::SetTitle(const std::string& title) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetTitle(title); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetMainText(const std::string& text) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetMainText(text); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetMainTextSpriteAsset(
    const std::string& spriteAsset) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetMainTextSpriteAsset(spriteAsset); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetSecondaryText(const std::string& bold,
                                                                   const std::string& grey) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetSecondaryText(bold, grey); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetSecondaryGreyText(const std::string& grey) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetSecondaryGreyText(grey); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetImage(const std::string& imageName) {
    // With imageFilePath "Assets/Resources/Boxes" and the name "gift", the path becomes
    // "Assets/Resources/Boxes/gift.png" and the lookup "Boxes/gift.png". If that does not exist,
    // "Boxes/gift" is tried.
    std::string path = imageFilePath + "/" + imageName;
    if (!std::filesystem::path(path).has_extension()) path += ".png";
    imageAsset.reset();
    // Resource paths start below the "Resources/" folder.
    const std::string_view marker = "Resources/";
    // The view points into path, so path must not change from here on.
    std::string_view lookup = path;
    if (auto at = lookup.find(marker); at != std::string_view::npos)
        lookup.remove_prefix(at + marker.size());
    auto& resources = GetWorld().GetResources();
    auto texture = resources.Exists(lookup) ? resources.Load<Engine::Texture>(lookup) : nullptr;
    if (!texture) {
        std::string bare(lookup);
        bare = std::filesystem::path(bare).replace_extension().string();
        if (bare != lookup && resources.Exists(bare))
            texture = resources.Load<Engine::Texture>(bare);
    }
    if (!texture) {
        // The layouts keep the picture they showed before, though imageAsset is already empty.
        Common::KVTLogger::LogError("Requested image path does not exist.");
        return *this;
    }
    imageAsset = texture;
    ShowTexture(texture);
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetImage(
    Engine::ResourceHandle<Engine::Texture> handle) {
    // The member keeps the handle until the box is dismissed or another picture is set by name or
    // handle.
    imageAsset = std::move(handle);
    ShowTexture(imageAsset);
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetImage(
    const std::shared_ptr<Engine::Texture>& texture) {
    ShowTexture(texture);
    return *this;
}

void KVTMessageBoxController::ShowTexture(const std::shared_ptr<Engine::Texture>& texture) {
    // A null texture changes nothing: the layouts keep what they show.
    if (!texture) return;
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetImage(texture); });
}

KVTMessageBoxController& KVTMessageBoxController::SetAnimatedImage(const std::string& videoPath) {
    // Boxes are configured before they are shown, while their object is
    // still inactive.
    auto* player = GetObject().FindInChildren<Engine::Video::VideoPlayer>(true);
    if (!player) {
        Common::KVTLogger::LogError(
            "Attempted to setup message box with an animated image without a video player");
        return *this;
    }
    animatedImageVideoPlayer = Engine::Handle<Engine::Video::VideoPlayer>(player);
    // The target is made once and reused, so a second call with another video plays into the same
    // texture.
    if (!animatedImageRenderTexture)
        animatedImageRenderTexture = std::make_shared<Engine::RenderTarget>(
            ANIMATED_IMAGE_SIZE, ANIMATED_IMAGE_SIZE, "rt_message_box");
    // The texture on show is remembered for OnVideoFailed. The displayed layout is asked, or the
    // first instanced one when none is displayed yet. The render target itself is left out,
    // because on a second call the image may already show it and it would be no use as a fallback.
    KVTMessageBoxElements* first = currentlyDisplayedElement;
    if (!first && !instancedLayouts.empty()) first = instancedLayouts.front();
    if (auto* shown = first ? first->mainImage.Get() : nullptr;
        shown && shown->GetObject().IsActiveSelf() &&
        shown->GetTexture() != animatedImageRenderTexture)
        stillImage_ = shown->GetTexture();
    player->SetEnabled(true);
    player->SetTargetTexture(animatedImageRenderTexture);
    player->SetUrl(videoPath);
    // The listeners are added once, as repeated calls would otherwise make one prepared video call
    // OnVideoPrepared several times.
    if (!videoListening_) {
        videoListening_ = true;
        Engine::Handle<KVTMessageBoxController> self(this);
        player->AddPrepareCompletedListener([self](Engine::Video::VideoPlayer&) {
            if (auto* box = self.Get()) box->OnVideoPrepared();
        });
        player->AddErrorListener([self](Engine::Video::VideoPlayer&, const std::string&) {
            if (auto* box = self.Get()) box->OnVideoFailed();
        });
    }
    // A box that is still inactive is left to OnEnabled, which prepares the player once the box is
    // switched on.
    if (IsActiveAndEnabled()) player->Prepare();
    ShowTexture(animatedImageRenderTexture);
    return *this;
}

void KVTMessageBoxController::OnVideoPrepared() {
    // Preparing ends some time after the request, and the box may have been switched off since.
    // OnEnabled plays the prepared video when the box comes back.
    if (auto* player = animatedImageVideoPlayer.Get(); player && IsActiveAndEnabled())
        player->Play();
}

void KVTMessageBoxController::OnVideoFailed() {
    // The picture that was there before the video returns; with none recorded the image is hidden,
    // so an empty render target is not left on show.
    if (stillImage_) {
        ShowTexture(stillImage_);
        return;
    }
    ForEachLayout([](KVTMessageBoxElements& e) { e.HideImage(); });
}

bool KVTMessageBoxController::MessageBoxFrameRateBlocker() const {
    const auto* player = animatedImageVideoPlayer.Get();
    return IsActiveAndEnabled() && player && player->IsPlaying();
}

void KVTMessageBoxController::OnEnabled() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance()) {
        Engine::Handle<KVTMessageBoxController> self(this);
        // The box registers with its own address as the key, which OnDisabled uses to take the
        // entry out again. The callback is asked later, so it goes through a handle and answers
        // false for a box that is gone.
        blockers->AddFrameRateLimiterBlocker(this, [self] {
            const auto* box = self.Get();
            return box && box->MessageBoxFrameRateBlocker();
        });
    }
    if (auto* player = animatedImageVideoPlayer.Get()) {
        // An unprepared player gets Prepare and is started by the listener; a prepared one that
        // stands still is played directly; one already playing is left alone.
        if (!player->IsPrepared())
            player->Prepare();
        else if (!player->IsPlaying())
            player->Play();
    }
}

void KVTMessageBoxController::OnDisabled() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    if (auto* player = animatedImageVideoPlayer.Get(); player && player->IsPlaying())
        player->Stop();
    if (animatedImageRenderTexture) {
        // Clearing the target keeps the last frame of the stopped video from showing when the box
        // is enabled again.
        animatedImageRenderTexture->Fill({0, 0, 0, 0});
        animatedImageRenderTexture->Apply();
    }
}

KVTMessageBoxController& KVTMessageBoxController::SetImageMaterial(
    std::shared_ptr<Engine::Material> material) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetImageMaterial(material); });
    return *this;
}

void KVTMessageBoxController::ChangeImageSize(bool isRectangle, float portraitMultiplier,
                                              float landscapeMultiplier) {
    // The aspect is width over height, so a rectangle is twice as wide as it is high.
    const float aspect = isRectangle ? 2.0f : 1.0f;
    ForEachLayout([&](KVTMessageBoxElements& e) {
        const bool landscape =
            e.layoutType().orientation == KVTLayout::LayoutOrientations::Landscape;
        e.ChangeImageSize(landscape ? landscapeMultiplier : portraitMultiplier, aspect);
    });
}

void KVTMessageBoxController::ChangeImageSizeUsingImageAspectRatio(float portraitMultiplier,
                                                                   float landscapeMultiplier) {
    ForEachLayout([&](KVTMessageBoxElements& e) {
        auto* image = e.mainImage.Get();
        auto texture = image ? image->GetTexture() : nullptr;
        // A layout without a texture keeps its size, so the picture has to be set before this
        // call. The height check also guards the division below.
        if (!texture || texture->Height() == 0) return;
        // The casts keep the fraction: 300 by 200 gives 1.5, where integer division would give 1.
        const float aspect =
            static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        const bool landscape =
            e.layoutType().orientation == KVTLayout::LayoutOrientations::Landscape;
        e.ChangeImageSize(landscape ? landscapeMultiplier : portraitMultiplier, aspect);
    });
}

Engine::Vector2 KVTMessageBoxController::GetMainImageSizeForLayout(
    KVTLayout::LayoutDevices device) const {
    Engine::Vector2 size{0, 0};
    for (const auto& e : instancedLayouts) {
        if (!KVTLayout::IsMatch(e->layoutType().device, device)) continue;
        const Engine::Vector2 s = e->GetMainImageSize();
        // Width and height are taken separately. Images of 300 by 200 and 250 by 400 give 300 by
        // 400, a size that holds both but belongs to neither. With no matching layout the result
        // is 0 by 0.
        size = {std::max(size.x, s.x), std::max(size.y, s.y)};
    }
    return size;
}

// [check box and links]

KVTMessageBoxController& KVTMessageBoxController::SetCheckBox(const std::string& label,
                                                              bool checked,
                                                              Engine::UI::Toggle* toggle,
                                                              Engine::UI::Label* text) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetCheckBox(label, checked, toggle, text); });
    return *this;
}

bool KVTMessageBoxController::IsChecked() const {
    // Reading the first layout is enough because the listener from Init keeps the check boxes
    // alike. A box without layouts counts as unticked.
    return !instancedLayouts.empty() && instancedLayouts.front()->IsCheckBoxChecked();
}

KVTMessageBoxController& KVTMessageBoxController::SetTextLink(const std::string& text,
                                                              Action action) {
    // The colour comes from the element itself, so links may differ in colour between layouts.
    ForEachLayout(
        [&](KVTMessageBoxElements& e) { e.SetTextLink(text, action, e.defaultTextLinkColor); });
    return *this;
}

KVTMessageBoxController& KVTMessageBoxController::SetTextLink(const std::string& text,
                                                              Action action, Engine::Color color) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetTextLink(text, action, color); });
    return *this;
}

void KVTMessageBoxController::EnableTouchOnTextLinks(const std::map<std::string, Action>& actions) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.EnableTouchOnTextLinks(actions); });
}

// [buttons]

KVTMessageBoxController::Action KVTMessageBoxController::WithClickEvent(Action action,
                                                                        std::string popupName,
                                                                        std::string buttonName,
                                                                        Parameters extra) {
    // The names and parameters are captured by value, because the click comes later, when the
    // caller's strings may be gone.
    return [action = std::move(action), popupName = std::move(popupName),
            buttonName = std::move(buttonName), extra = std::move(extra)] {
        // The event is logged even if no action was given, and after the action when there is one.
        if (action) action();
        // The manager is looked up at the click, so one created after the box was set up still
        // gets the event.
        auto* analytics = Platform::KVTIAnalyticsManager::Instance();
        if (!analytics) return;
        // The standard parameters win over extra ones of the same name.
        Platform::AnalyticsParameters p(extra.begin(), extra.end());
        p["popup_name"] = popupName;
        p["popup_option"] = buttonName;
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "PopupClicked", &p);
    };
}

// Shared path of both button setters: which points to the element method for button 1 or 2, and
// the same action is handed to each layout.
void KVTMessageBoxController::SetButton(ElementButton which, const std::string& label,
                                        Action action, ButtonColor color) {
    auto* styles = buttonStyleData.Get();
    ForEachLayout([&](KVTMessageBoxElements& e) {
        // The style is chosen per layout, since phone and tablet layouts read different arrays.
        // Without style data, or for a colour with no slot, the element gets a null style.
        const bool tablet =
            KVTLayout::IsMatch(e.layoutType().device, KVTLayout::LayoutDevices::Tablet);
        const KVTMessageBoxButtonStyle* style =
            styles ? styles->styleForColor(static_cast<int>(color), tablet) : nullptr;
        (e.*which)(label, action, style);
    });
}

KVTMessageBoxController& KVTMessageBoxController::SetButton1(const std::string& label,
                                                             Action action, ButtonColor color) {
    SetButton(&KVTMessageBoxElements::SetButton1, label, std::move(action), color);
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetButton1(const std::string& label,
                                                             const std::string& popupName,
                                                             const std::string& buttonName,
                                                             Action action, ButtonColor color) {
    // The overloads build on each other: this one adds empty extra parameters, the next wraps the
    // action with WithClickEvent and ends in the plain SetButton1.
    return SetButton1(label, popupName, buttonName, {}, std::move(action), color);
}
KVTMessageBoxController& KVTMessageBoxController::SetButton1(const std::string& label,
                                                             const std::string& popupName,
                                                             const std::string& buttonName,
                                                             const Parameters& extra, Action action,
                                                             ButtonColor color) {
    return SetButton1(label, WithClickEvent(std::move(action), popupName, buttonName, extra),
                      color);
}
KVTMessageBoxController& KVTMessageBoxController::SetButton2(const std::string& label,
                                                             Action action, ButtonColor color) {
    SetButton(&KVTMessageBoxElements::SetButton2, label, std::move(action), color);
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetButton2(const std::string& label,
                                                             const std::string& popupName,
                                                             const std::string& buttonName,
                                                             Action action, ButtonColor color) {
    return SetButton2(label, popupName, buttonName, {}, std::move(action), color);
}
KVTMessageBoxController& KVTMessageBoxController::SetButton2(const std::string& label,
                                                             const std::string& popupName,
                                                             const std::string& buttonName,
                                                             const Parameters& extra, Action action,
                                                             ButtonColor color) {
    return SetButton2(label, WithClickEvent(std::move(action), popupName, buttonName, extra),
                      color);
}

void KVTMessageBoxController::SetButton1Active(bool active) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetButton1Active(active); });
}
void KVTMessageBoxController::SetButton2Active(bool active) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetButton2Active(active); });
}
void KVTMessageBoxController::SetButton1Interactable(bool interactable) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetButton1Interactable(interactable); });
}
void KVTMessageBoxController::SetButton2Interactable(bool interactable) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetButton2Interactable(interactable); });
}
void KVTMessageBoxController::SetButton2Badge(const std::string& badgePath) {
    ForEachLayout([&](KVTMessageBoxElements& e) {
        // A layout without a second button is passed over.
        if (auto* b = e.button2.Get()) KVTBadge::Attach(&b->GetObject(), false, badgePath.c_str());
    });
}
KVTMessageBoxController& KVTMessageBoxController::SetDismissOnButton1Click(bool dismiss) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetDismissOnButton1Click(dismiss); });
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetDismissOnButton2Click(bool dismiss) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetDismissOnButton2Click(dismiss); });
    return *this;
}

// [input field]

void KVTMessageBoxController::SetInputField(Engine::UI::InputContentType type,
                                            std::function<void(const std::string&)> listener) {
    // The listener goes to each layout, so typing is reported whichever one is displayed.
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputField(type, listener); });
}
void KVTMessageBoxController::SetInputFieldActive(bool active) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputFieldActive(active); });
}
void KVTMessageBoxController::SetInputFieldText(const std::string& text, bool invokeListeners) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputFieldText(text, invokeListeners); });
}
std::string KVTMessageBoxController::GetInputFieldText() const {
    // Text is read from the displayed layout alone, so the result is empty while none is
    // displayed, even if SetInputFieldText was called.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetInputFieldText()
                                     : std::string();
}
void KVTMessageBoxController::SetInputFieldCharacterLimit(int limit) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputFieldCharacterLimit(limit); });
}
void KVTMessageBoxController::SetInputFieldCustomValidation(
    Engine::UI::InputField::CustomValidation validation) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputFieldCustomValidation(validation); });
}
void KVTMessageBoxController::SetInputErrorText(const std::string& text) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputErrorText(text); });
}
void KVTMessageBoxController::SetInputErrorTextActive(bool active) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetInputErrorTextActive(active); });
}

// [look and dismissal]

void KVTMessageBoxController::SetBlueTheme(bool blue) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.SetBlueTheme(blue); });
}
void KVTMessageBoxController::GodRaysEnabled(bool enabled) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.GodRaysEnabled(enabled); });
}
void KVTMessageBoxController::DotBlurEnabled(bool enabled) {
    ForEachLayout([&](KVTMessageBoxElements& e) { e.DotBlurEnabled(enabled); });
}
KVTMessageBoxController& KVTMessageBoxController::SetCancelable(bool cancelable) {
    isCancelable = cancelable;
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetCancelAction(Action action) {
    // HandleBackButtonPressed runs this action; Dismiss itself does not.
    cancelAction = std::move(action);
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetOnDismissedAction(Action action) {
    // Runs as the dismissal begins, while the box is still fading; the complete action waits until
    // the dismissal is over.
    onDismissedAction = std::move(action);
    return *this;
}
KVTMessageBoxController& KVTMessageBoxController::SetOnDismissedCompleteAction(Action action) {
    onDismissedCompleteAction = std::move(action);
    return *this;
}

void KVTMessageBoxController::Dismiss() {
    // The object is not destroyed here but in ViewWasDismissed. With no manager the call does
    // nothing and the box stays.
    if (auto* manager = KVTUIControlsHost::UIManager()) manager->DismissView(this);
}

}  // namespace KVT::UI
