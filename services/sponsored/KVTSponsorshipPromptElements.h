#pragma once
// One layout of a sponsorship prompt: its call-to-action and close buttons.
// The buttons raise the element's events; the close button reports the
// configuration's bottom close-button name. Each event holds one callback.
//
// Data fields: those of the layout element base, "ctaButton", "closeButton"
// (Button ids).
#include <functional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "services/sponsored/KVTSponsorshipPromptConfig.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Sponsorship {

class KVTSponsorshipPromptElements : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTSponsorshipPromptElements>& t);

    void Configure(const KVTSponsorshipPromptConfig& config);
    // A registered callback replaces the earlier one, so it is held once.
    void RegisterForCTAButtonPressed(std::function<void()> callback);
    void RegisterForCloseButtonPressed(std::function<void(const std::string&)> callback);
    void ClearAllButtonCallbacks();
    void OnCTAButtonPressed();
    void OnCloseButtonPressed(const std::string& buttonName);

    Engine::Handle<Engine::UI::Button> ctaButton, closeButton;
    std::function<void()> onCTAButtonPressed;
    std::function<void(const std::string&)> onCloseButtonPressed;
};

}  // namespace KVT::Sponsorship
