/*
 * Runs the nickname dialog from opening to a kept name, using one static State and one static set
 * of services. Show stores the callbacks, AttemptToSetNickname subscribes to the server's events
 * and sends the name, and the event handlers lead to ContinueConfirmation or to the error box. The
 * name under validation ties these steps together: the handlers read it when they fire, and a late
 * player-id answer is dropped when it has changed. Subscriptions must be removed while the facade
 * they were made through is still the current one.
 */
#include "player/profile/KVTNicknameConfig.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common::Nickname {

namespace {

using Content::KVTLocalization;
using Content::LocKey;

}  // namespace

KVTNicknameConfig::State& KVTNicknameConfig::state() {
    // Built on first use and shared by all the static methods, so there is one flow at a time.
    static State s;
    return s;
}

KVTNicknameConfigServices& KVTNicknameConfig::services() {
    static KVTNicknameConfigServices s;
    return s;
}

void KVTNicknameConfig::SetServices(KVTNicknameConfigServices argServices) {
    // Unregister finds the server through the current facade. If the services were replaced first,
    // the handlers would stay subscribed to the old server.
    Unregister();
    services() = std::move(argServices);
}

void KVTNicknameConfig::SetNicknameManager(KVTNickname* facade) {
    // Done before the pointer changes, for the same reason as in SetServices; the old facade must
    // still be alive at this point.
    Unregister();
    services().nicknameManager = facade;
}

void KVTNicknameConfig::Reset() {
    // The handler ids live in the state, so they have to be used before it is cleared. The
    // services stay in place.
    Unregister();
    state() = State{};
}

void KVTNicknameConfig::Show(OnNicknameConfigSuccess success, OnNicknameConfigFailed failed,
                             const std::string& nameOverride, Content::LocKey::KVT description,
                             OnNicknameConfigCancelled cancelled) {
    State& s = state();
    s.successCB = std::move(success);
    s.failedCB = std::move(failed);
    s.cancelledCB = std::move(cancelled);
    // Clearing the name makes OnConfirmation's pending answer for an earlier name fail its
    // comparison.
    s.nicknameBeingValidated.clear();
    const KVTNickname* facade = nicknameManager();
    // The override wins over the current nickname. With no override and no nickname the facade
    // gives ".", which the check below turns into an empty prefill.
    std::string prefill =
        nameOverride.empty() ? (facade ? facade->nickname() : std::string()) : nameOverride;
    // None is sent unless it is a real nickname; the plug-in takes it as
    // Base64 of its UTF-8 bytes.
    if (!KVTNickname::HasValidNickname(prefill)) prefill.clear();
    const std::string title = KVTLocalization::Get(LocKey::KVT::EDIT_NAME);
    const std::string text = KVTLocalization::Get(description);
    const std::string placeholder =
        KVTLocalization::Get(LocKey::KVT::NAME_PROMPT_TEXTFIELD_PLACEHOLDER);
    const std::string cancel = KVTLocalization::Get(LocKey::KVT::CANCEL);
    const std::string ok = KVTLocalization::Get(LocKey::KVT::OK);
    // Where a bridge exists it is used and `showDialog` is not consulted. If the prefill cannot be
    // encoded, the dialog opens without one.
    if (auto* bridge = Platform::Android::KVTIAndroidCallBridge::Instance()) {
        bridge->CallStatic(std::string(KVT_NICKNAME_CONFIG_ANDROID_CLASS_NAME),
                           std::string(KVT_NICKNAME_CONFIG_ANDROID_SHOW_METHOD_NAME),
                           {title, text, placeholder, cancel, ok,
                            prefill.empty() ? std::string()
                                            : KVTUtil::EncodeStringForAndroidJava(prefill).value_or(
                                                  std::string())},
                           Platform::Android::KVTAndroidKind::None);
        return;
    }
    const auto& show = services().showDialog;
    if (!show) {
        KVTLogger::LogWarning("[Nickname] No nickname dialog to show");
        return;
    }
    // This dialog gets the prefill as plain text, not encoded.
    show(title, text, placeholder, cancel, ok, prefill);
}

void KVTNicknameConfig::AttemptToSetNickname(const std::string& name) {
    // Both refusals return before Register, so nothing is subscribed or sent. The empty retry name
    // makes a retry fall back to the current nickname.
    if (name.empty()) {
        OnNicknameError(KVTLocalization::Get(LocKey::KVT::NO_TEXT_INVALID_ENTRY_MESSAGE), "");
        return;
    }
    if (!KVTNickname::HasValidNickname(name)) {
        OnNicknameError(KVTLocalization::Get(LocKey::KVT::SELECT_ANOTHER_NICKNAME_MESSAGE), "");
        return;
    }
    // Subscribing and storing the name both come before the request, since the handlers for its
    // reply depend on them.
    Register();
    state().nicknameBeingValidated = name;
    KVTNicknameServerAddress address;
    // A missing address becomes an empty string here, and KVTNicknameCustomServer refuses to send
    // to an empty base.
    address.baseUrl = GetBaseURL().value_or("");
    address.command = GetCreateAliasURL().value_or("");
    if (auto* facade = nicknameManager()) facade->AttemptNicknameUpdate(name, address);
}

