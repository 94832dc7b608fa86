#pragma once
// What the UI manager needs of the world-cup flag picker: the screen is a
// page of the customize picker and lives with it, which registers its
// component type; the UI manager builds it from its template, hands it the
// flag model and reaches it through this interface only.
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace Rummy::Avatars {

class RummyWorldCupFlagPicker;

class RummyIWorldCupAvatarPicker : public virtual KVT::UI::KVTIPresentableUIView {
public:
    // Takes the flag model; `text` turns a text key into its text (empty for
    // a key without one). `manager` must outlive the picker.
    virtual void Init(KVT::UI::KVTUIManagerBaseCore& manager,
                      std::unique_ptr<RummyWorldCupFlagPicker> picker,
                      std::function<std::string(const std::string&)> text) = 0;
    // The flag model; none before Init.
    virtual RummyWorldCupFlagPicker* Picker() const = 0;
    virtual void OnSaveButtonClicked() = 0;
    virtual void OnCancelButtonClicked() = 0;
};

}  // namespace Rummy::Avatars
