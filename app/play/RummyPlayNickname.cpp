/*
 * Joins two ways of changing the nickname to the game manager's record. The flow's way runs
 * through callbacks handed to KVTNicknameConfig: they open message boxes whose buttons answer the
 * game manager or the flow's own callbacks. The popup's way runs through a service object
 * published on the controls host, which sends the request and passes the server's events on. The
 * constructor installs both and the destructor withdraws both, so the game manager and the UI
 * manager must outlive the object.
 */
#include "app/play/RummyPlayNickname.h"

#include <functional>
#include <string>

#include "app/RummyGameManager.h"
#include "app/services/KVTPlayerIDManager.h"
#include "engine/core/Handle.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/util/KVTUtil.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/popups/KVTINicknameService.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

namespace {

using KVT::UI::KVTMessageBoxController;

// The dialog's six texts on an input box: Cancel and OK answer the game
// manager as the plug-in would, the name as Base64 of its UTF-8 bytes.
void ShowDesktopNicknameDialog(RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                               const std::string& title, const std::string& description,
                               const std::string& placeholder, const std::string& cancel,
                               const std::string& ok, const std::string& prefill) {
    KVTMessageBoxController* box = ui.CreateMessageBox();
    if (box == nullptr) return;
    // The OK callback runs after this function has returned, so it keeps a handle to the box,
    // which can come back null, and not the raw pointer.
    Engine::Handle<KVTMessageBoxController> self(box);
    box->SetTitle(title).SetMainText(description);
    box->SetInputFieldActive(true);
    box->SetInputField(Engine::UI::InputContentType::Standard, {});
    box->SetInputErrorText(placeholder);
    box->SetInputFieldText(prefill, true);
    // One callback serves the Cancel button and the box's own cancel action, so either way out
    // gives the manager the same answer. It holds the manager by reference.
    const auto cancelled = [&manager] { manager.OnNicknameDialogCancelled("cancelled"); };
    box->SetButton1(cancel, cancelled, KVTMessageBoxController::ButtonColor::Grey);
    box->SetButton2(
        ok,
        [&manager, self] {
            // When the box is gone, an empty text is encoded in place of the typed one; a failed
            // encoding is passed on as an empty string. The manager gets its confirmation either
            // way.
            auto* b = self.Get();
            const std::string typed = b ? b->GetInputFieldText() : std::string();
            manager.OnNicknameDialogConfirmed(
                KVT::Common::KVTUtil::EncodeStringForAndroidJava(typed).value_or(std::string()));
        },
        KVTMessageBoxController::ButtonColor::Blue);
    box->SetCancelAction(cancelled);
    ui.ShowMessageBox(*box);
}

// The flow's error box: grey Cancel, blue Retry; cancelling the box is Cancel.
void ShowNicknameErrorBox(KVT::UI::KVTUIManager& ui, const std::string& title,
                          const std::string& message, const std::string& image,
                          const std::string& cancel, const std::string& retry,
                          std::function<void()> onCancel, std::function<void()> onRetry) {
    KVTMessageBoxController* box = ui.CreateMessageBox();
    if (box == nullptr) return;
    box->SetTitle(title).SetMainText(message).SetImage(image);
    // onCancel is needed twice: it is copied here and moved into the cancel action below. Moving
    // it here already would leave that action with a moved-from function.
    box->SetButton1(cancel, onCancel, KVTMessageBoxController::ButtonColor::Grey);
    box->SetButton2(retry, std::move(onRetry), KVTMessageBoxController::ButtonColor::Blue);
    box->SetCancelAction(std::move(onCancel));
    ui.ShowMessageBox(*box);
}

// The nickname popup's service over the game manager's nickname record: its
// name, the server request with the configured server strings, the kept
// name, reachability, and the server's three answers passed on.
class NicknamePopupService : public KVT::UI::KVTINicknameService {
public:
    explicit NicknamePopupService(RummyGameManager& manager) : manager_(manager) {}
    ~NicknamePopupService() override { Unlisten(); }

