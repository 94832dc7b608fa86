#pragma once
// The popup in which the player picks the female or male form of player
// titles. Only a choice closes it: neither the back key nor the dimmer.
//
// Element data fields: those of KVTMultiLayoutElementBase, "buttonFemale",
// "buttonMale", "buttonImageFemale", "buttonImageMale" (KVTTMPButton ids),
// "defaultLocKeyFemale", "defaultLocKeyMale". Controller: "layoutPrefabs",
// "bgDim".
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

enum class KVTGender : int { Unknown = 0, Female = 1, Male = 2 };

class KVTGenderPickerElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTGenderPickerElements>& t);

    void Init();
    void SetButtonFemaleText(const std::string& key) { SetButtonText(buttonFemale.Get(), key); }
    void SetButtonMaleText(const std::string& key) { SetButtonText(buttonMale.Get(), key); }
    void SetButtonText(KVTTMPButton* button, const std::string& key);
    void GenderFemalePicked() { Picked(KVTGender::Female); }
    void GenderMalePicked() { Picked(KVTGender::Male); }

    Engine::Handle<KVTTMPButton> buttonFemale, buttonMale, buttonImageFemale, buttonImageMale;
    std::function<void(KVTGender)> genderPicked;
    std::string defaultLocKeyFemale = "PROGRESSION_FEMALE";
    std::string defaultLocKeyMale = "PROGRESSION_MALE";

private:
    void Picked(KVTGender gender) {
        if (genderPicked) genderPicked(gender);
    }
    void Bind(KVTTMPButton* button, const char* name, KVTGender gender);
};

class KVTGenderPickerController : public KVTPresentedMultiLayoutUI<KVTGenderPickerElements>,
                                  public virtual KVTIDimmableView {
public:
    // The female and male title keys of the player's newest title, when any.
    using TitleKeys = std::optional<std::pair<std::string, std::string>>;

    static void DescribeFields(Engine::FieldTable<KVTGenderPickerController>& t);

    // Asked at Init for the title of the player's current level. One answer
    // for every picker: the picker is built and initialised in one step from
    // its template, before anyone could set a hook of its own.
    static inline std::function<TitleKeys()> newestTitleForLevel;

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetGenderPickedCallback(std::function<void(KVTGender)> action) {
        genderPickedCallback = std::move(action);
    }
    void HandleGenderPicked(KVTGender gender);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> bgDim;
    std::function<void(KVTGender)> genderPickedCallback;
};

}  // namespace KVT::UI
