#pragma once
// Pieces of the whole-app data-rights runs at 1280x720 against one loopback
// server for every service: its answers (the identity token, the server
// time, "{}" to the rest), the settings that point the services at it, a run
// in a data folder with an input script, and the input-script pieces (window
// pixels, origin at the bottom left): typing keys, and a second start's way
// to a row of Settings' "Your Data" (the new-theme box closed, the list
// scrolled to its end, the row clicked at 9.3 s).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

// The Withdraw Your Consent (GDPR) or Your California Privacy Rights (CCPA)
// row, and the Delete My Data row above it.
inline constexpr int kDataRightsRowX = 105, kLastDataRightsRowY = 118, kDeleteMyDataRowY = 171;

// Each key pressed and released in turn from `at` (seconds).
inline std::string Keys(double at, const std::vector<std::string>& keys) {
    std::string lines;
    for (const auto& key : keys) {
        lines += std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 0.05) +
                 " key up " + key + "\n";
        at += 0.15;
    }
    return lines;
}

inline std::string SettingsRowScript(int rowY) {
    std::string script =
        ClickScript(4.5, 523, 230) + ClickScript(5.5, 39, 687) + "6.5 mouse move 640 360\n";
    for (int notch = 0; notch < 13; ++notch)
        script += std::to_string(6.6 + notch * 0.2) + " wheel 0 -1\n";
    return script + ClickScript(9.3, kDataRightsRowX, rowY);
}

// The services' answers: a token, the server time, and "{}" to the rest.
inline void AnswerAsTheServices(Services::Testing::ScriptedHttpServer& server) {
    using Services::Testing::ScriptedReply;
    server.Answer("*", [](const Services::Testing::RecordedRequest& r) {
        if (r.path == "/v1/apptoken")
            return ScriptedReply{200, R"({"token":"tok-1","expiresAt":"2099-01-01T00:00:00Z"})"};
        if (r.path == "/time") return ScriptedReply{200, "<string>1700000000</string>", "text/xml"};
        return ScriptedReply{200, "{}"};
    });
}

// The configuration's lines for a save key, the ad params file, the time
// server, the consent postbacks and the identity service at `base`, and the
// data-rights service at `dataRights` (with its paths).
inline std::string ServiceSettings(const std::string& base, const std::string& dataRights,
                                   const std::filesystem::path& adParams) {
    return "SaveStoreCipherKey = 0123456789abcdef\nAdParamsFile = " + adParams.string() + "\n" +
           "ServerTimeUrl = " + base + "/time\n" + "PostbackAnalyticsEndpoint = " + base +
           "/postback\n" + "PostbackAnalyticsApiKey = 1234/abcdef\n" +
           "IdentityServiceBaseUrl = " + base +
           "\nIdentityServiceAppTokenRequest = /v1/apptoken\n" +
           "IdentityAppId = app\nIdentityAppSharedKey = k\nIdentitySecretKey = s\n" +
           "IdentitySemanticVersion = 1.0.0\n" + "DataRightsBaseUrl = " + dataRights +
           "\nDataRightsVersionPath = /version\n" +
           "DataRightsConsentPath = /consent\nDataRightsRevokePath = /revoke\n";
}

// One start on the data folder with the consent popup, headless, waiting for
// the replies, driven by `script`; its input and its standard error are kept
// in `folder` under `name`. Expects a clean end.
inline std::unique_ptr<PlayAppProcess> RunDataRightsStart(const std::filesystem::path& folder,
                                                          const std::filesystem::path& data,
                                                          std::vector<std::string> args,
                                                          const std::string& script,
                                                          const std::string& name) {
    const std::filesystem::path input = folder / (name + ".txt");
    std::ofstream(input) << script;
    args.insert(args.end(),
                {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
                 "--wait-for-replies", "--input-script", input.string()});
    auto app =
        std::make_unique<PlayAppProcess>(args, (folder / (name + "-stderr.txt")).string(), true);
    app->ReadUntil({}, std::chrono::seconds(240));
    EXPECT_EQ(app->Wait(), 0) << name;
    return app;
}

}  // namespace PlayAppTest