// Reached when the error box is cancelled too; the failed callback runs before the cancelled one.
void KVTNicknameConfig::OnNicknameCancelled() {
    Unregister();
    // Copies: a callback may show the dialog again, which replaces them.
    const auto failed = state().failedCB;
    const auto cancelled = state().cancelledCB;
    if (failed) failed();
    if (cancelled) cancelled();
}

namespace {
// The hook's value, else the configuration setting's; none when both are
// missing or empty.
std::optional<std::string> ServerString(const std::function<std::optional<std::string>()>& hook,
                                        std::string_view setting) {
    auto value = hook ? hook() : std::nullopt;
    if (!value || value->empty())
        value = Platform::KVTAppConfiguration::Current().GetString(setting);
    // The setting may be empty as well; turning that into none leaves callers a single test.
    if (value && value->empty()) value.reset();
    return value;
}
}  // namespace

std::optional<std::string> KVTNicknameConfig::GetBaseURL() {
    if (auto url = ServerString(services().baseURL, BASE_URL_SETTING)) return url;
    KVTLogger::LogWarning(
        "Unable to find Base URL asset on Winning Deals Manager or Daily Challenge Manager");
    return std::nullopt;
}

std::optional<std::string> KVTNicknameConfig::GetCreateAliasURL() {
    if (auto url = ServerString(services().createAliasURL, CREATE_ALIAS_URL_SETTING)) return url;
    KVTLogger::LogWarning(
        "Unable to find Create Alias URL asset on Winning Deals Manager or Daily Challenge "
        "Manager");
    return std::nullopt;
}

void KVTNicknameConfig::Register() {
    // Drops the previous subscription first; otherwise a second attempt would add the handlers
    // twice and one reply would be answered twice.
    Unregister();
    auto* facade = nicknameManager();
    KVTINicknameServer* server = facade ? facade->nicknameServer() : nullptr;
    if (!server) return;
    State& s = state();
    s.registeredServer = server;
    s.confirmationId = server->confirmationMessageReceived.Add(&OnConfirmation);
    s.duplicateId = server->duplicateResponseReceived.Add([] {
        OnNicknameError(KVTLocalization::Get(LocKey::KVT::DUPLICATE_NICKNAME_MESSAGE),
                        state().nicknameBeingValidated);
    });
    s.errorId = server->errorMessageReceived.Add([] {
        // Without a reachability hook the device counts as online, so the server error text is
        // shown.
        const auto& reachable = services().hasInternetReachability;
        const bool online = !reachable || reachable();
        OnNicknameError(online ? KVTLocalization::Get(LocKey::KVT::SERVER_ERROR_MESSAGE)
                               : KVTLocalization::Get(LocKey::KVT::NO_INTERNET_ERROR_MESSAGE),
                        state().nicknameBeingValidated);
    });
}

void KVTNicknameConfig::Unregister() {
    State& s = state();
    // The server may be gone with its facade: only a live one is touched.
    auto* facade = nicknameManager();
    // The stored pointer is only compared until it proves equal to the live facade's server; only
    // then is it dereferenced.
    if (s.registeredServer && facade && facade->nicknameServer() == s.registeredServer) {
        s.registeredServer->confirmationMessageReceived.Remove(s.confirmationId);
        s.registeredServer->duplicateResponseReceived.Remove(s.duplicateId);
        s.registeredServer->errorMessageReceived.Remove(s.errorId);
    }
    // Cleared in either case, so a repeated call finds nothing to remove.
    s.registeredServer = nullptr;
    s.confirmationId = s.duplicateId = s.errorId = 0;
}

void KVTNicknameConfig::OnConfirmation() {
    // A copy, because the player-id answer may come after the state has changed.
    const std::string name = state().nicknameBeingValidated;
    const auto& ask = services().getPlayerIDForUsername;
    if (!ask) {
        ContinueConfirmation(name);
        return;
    }
    ask(name, [name] {
        // A dialog shown again, a reset or another confirmed name while the
        // answer was on its way: this name is no longer the one to keep.
        if (state().nicknameBeingValidated != name) return;
        ContinueConfirmation(name);
    });
}

void KVTNicknameConfig::ContinueConfirmation(const std::string& name) {
    // The name is kept before the success callback runs, so the callback already finds it in the
    // facade.
    if (auto* facade = nicknameManager()) facade->SetUpdatedNickname(name);
    Unregister();
    // Runs a copy and comes last: the callback may call Show, which replaces the stored one.
    if (const auto success = state().successCB) success(name);
}

void KVTNicknameConfig::OnNicknameError(const std::string& message, const std::string& retryName) {
    const auto& show = services().showErrorBox;
    if (!show) {
        KVTLogger::LogWarning("[Nickname] " + message);
        return;
    }
    show(
        KVTLocalization::Get(LocKey::KVT::NICKNAME_ERROR_TITLE), message,
        std::string(ERROR_BOX_IMAGE), KVTLocalization::Get(LocKey::KVT::CANCEL),
        KVTLocalization::Get(LocKey::KVT::RETRY), [] { OnNicknameCancelled(); },
        [retryName] {
            const State& s = state();
            // Show takes its callbacks by value, so they are copied before it overwrites the state
            // they come from.
            Show(s.successCB, s.failedCB, retryName, LocKey::KVT::NAME_PROMPT_DESCRIPTION, {});
        });
}

}  // namespace KVT::Common::Nickname
