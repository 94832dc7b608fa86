#pragma once
// The nickname dialog flow: opens the nickname dialog, sends a confirmed
// name to the nickname server, keeps it once the server confirms it, and
// answers a duplicate, a server error or no connection with an error box
// whose retry opens the dialog again with the rejected name. The flow keeps
// its callbacks and the name under validation between the dialog and the
// server's answer; a second Show replaces them. It listens to the server's
// events only while a name is being validated.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/LocKey.h"
#include "player/profile/KVTNickname.h"

namespace KVT::Common::Nickname {

// What the flow needs of the app; every part may be absent.
struct KVTNicknameConfigServices {
    // The game manager's nickname facade.
    KVTNickname* nicknameManager = nullptr;
    // The nickname dialog where no Android plug-in answers (the desktop's),
    // with its six texts (title, description, placeholder, cancel, OK,
    // prefill; the prefill empty for none).
    // It answers through the game manager's OnNicknameDialogConfirmed or
    // OnNicknameDialogCancelled, as the plug-in does.
    std::function<void(const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&, const std::string&)>
        showDialog;
    // The error box: title, message, image, the cancel and retry labels and
    // their actions (cancel also runs when the box is cancelled).
    std::function<void(const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&, std::function<void()>,
                       std::function<void()>)>
        showErrorBox;
    // The nickname server's address and its create-alias command path, as
    // the winning-deals or daily-challenges manager holds them. Unset, the
    // app's configuration settings below are read instead; none of either:
    // logged, nothing sent.
    std::function<std::optional<std::string>()> baseURL, createAliasURL;
    std::function<bool()> hasInternetReachability;
    // The player-ID manager, asked for the player id of a name the server
    // confirmed; it calls `answered` once it has its answer, whatever the
    // answer. Unset (no manager, the app not running): the flow goes on at
    // once.
    std::function<void(const std::string& userName, std::function<void()> answered)>
        getPlayerIDForUsername;
};

class KVTNicknameConfig {
public:
    using OnNicknameConfigSuccess = std::function<void(const std::string& newNickname)>;
    using OnNicknameConfigFailed = std::function<void()>;
    using OnNicknameConfigCancelled = std::function<void()>;

    // The configuration settings of the nickname server: its HTTPS address
    // and the path of its create-alias command below it.
    static constexpr std::string_view BASE_URL_SETTING = "NicknameServerBaseUrl";
    static constexpr std::string_view CREATE_ALIAS_URL_SETTING = "NicknameServerCreateAliasUrl";
    // The plug-in's nickname dialog and its static method taking the six texts.
    static constexpr std::string_view KVT_NICKNAME_CONFIG_ANDROID_CLASS_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTNicknameDialog";
    static constexpr std::string_view KVT_NICKNAME_CONFIG_ANDROID_SHOW_METHOD_NAME = "Show";
    static constexpr std::string_view ERROR_BOX_IMAGE =
        "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";

    static void SetServices(KVTNicknameConfigServices argServices);
    // The game manager hands its nickname facade over when it makes it, and
    // takes it back (none) when it goes.
    static void SetNicknameManager(KVTNickname* facade);
    static KVTNickname* nicknameManager() { return services().nicknameManager; }

    // Opens the dialog, prefilled with the override, else the current
    // nickname, when that is a valid nickname. `description` is the
    // dialog's text (NAME_PROMPT_DESCRIPTION and the like).
    static void Show(OnNicknameConfigSuccess success, OnNicknameConfigFailed failed,
                     const std::string& nameOverride, Content::LocKey::KVT description,
                     OnNicknameConfigCancelled cancelled);
    // The dialog's confirmation: a valid name goes to the server; an empty
    // name or "." gets the error box without a retry name.
    static void AttemptToSetNickname(const std::string& name);
    static void OnNicknameCancelled();
    static std::optional<std::string> GetBaseURL();
    static std::optional<std::string> GetCreateAliasURL();

    static const std::string& NicknameBeingValidated() { return state().nicknameBeingValidated; }
    // Forgets the callbacks, the name and the server registration (tests,
    // and the app's end).
    static void Reset();

private:
    struct State {
        OnNicknameConfigSuccess successCB;
        OnNicknameConfigFailed failedCB;
        OnNicknameConfigCancelled cancelledCB;
        std::string nicknameBeingValidated;
        KVTINicknameServer* registeredServer = nullptr;
        KVTNicknameServerEvent::Id confirmationId = 0, duplicateId = 0, errorId = 0;
    };
    static State& state();
    static KVTNicknameConfigServices& services();
    static void Register();
    static void Unregister();
    static void OnConfirmation();
    static void ContinueConfirmation(const std::string& name);
    static void OnNicknameError(const std::string& message, const std::string& retryName);
};

}  // namespace KVT::Common::Nickname
