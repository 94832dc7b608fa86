/*
 * Connects the downloadable backgrounds to the app when the configuration asks for them.
 * AttachIfSwitchedOn checks the setting and the network, then the constructor builds the content
 * manager, gives it its services, and hooks it to the picker, the game manager and the start-up
 * prompts. These hooks hold references to the content manager inside Parts, so the destructor
 * removes them before Parts is freed. The UI manager and the game manager must still exist at that
 * point.
 */
#include "app/play/RummyPlayDownloadableContent.h"

#include "app/RummyGameManager.h"
#include "content/images/KVTHttpWebImageTransfers.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/remoteconfig/dlc/KVTDynamicContentManager.h"
#include "services/rest/KVTNetworkingManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using KVT::DynamicContent::KVTDynamicContentManager;

namespace {

// The picker's page as the manager marks it: the badge on its backgrounds
// tab and the scroll to a new background.
class PickerPageOf : public KVTDynamicContentManager::PickerPage {
public:
    // Keeps only a reference to the picker, so it must not outlive it; it is made afresh for each
    // page shown.
    explicit PickerPageOf(KVT::UI::KVTCustomizePickerController& picker) : picker_(picker) {}
    void SetBadgeVisibleOnBackgroundsTab(bool show) override {
        picker_.SetBadgeVisibleOnTab(KVT::UI::KVTICustomizePicker::CustomizationType::Backgrounds,
                                     show);
    }
    void ScrollToItemWithId(std::int32_t uniqueId) override {
        picker_.ScrollToItemWithId(uniqueId);
    }

private:
    KVT::UI::KVTCustomizePickerController& picker_;
};

}  // namespace

// The transfers are declared first because the content manager is built with them, and members are
// destroyed in reverse, so the content manager goes before them.
struct RummyPlayDownloadableContent::Parts {
    Parts(Engine::Net::HttpClient& client, const std::filesystem::path& data)
        : transfers(client), content(data, transfers) {}
    KVT::Common::KVTHttpWebImageTransfers transfers;
    KVTDynamicContentManager content;
};

std::unique_ptr<RummyPlayDownloadableContent> RummyPlayDownloadableContent::AttachIfSwitchedOn(
    Engine::World& world, RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
    const std::filesystem::path& dataFolder) {
    const auto setting = KVT::Platform::KVTAppConfiguration::Current().GetString(SETTING);
    // The text must match exactly: "TRUE" or "yes" leaves the feature off, just like a missing
    // setting.
    if (!setting || (*setting != "true" && *setting != "1")) return nullptr;
    // The HTTP client is borrowed from the networking manager, so that manager must be set up
    // before this call; otherwise the result is null.
    auto* networking = KVT::Common::KVTNetworkingManager::instance();
    if (!networking || !networking->httpClient()) return nullptr;
    // Uses new directly because the constructor is private, where make_unique cannot reach it.
    return std::unique_ptr<RummyPlayDownloadableContent>(new RummyPlayDownloadableContent(
        world, manager, ui, dataFolder, *networking->httpClient()));
}

RummyPlayDownloadableContent::RummyPlayDownloadableContent(Engine::World& world,
                                                           RummyGameManager& manager,
                                                           KVT::UI::KVTUIManager& ui,
                                                           const std::filesystem::path& dataFolder,
                                                           Engine::Net::HttpClient& client)
    : manager_(manager), ui_(ui), parts_(std::make_unique<Parts>(client, dataFolder)) {
    auto& content = parts_->content;
    // If the content is not available the object still exists, but gives out no services and
    // attaches no hooks, name or prompt.
    if (!content.available()) return;
    auto& s = content.services;
    // The manifest request names the device by its advertising id, but for a
    // Californian who opted out of the sale or sharing of data: then by the
    // id the framework gives a device that limits ad tracking.
    s.deviceId = [] {
        // The opt-out is read at each call, so a choice made during the run counts from the next
        // call on.
        return KVT::Common::KVTUserDataRightsFlags::CCPA_HasUserOptedOut()
                   ? std::string("0000-0000-0000-0000")
                   : KVT::Common::KVTUtil::GetDeviceId();
    };
    s.realTimeSinceStart = [&world] { return world.Clock().TimeSinceStart(); };
    s.isPickerShowing = [&ui] { return ui.IsShowingUI<KVT::UI::KVTICustomizePicker>(); };
    s.openBackgroundsPicker = [&ui](std::int32_t id) {
        using Picker = KVT::UI::KVTICustomizePicker;
        auto* picker = ui.ShowThemesPickerMenu(Picker::CustomizationPage::BasicCustomization,
                                               Picker::CustomizationType::Backgrounds, nullptr,
                                               nullptr, nullptr, nullptr);
        // The picker has to be open before it can scroll. One of another type still opens, only
        // without the scroll.
        if (auto* controller = dynamic_cast<KVT::UI::KVTCustomizePickerController*>(picker))
            controller->ScrollToItemWithId(id);
    };
    // Every page the picker shows tells the manager, which badges the
    // backgrounds tab or scrolls to the new backgrounds; the picker drops
    // its page listeners when dismissed.
    ui.services().customizePickerCreated = [&content](KVT::UI::KVTICustomizePicker& picker) {
        auto* controller = dynamic_cast<KVT::UI::KVTCustomizePickerController*>(&picker);
        if (!controller) return;
        controller->onCustomizationPageWillDisplay +=
            [&content](KVT::UI::KVTCustomizePickerController* shown,
                       KVT::UI::KVTICustomizePicker::CustomizationType type) {
                // The wrapper lives on the stack for this one call, so the content manager must
                // not keep it.
                PickerPageOf page(*shown);
                content.HandleCustomizationPageWillBeViewed(page, static_cast<int>(type));
            };
    };
    manager.managers.Attach(MANAGER_NAME, content);
    // The prompt calls into the content manager by reference, so the destructor replaces it with
    // null.
    manager.SetPromptAttempt(PROMOTION_PROMPT,
                             [&content] { return content.AttemptToShowDlcPromo(); });
}

RummyPlayDownloadableContent::~RummyPlayDownloadableContent() {
    // The picker hook goes first, so no picker created from now on is tied to the content manager.
    // Parts is freed after this body, when the prompt and the manager's name are gone too.
    ui_.services().customizePickerCreated = nullptr;
    manager_.SetPromptAttempt(PROMOTION_PROMPT, nullptr);
    manager_.managers.Detach(MANAGER_NAME);
}

}  // namespace Rummy::App
