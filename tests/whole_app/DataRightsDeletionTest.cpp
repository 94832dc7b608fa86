// Delete My Data in the real executable, headless at 1280x720, against a
// loopback data-rights service: the settings list's row, the warning's
// Delete My Data, the confirmation popup whose button stays unusable while
// the typed word differs ("delet") and turns usable once it matches
// ("delete" for DELETE), the consent and the deletion sent with the
// application token from a device in Germany (its country in each request),
// the final screen, and the saves gone. The run waits for
// the service's replies frame by frame, so the clicks meet them. The same
// holds with another service down (the time server's port closed): its
// failed request at the start makes only its own host unreachable, not the
// data-rights service.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// Screen pixels, origin at the bottom left: the header's settings button, a
// point over the list, the Delete My Data row once the list is at its end,
// the warning's Delete My Data button, the popup's input field and its
// delete button.
constexpr int kSettingsX = 39, kSettingsY = 687, kListX = 640, kListY = 360;
constexpr int kRowX = 105, kDeleteMyDataY = 171;
constexpr int kWarningDeleteX = 755, kWarningDeleteY = 230;
constexpr int kFieldX = 640, kFieldY = 322, kDeleteX = 560, kDeleteY = 200;
// Image pixels (from the top): a spot of the popup's delete button beside its
// label, and one of its cancel button.
constexpr int kDeleteSpotX = 505, kDeleteSpotY = 530, kCancelSpotX = 700, kCancelSpotY = 530;

std::string Keys(double at, const std::string& letters) {
    std::string lines;
    for (char c : letters) {
        const std::string key(1, c);
        lines += std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 0.05) +
                 " key up " + key + "\n";
        at += 0.15;
    }
    return lines;
}

bool Red(Engine::Color32 c) {
    return c.r > 170 && c.g < 90 && c.b < 90;
}
bool Pale(Engine::Color32 c) {
    return c.r > 170 && c.g > 110 && c.b > 110;
}
bool Grey(Engine::Color32 c) {
    return c.r > 110 && c.r < 170 && std::abs(c.r - c.b) < 30;
}

}  // namespace

// With the time server down, or with no other service.
class DataRightsDeletion : public ::testing::TestWithParam<bool> {};

TEST_P(DataRightsDeletion, AWrongWordIsRefusedAndTheRightOneAsksTheServiceAndEndsOnTheFinalScreen) {
    const bool timeServerDown = GetParam();
    std::string closedTimeServer;
    {
        ScriptedHttpServer gone;
        closedTimeServer = gone.BaseUrl() + "/time";
    }
    ScriptedHttpServer server;
    const std::string base = server.BaseUrl();
    server.Reply("/v1/apptoken",
                 ScriptedReply{200, R"({"token":"tok-1","expiresAt":"2099-01-01T00:00:00Z"})"});
    server.Reply("/rights/version", ScriptedReply{200, "{}"});
    server.Reply("/rights/consent", ScriptedReply{200, "{}"});
    server.Reply("/rights/revoke", ScriptedReply{200, "{}"});
    ShotFolder shots{timeServerDown ? "rummy-datarights-down-" : "rummy-datarights-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "IdentityServiceBaseUrl = " << base
        << "\nIdentityServiceAppTokenRequest = /v1/apptoken\n"
        << "IdentityAppId = app\nIdentityAppSharedKey = k\nIdentitySecretKey = s\n"
        << "IdentitySemanticVersion = 1.0.0\n"
        << "DataRightsBaseUrl = " << base << "/rights\nDataRightsVersionPath = /version\n"
        << "DataRightsConsentPath = /consent\nDataRightsRevokePath = /revoke\n"
        << "DesktopDeviceSettingsFile = device.json\n";
    if (timeServerDown)
        std::ofstream(data / "app-configuration.txt", std::ios::app)
            << "ServerTimeUrl = " << closedTimeServer << "\n";
    // A device in Germany: its locale's country goes with every request.
    std::ofstream(data / "device.json") << R"({"countryCode": "DE", "localeCountryCode": "DE"})";
    const fs::path script = shots.path() / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kDeleteMyDataY)
           << PlayAppTest::ClickScript(14.0, kWarningDeleteX, kWarningDeleteY)
           << PlayAppTest::ClickScript(15.5, kFieldX, kFieldY)
           << Keys(16.0, "DELET")
           // The button does nothing yet; the click takes the field's focus away.
           << PlayAppTest::ClickScript(17.0, kDeleteX, kDeleteY)
           << PlayAppTest::ClickScript(17.5, kFieldX, kFieldY) << Keys(17.8, "E")
           << PlayAppTest::ClickScript(18.5, kDeleteX, kDeleteY);
    }
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--wait-for-replies", "--input-script", script.string(), "--frames", "1300",
         "--screenshot", shot(1040, "data_rights_wrong"), "--screenshot",
         shot(1105, "data_rights_right"), "--screenshot", shot(1280, "data_rights_final")},
        (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto wrong = shots.Shot("data_rights_wrong"), right = shots.Shot("data_rights_right"),
               final = shots.Shot("data_rights_final");
    ASSERT_TRUE(wrong && right && final);

    // "delet": the popup stays with its button unusable (pale); "delete": usable (red).
    EXPECT_TRUE(Grey(wrong->GetPixel(kCancelSpotX, kCancelSpotY))) << "the popup closed";
    EXPECT_TRUE(Pale(wrong->GetPixel(kDeleteSpotX, kDeleteSpotY)));
    EXPECT_TRUE(Red(right->GetPixel(kDeleteSpotX, kDeleteSpotY)));
    // The final screen has no buttons.
    EXPECT_FALSE(Grey(final->GetPixel(kCancelSpotX, kCancelSpotY)));
    EXPECT_FALSE(Red(final->GetPixel(kDeleteSpotX, kDeleteSpotY)));

    // The reachability check, the token, the consent and one deletion request,
    // in that order; the last two signed with the token and naming the person.
    std::vector<std::string> paths;
    std::vector<RecordedRequest> signedRequests;
    for (const auto& r : server.Requests()) {
        paths.push_back(r.method + " " + r.path);
        if (r.path == "/rights/consent" || r.path == "/rights/revoke") signedRequests.push_back(r);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"GET /rights/version", "GET /v1/apptoken",
                                               "POST /rights/consent", "POST /rights/revoke"}));
    for (const auto& r : signedRequests) {
        EXPECT_EQ(r.Header("ApplicationToken"), "tok-1") << r.path;
        EXPECT_EQ(r.Query("c"), "DE") << r.path;
        EXPECT_EQ(r.Query("r"), "GDPR") << r.path;
        EXPECT_NE(r.body.find(R"("type":"GAID")"), std::string::npos) << r.body;
    }

    // The game's data went with the consent: no save store is left, and the
    // consent is stored as not given.
    EXPECT_FALSE(fs::exists(data / "KVTPlayerPrefsA.txt"));
    EXPECT_FALSE(fs::exists(data / "KVTPlayerPrefsB.txt"));
    std::ifstream prefs(data / "engine-preferences.txt");
    const std::string stored((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(stored.find("UserDataRightsConsentAccepted\t0"), std::string::npos) << stored;
}

INSTANTIATE_TEST_SUITE_P(OtherServices, DataRightsDeletion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TimeServerDown" : "None"; });
