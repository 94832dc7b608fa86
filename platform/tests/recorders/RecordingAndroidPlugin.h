/*
 * Answers plug-in calls from public fields that the test sets beforehand. Methods first go through
 * the private Call, which records the call and then throws if its name is in `failing`, so a
 * failed call still counts but gives no answer and runs no callback. Methods that would change
 * something on a device, such as clearing preferences or deleting a database, only leave a record
 * and don't alter later answers. There is no lock, so calls must come from one thread at a time.
 */
#pragma once
// A plug-in for tests: answers set by the test, every call recorded by name
// (with its arguments), and any method made to fail by naming it in
// `failing`, which throws KVTAndroidException like a failure on the Android
// side.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTIAndroidPlugin.h"
#include "platform/tests/recorders/RecordingSharedPreferences.h"

namespace KVT::Platform::Android {

class RecordingAndroidPlugin : public KVTIAndroidPlugin {
public:
    bool HasPermission(std::string_view permission) override {
        Call("HasPermission", permission);
        return grantedPermissions.count(std::string(permission)) > 0;
    }
    bool ShouldAskForPermission(std::string_view permission) override {
        Call("ShouldAskForPermission", permission);
        return shouldAsk;
    }
    // The comma operator runs Call first and then yields the field, so a throw from Call means no
    // value is returned. The other one-line getters work the same way.
    std::string GetWindowInsets() override { return Call("GetWindowInsets"), windowInsets; }
    void OpenAppSettingsPage() override { Call("OpenAppSettingsPage"); }
    void OpenAppNotificationsPage() override { Call("OpenAppNotificationsPage"); }
    bool IsSoftNavigationBar() override { return Call("IsSoftNavigationBar"), softNavigationBar; }
    std::string GetUserAgentString() override { return Call("GetUserAgentString"), userAgent; }
    bool IsDontKeepActivitiesOn() override {
        return Call("IsDontKeepActivitiesOn"), dontKeepActivities;
    }
    void OpenDeveloperOptionsScreen() override { Call("OpenDeveloperOptionsScreen"); }
    bool isDeviceGo() override { return Call("isDeviceGo"), deviceGo; }
    std::shared_ptr<const KVTIAndroidSharedPreferences> GetSharedPreferences(
        std::string_view name) override {
        Call("GetSharedPreferences", name);
        // operator[] adds an empty set of values for a name the test didn't fill, so an unknown
        // name gives empty preferences, not null.
        return std::make_shared<RecordingSharedPreferences>(sharedPreferences[std::string(name)]);
    }
    std::optional<std::string> GetSharedPreferencesStringSanitized(std::string_view name,
                                                                   std::string_view key) override {
        Call("GetSharedPreferencesStringSanitized", std::string(name) + "," + std::string(key));
        // The same answer goes to every name and key; the recorded arguments tell the requests
        // apart.
        return sanitizedString;
    }
    void ClearSharedPreferences(std::string_view name) override {
        // The entry in sharedPreferences stays, so a later GetSharedPreferences still starts from
        // its values.
        Call("ClearSharedPreferences", name);
    }
    void ClearDefaultSharedPreferences() override { Call("ClearDefaultSharedPreferences"); }
    void SetDefaultSharedPreferencesString(std::string_view key, std::string_view value) override {
        Call("SetDefaultSharedPreferencesString", std::string(key) + "," + std::string(value));
    }
    bool IsRunningOnChromeOS() override { return Call("IsRunningOnChromeOS"), chromeOS; }
    void DebugCrashApp() override { Call("DebugCrashApp"); }
    std::optional<std::string> GetUserCountryCode(bool useLocaleOnly) override {
        Call("GetUserCountryCode", useLocaleOnly ? "true" : "false");
        // Two fields, so a test can tell which source the caller asked for.
        return useLocaleOnly ? localeCountryCode : countryCode;
    }
    // Answers at once with appSetId and appSetIdScope, or fails without an id.
    void GetAppSetIdInfo(std::function<void(std::string id, int scope)> onSuccess,
                         std::function<void()> onFailure) override {
        Call("GetAppSetIdInfo");
        // The callback runs before this method returns, so callers see the answer arrive inside
        // their own call. An empty callback is skipped.
        if (appSetId) {
            if (onSuccess) onSuccess(*appSetId, appSetIdScope);
        } else if (onFailure) {
            onFailure();
        }
    }
    void CreateProcessKiller(float timeInSeconds, bool enableLogging) override {
        // The float is written with six decimals: 2.5 with logging on is recorded as
        // "CreateProcessKiller(2.500000,true)".
        Call("CreateProcessKiller",
             std::to_string(timeInSeconds) + "," + (enableLogging ? "true" : "false"));
    }
    std::string GetLaunchURL() override { return Call("GetLaunchURL"), launchUrl; }
    std::optional<std::string> GetDatabaseQueryData(std::string_view database,
                                                    std::string_view query) override {
        Call("GetDatabaseQueryData", std::string(database) + "," + std::string(query));
        return databaseAnswer;
    }
    void DeleteDatabase(std::string_view database) override { Call("DeleteDatabase", database); }

    // How many calls of that method were made.
    int CountOf(std::string_view name) const {
        int n = 0;
        for (const auto& c : calls) {
            // The name must end the entry or be followed by "(", so counting
            // "GetSharedPreferences" leaves out "GetSharedPreferencesStringSanitized(a,b)", which
            // begins with the same text.
            const bool named =
                c.rfind(name, 0) == 0 && (c.size() == name.size() || c[name.size()] == '(');
            n += named ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;  // "Name" or "Name(arguments)"
    // Holds bare method names without arguments. std::less<> lets Call look up a string_view
    // without building a string.
    std::set<std::string, std::less<>> failing;

    std::set<std::string, std::less<>> grantedPermissions;
    bool shouldAsk = false;
    std::string windowInsets;
    bool softNavigationBar = false;
    std::string userAgent;
    bool dontKeepActivities = false;
    bool deviceGo = false;
    std::map<std::string, KVTDesktopSharedPreferences::Values> sharedPreferences;
    std::optional<std::string> sanitizedString;
    bool chromeOS = false;
    std::optional<std::string> countryCode;
    std::optional<std::string> localeCountryCode;
    std::string launchUrl;
    // Unset makes GetAppSetIdInfo report failure.
    std::optional<std::string> appSetId;
    int appSetIdScope = 1;
    std::optional<std::string> databaseAnswer;

private:
    void Call(std::string_view name, std::string_view arguments = {}) {
        // Empty arguments drop the parentheses, so HasPermission("") is recorded as plain
        // "HasPermission".
        calls.push_back(arguments.empty() ? std::string(name)
                                          : std::string(name) + "(" + std::string(arguments) + ")");
        // Comes after the push so that CountOf includes attempts that fail.
        if (failing.count(name) > 0) {
            throw KVTAndroidException("java.lang.RuntimeException in " + std::string(name));
        }
    }
};

}  // namespace KVT::Platform::Android
