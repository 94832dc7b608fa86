#pragma once
// A popup offering two avatars side by side with a header, a main text and
// an optional sub text (the popup shrinks by the sub text's height without
// it), and a done button that closes it. The callers set the texts, the two
// pictures' providers and the two buttons' actions.
//
// Element data fields: those of KVTMultiLayoutElementBase, "popupTransform"
// (RectTransform id), "headerText", "mainText", "subText" (Label ids),
// "leftAvatarSprite", "rightAvatarImage" (Image ids), "leftAvatarButton",
// "rightAvatarButton", "doneButton" (KVTButton ids). Controller data fields:
// "layoutPrefabs", "bgDim".
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace Rummy::Avatars {

class RummyAvatarPickerElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using SpriteProvider = std::function<std::optional<Engine::Sprite>()>;
    static void DescribeFields(Engine::FieldTable<RummyAvatarPickerElement>& t);

    Engine::Handle<Engine::UI::RectTransform> popupTransform;
    Engine::Handle<Engine::UI::Label> headerText, mainText, subText;
    Engine::Handle<Engine::UI::Image> leftAvatarSprite, rightAvatarImage;
    Engine::Handle<KVT::UI::KVTButton> leftAvatarButton, rightAvatarButton, doneButton;
    float popupHeightWithSubText = 0.0f, popupHeightNoSubText = 0.0f;
    SpriteProvider getLeftAvatarCallback, getRightAvatarCallback;
};

class RummyAvatarPickerController
    : public KVT::UI::KVTPresentedMultiLayoutUI<RummyAvatarPickerElement>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<RummyAvatarPickerController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    // `manager` dismisses the popup; it must outlive it.
    void SetManager(KVT::UI::KVTUIManagerBaseCore& argManager) { manager = &argManager; }
    void Dismiss();
    void SetOnLeftAvatarButtonPressed(std::function<void()> action);
    void SetRightAvatarButtonCallback(std::function<void()> action);
    void SetSubTextVisibility(bool visible);
    void SetHeaderText(const std::string& text);
    void SetMainText(const std::string& text);
    void SetSubText(const std::string& text);
    void SetLeftAvatarUpdateDelegate(RummyAvatarPickerElement::SpriteProvider provider);
    void SetRightAvatarUpdateDelegate(RummyAvatarPickerElement::SpriteProvider provider);
    void UpdateAvatarImages();
    void SetOnDismissAction(std::function<void()> action) { onDismissAction = std::move(action); }
    void ToggleInteraction(bool interactable);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        Dismiss();
        return true;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::function<void()> onDismissAction;

private:
    static void SetClick(KVT::UI::KVTButton* button, const std::function<void()>& action);
    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
};

}  // namespace Rummy::Avatars
