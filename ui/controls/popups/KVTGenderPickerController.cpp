/*
 * Turns a click on one of up to four buttons per layout into a single gender choice. The click
 * listener calls the element's Picked, which calls genderPicked, set by the controller to reach
 * HandleGenderPicked; that runs the outside callback and dismisses the view. Captions are looked
 * up from localisation keys, first the element's defaults, then those of the newest title if there
 * is one.
 */
#include "ui/controls/popups/KVTGenderPickerController.h"

#include "foundations/logging/KVTLogger.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTGenderPickerElements::DescribeFields(Engine::FieldTable<KVTGenderPickerElements>& t) {
    using E = KVTGenderPickerElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("buttonFemale", &E::buttonFemale)
        .Field("buttonMale", &E::buttonMale)
        .Field("buttonImageFemale", &E::buttonImageFemale)
        .Field("buttonImageMale", &E::buttonImageMale)
        .Field("defaultLocKeyFemale", &E::defaultLocKeyFemale)
        .Field("defaultLocKeyMale", &E::defaultLocKeyMale);
}

void KVTGenderPickerElements::Bind(KVTTMPButton* button, const char* name, KVTGender gender) {
    if (!button) {
        Common::KVTLogger::LogError(std::string("[KVTGenderPickerElements]: Reference to ") + name +
                                    " Is Missing!");
        return;
    }
    // The listener holds a handle instead of this, so a click that arrives after the element is
    // gone does nothing.
    Engine::Handle<KVTGenderPickerElements> self(this);
    button->onClick.AddListener([self, gender] {
        if (auto* e = self.Get()) e->Picked(gender);
    });
}

void KVTGenderPickerElements::Init() {
    // A missing button is logged and the rest are still bound. The image buttons report the same
    // genders but get no caption.
    Bind(buttonFemale.Get(), "buttonFemale", KVTGender::Female);
    if (buttonFemale) SetButtonFemaleText(defaultLocKeyFemale);
    Bind(buttonMale.Get(), "buttonMale", KVTGender::Male);
    if (buttonMale) SetButtonMaleText(defaultLocKeyMale);
    Bind(buttonImageFemale.Get(), "buttonImageFemale", KVTGender::Female);
    Bind(buttonImageMale.Get(), "buttonImageMale", KVTGender::Male);
}

void KVTGenderPickerElements::SetButtonText(KVTTMPButton* button, const std::string& key) {
    // An empty key keeps the present caption: with the title keys "" and "X", only the male button
    // changes.
    if (!button || key.empty()) return;
    if (auto* label = button->label.Get()) label->SetText(KVTUIControlsHost::Text(key));
}

void KVTGenderPickerController::DescribeFields(Engine::FieldTable<KVTGenderPickerController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTGenderPickerElements>>());
    t.Field("bgDim", &KVTGenderPickerController::bgDim);
}

void KVTGenderPickerController::Init(const KVTLayout& currentLayout,
                                     const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    const TitleKeys title = newestTitleForLevel ? newestTitleForLevel() : std::nullopt;
    Engine::Handle<KVTGenderPickerController> self(this);
    for (KVTGenderPickerElements* e : instancedLayouts) {
        e->genderPicked = [self](KVTGender g) {
            if (auto* c = self.Get()) c->HandleGenderPicked(g);
        };
        e->Init();
        // Must come after e->Init(), which writes the default captions and would overwrite these.
        if (title) {
            e->SetButtonFemaleText(title->first);
            e->SetButtonMaleText(title->second);
        }
    }
}

void KVTGenderPickerController::HandleGenderPicked(KVTGender gender) {
    // The callback runs before the dismissal is requested, so it still finds the popup in place.
    if (genderPickedCallback) genderPickedCallback(gender);
    if (auto* manager = KVTUIControlsHost::UIManager())
        manager->DismissView(this, nullptr, {}, true, true);
}

}  // namespace KVT::UI