    // The record is looked up on each call, so one made after this service was built is found;
    // without one the name is empty.
    std::string CurrentNickname() const override {
        const auto* facade = manager_.nicknameManager.get();
        return facade ? facade->nickname() : std::string();
    }
    // Listening comes before the request, so an answer raised while the request is still being
    // made reaches the popup too. A URL missing from the configuration goes out as an empty
    // string.
    void AttemptNicknameUpdate(const std::string& nickname) override {
        using KVT::Common::Nickname::KVTNicknameConfig;
        auto* facade = manager_.nicknameManager.get();
        if (!facade) return;
        Listen(facade->nicknameServer());
        facade->AttemptNicknameUpdate(nickname,
                                      {KVTNicknameConfig::GetBaseURL().value_or(""),
                                       KVTNicknameConfig::GetCreateAliasURL().value_or("")});
    }
    void SetUpdatedNickname(const std::string& nickname) override {
        if (auto* facade = manager_.nicknameManager.get()) facade->SetUpdatedNickname(nickname);
    }
    bool IsInternetReachable() const override {
        return KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
    }

private:
    // Listens to the record's server once; a new server replaces the old one.
    void Listen(KVT::Common::Nickname::KVTINicknameServer* server) {
        // A further attempt on the same server stops here; adding the callbacks again would
        // trigger the popup's events twice for one answer.
        if (server == server_) return;
        Unlisten();
        server_ = server;
        if (!server_) return;
        // The callbacks capture this object, so their ids are kept for Unlisten to take them off
        // again.
        ids_[0] =
            server_->confirmationMessageReceived.Add([this] { OnConfirmationReceived.Trigger(); });
        ids_[1] = server_->duplicateResponseReceived.Add(
            [this] { OnDuplicateResponseReceived.Trigger(); });
        ids_[2] = server_->errorMessageReceived.Add([this] { OnErrorReceived.Trigger(); });
    }
    void Unlisten() {
        // Only a server the record still holds is alive to be told.
        const auto* facade = manager_.nicknameManager.get();
        // Addresses are compared before server_ is used, so a server the record has dropped is
        // forgotten without being touched.
        if (server_ && facade && facade->nicknameServer() == server_) {
            server_->confirmationMessageReceived.Remove(ids_[0]);
            server_->duplicateResponseReceived.Remove(ids_[1]);
            server_->errorMessageReceived.Remove(ids_[2]);
        }
        server_ = nullptr;
    }

    RummyGameManager& manager_;
    KVT::Common::Nickname::KVTINicknameServer* server_ = nullptr;
    KVT::Common::Nickname::KVTNicknameServerEvent::Id ids_[3] = {0, 0, 0};
};

}  // namespace

// The flow gets the record's pointer as it stands now, while the popup service asks the manager
// again on each call.
RummyPlayNickname::RummyPlayNickname(RummyGameManager& manager, KVT::UI::KVTUIManager& ui)
    : popupService_(std::make_unique<NicknamePopupService>(manager)) {
    using namespace KVT::Common::Nickname;
    KVTNicknameConfigServices services;
    // Made at the game manager's start; the start hands it to the flow.
    services.nicknameManager = manager.nicknameManager.get();
    services.showDialog = [&manager, &ui](const std::string& title, const std::string& description,
                                          const std::string& placeholder, const std::string& cancel,
                                          const std::string& ok, const std::string& prefill) {
        ShowDesktopNicknameDialog(manager, ui, title, description, placeholder, cancel, ok,
                                  prefill);
    };
    services.showErrorBox = [&ui](const std::string& title, const std::string& message,
                                  const std::string& image, const std::string& cancel,
                                  const std::string& retry, std::function<void()> onCancel,
                                  std::function<void()> onRetry) {
        ShowNicknameErrorBox(ui, title, message, image, cancel, retry, std::move(onCancel),
                             std::move(onRetry));
    };
    services.hasInternetReachability = [] {
        return KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
    };
    // The player-ID manager of the run, when there is one, is asked for the
    // id of a confirmed name before the name is kept.
    services.getPlayerIDForUsername = [](const std::string& userName,
                                         std::function<void()> answered) {
        auto* ids = KVT::Common::KVTPlayerIDManager::instance();
        // With no id manager the answer comes at once, before this function returns, so the flow
        // is not left waiting.
        if (ids == nullptr) {
            answered();
            return;
        }
        // The bool that comes back is ignored: the flow goes on the same way for either value.
        ids->GetPlayerIDForUsername(userName,
                                    [answered = std::move(answered)](bool) { answered(); });
    };
    KVTNicknameConfig::SetServices(std::move(services));
    if (auto* host = KVT::UI::KVTUIControlsHost::instance())
        host->nicknameService = popupService_.get();
}

RummyPlayNickname::~RummyPlayNickname() {
    using KVT::Common::Nickname::KVTNicknameConfig;
    // The host is cleared only while it still points at this object's service, so one set by
    // someone else stays. popupService_ is destroyed after this body, so the host never holds a
    // dangling pointer to it.
    if (auto* host = KVT::UI::KVTUIControlsHost::instance();
        host && host->nicknameService == popupService_.get())
        host->nicknameService = nullptr;
    KVTNicknameConfig::Reset();
    // Empty services replace the callbacks, which hold references to the two managers and must not
    // be called after the run.
    KVTNicknameConfig::SetServices({});
}

}  // namespace Rummy::App
