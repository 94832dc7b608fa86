/*
 * Connects the customize picker to the profile page that embeds it. The host hands over its
 * services and the highlighted name through Init; until then the layouts find no services and list
 * no avatars. ConfigureLayout then ties a layout to this controller and wires its save button.
 * Badges and the outlined tile live in the layouts, so the badge calls are passed on to every
 * instanced layout of the avatar type.
 */
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageController.h"

#include <filesystem>
#include <memory>

#include "engine/core/FieldTable.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageElements.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::Customization {

namespace {
using Page = KVT::UI::KVTICustomizePicker::CustomizationPage;
using Tab = Profile::TBXPlayerProfileCustomizationsToggleMenuView::Options;
}  // namespace

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPageController>& t) {
    auto base = t.As<KVT::UI::KVTCustomizePickerController>();
    KVT::UI::KVTCustomizePickerController::DescribeFields(base);
}

// [SECTION] the customizations page's interface

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::Init(
    Engine::Object* hostingElement, const Profile::TBXPlayerProfileCustomizationsServices& s,
    std::string& highlightedName) {
    // All three are kept as plain pointers, not copies: the element, the services and the string
    // must outlive their use by this page. The layouts write the string when a tile is outlined
    // and read it after a rebuild.
    parentElement = hostingElement;
    services = &s;
    highlightedAvatarName = &highlightedName;
    // This reaches just the layouts that exist by now; one configured later gets its owner in
    // ConfigureLayout.
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* avatars = dynamic_cast<Elements*>(e)) avatars->Init(*this);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::ConfigureAsAvatarPage() {
    // The manager, its host and the host's options may each be missing; any of these leads to the
    // empty-path options below.
    auto* ui = KVT::UI::KVTUIManager::instance();
    auto* host = ui ? ui->customizationHost : nullptr;
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> options =
        host ? host->CustomizationOptions() : nullptr;
    // The list comes from the page's services; without the game's options
    // the picker still needs some to list them.
    if (!options)
        options =
            std::make_shared<const KVT::Common::KVTCustomizationOptions>(std::filesystem::path());
    Configure(Page::SingleExtension, std::move(options), CustomizationType::Extension);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::ReloadContentForType() {
    if (!currentlyDisplayedElement) return;
    currentlyDisplayedElement->LoadContentForType(currentType, customizationOptions.get(),
                                                  GetPendingCustomizationForType(currentType));
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::ClearAllOfflineAvatarBadges() {
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* avatars = dynamic_cast<Elements*>(e)) avatars->ClearAllOfflineAvatarBadges();
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::
    MarkAllOfflineAvatarRewardsAsSeen() {
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* avatars = dynamic_cast<Elements*>(e))
            avatars->MarkAllOfflineAvatarRewardsAsSeen();
}

// [SECTION] the customize picker's overrides

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::ConfigureLayout(
    KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
    const KVT::Common::KVTCustomizationOptions* options, CustomizationType selectedType) {
    KVT::UI::KVTCustomizePickerController::ConfigureLayout(elements, page, options, selectedType);
    auto* e = dynamic_cast<Elements*>(&elements);
    if (!e) {
        KVT::Common::KVTLogger::LogError("improperly configured offline avatar picker");
        return;
    }
    // The layout reaches the services and the highlighted name through this pointer, so it is set
    // again here in case the layout was made after Init.
    e->Init(*this);
    if (auto* save = e->saveButton.Get()) {
        save->GetObject().SetActive(true);
        // A layout may be configured more than once; without clearing first, listeners would pile
        // up and one tap would save several times.
        save->onClick.RemoveAllListeners();
        // The listener holds a handle rather than the raw pointer, and a tap does nothing once the
        // handle gives no layout.
        Engine::Handle<Elements> element(e);
        save->onClick.AddListener([element] {
            if (auto* el = element.Get()) el->Save();
        });
    }
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    KVT::UI::KVTCustomizePickerController::HandleScreenSizeChanged(currentLayout);
    const auto* host =
        parentElement ? parentElement->Find<Profile::TBXPlayerProfileCustomizationsPageElements>()
                      : nullptr;
    const auto* toggle = host ? host->toggleMenuView.Get() : nullptr;
    // No host, no tab bar or another tab selected means no further rebuild.
    if (!toggle || toggle->LastSelectedTab() != Tab::OfflineAvatars) return;
    // ReloadContentForType works on the displayed layout, so with two instanced layouts the same
    // list is built twice here. LoadContentForType carries the badges and the outline over each
    // time.
    for (std::size_t i = 0; i < instancedLayouts.size(); ++i) ReloadContentForType();
}

}  // namespace TBX::Customization
