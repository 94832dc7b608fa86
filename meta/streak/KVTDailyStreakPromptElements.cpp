/*
 * Fills one prompt layout from plain values, passing over any widget whose handle does not
 * resolve, so a layout may leave parts out. Both button setters go through Bind, which keeps the
 * action in a member and has the click listener read it from there. SetUpPopUpVersion chooses
 * between the badge and the generic picture and loads that picture through SetImage, so
 * imageFilePath must hold its final value by then.
 */
#include "meta/streak/KVTDailyStreakPromptElements.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "ui/controls/buttons/KVTTMPButton.h"

namespace KVT::UI {

void KVTDailyStreakPromptElements::DescribeFields(
    Engine::FieldTable<KVTDailyStreakPromptElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTDailyStreakPromptElements;
    t.Field("titleText", &E::titleText)
        .Field("mainText", &E::mainText)
        .Field("dailyStreakBadgeNumber", &E::dailyStreakBadgeNumber)
        .Field("streakBadge", &E::streakBadge)
        .Field("genericPopUpRawImage", &E::genericPopUpRawImage)
        .Field("closeButton", &E::closeButton)
        .Field("enableButton", &E::enableButton)
        .Field("imageFilePath", &E::imageFilePath);
}

void KVTDailyStreakPromptElements::SetTitle(const std::string& text) {
    if (auto* l = titleText.Get()) l->SetText(text);
}

void KVTDailyStreakPromptElements::SetMainText(const std::string& text) {
    if (auto* l = mainText.Get()) l->SetText(text);
}

void KVTDailyStreakPromptElements::SetBadgeNumber(std::int32_t streak) {
    if (auto* l = dailyStreakBadgeNumber.Get()) l->SetText(std::to_string(streak));
}

void KVTDailyStreakPromptElements::Bind(const Engine::Handle<Engine::UI::Button>& button,
                                        const std::string& label, std::function<void()>& slot,
                                        std::function<void()> action) {
    // Stored before the button is looked up, so the member holds the action even in a layout
    // without that button.
    slot = std::move(action);
    auto* b = button.Get();
    if (!b) return;
    b->GetObject().SetActive(!label.empty());
    if (auto* tmp = dynamic_cast<KVTTMPButton*>(b))
        if (auto* l = tmp->label.Get()) l->SetText(label);
    // A prompt can be set up more than once; without this, one click would run a listener for
    // every earlier setup.
    b->onClick.RemoveAllListeners();
    // The slot is captured by reference: it has to be a member that lives as long as the listener,
    // never a local of the caller.
    b->onClick.AddListener([&slot] {
        // Runs a copy, so the action may replace or clear the slot while it is running. An empty
        // action makes the click do nothing.
        if (auto run = slot) run();
    });
}

void KVTDailyStreakPromptElements::SetEnableButton(const std::string& label,
                                                   std::function<void()> action) {
    Bind(enableButton, label, onButtonEnableClicked, std::move(action));
}

void KVTDailyStreakPromptElements::SetCloseButton(const std::string& label,
                                                  std::function<void()> action) {
    Bind(closeButton, label, onButtonCloseClicked, std::move(action));
}

void KVTDailyStreakPromptElements::SetUpPopUpVersion(bool isGeneric) {
    if (auto* badge = streakBadge.Get()) badge->SetActive(!isGeneric);
    if (auto* image = genericPopUpRawImage.Get()) {
        image->GetObject().SetActive(isGeneric);
        if (isGeneric) SetImage(GENERIC_PICTURE);
    }
}

void KVTDailyStreakPromptElements::SetImage(const std::string& name) {
    auto* image = genericPopUpRawImage.Get();
    if (!image) return;
    std::string path = imageFilePath + "/" + name;
    // With the default folder, GENERIC_PICTURE becomes "Images/Message Box
    // Images/img_messagebox_happy_king.png".
    if (name.find('.') == std::string::npos) path += ".png";
    imageAsset.reset();  // the earlier picture goes before the new one loads
    imageAsset = GetWorld().GetResources().Load<Engine::Texture>(path);
    image->SetTexture(imageAsset);
}

}  // namespace KVT::UI
