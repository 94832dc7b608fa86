// The cross-promotion in the real executable, headless, against a loopback
// server named by the ad params: the configuration and its pictures arrive,
// More Games opens the tray with the promotions' pictures, and a run started
// two days later by the app clock offers the get-X popup at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

std::string Png(int r, int g, int b) {
    Engine::Texture t(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y,
                       Engine::Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                       static_cast<std::uint8_t>(b), 255});
    const auto bytes = t.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

std::string Promo(int id, const std::string& name, const std::string& base) {
    return R"({"id":)" + std::to_string(id) + R"(,"titleText":")" + name + R"(","imageUrl":")" +
           base + "/pic/" + std::to_string(id) + R"(.png","androidBundleId":"com.quorvant.)" +
           name + R"(","androidStoreUrl":"https://store.example/)" + name +
           R"(","iOsStoreId":"1","kochavaAttribution":")" + base +
           R"(/attr","analyticsAppName":")" + name + "\"}";
}

// Today plus `days` as the --app-time text, at noon.
std::string AppTime(int days) {
    const std::time_t t = std::time(nullptr) + days * 86400;
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT12:00", &tm);
    return text;
}

std::string Day(int days) {
    return AppTime(days).substr(0, 10);
}

bool Reddish(Engine::Color32 c) {
    return c.r > 180 && c.g < 120 && c.b < 120;
}

// The app token, three pictures (the first red, the others blue) and the
// trackers' target on the server.
void ServeTokenAndPictures(ScriptedHttpServer& server) {
    server.Reply("/v1/apptoken",
                 ScriptedReply{200, R"({"token":"tok","expiresAt":"2099-01-01T00:00:00Z"})"});
    for (int i = 1; i <= 3; ++i)
        server.Reply(
            "/pic/" + std::to_string(i) + ".png",
            ScriptedReply{200, Png(i == 1 ? 230 : 40, 60, i == 1 ? 50 : 220), "image/png"});
    server.Reply("/attr", ScriptedReply{200, "ok", "text/plain"});
}

// A data folder whose configuration names the server's identity service and
// whose ad params name its cross-promotion endpoint.
void WriteDataFolder(const fs::path& data, const std::string& base) {
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nAdParamsFile = ads.json\nIdentityServiceBaseUrl "
           "= "
        << base << "\nIdentityServiceAppTokenRequest = /v1/apptoken\nIdentityAppId = app\n"
        << "IdentityAppSharedKey = k\nIdentitySecretKey = s\nIdentitySemanticVersion = 1.0.0\n";
    std::ofstream(data / "ads.json")
        << R"({"client": {}, "params": {"CpxEndpointUrl": ")" << base
        << R"(/config?v=[configValidationId]", "CpxTrayResults": true}})";
}

}  // namespace

TEST(CrossPromoInTheApp, TheTrayShowsThePromotionsAndTheGetXPopupComesADayLater) {
    ScriptedHttpServer server;
    const std::string base = server.BaseUrl();
    ServeTokenAndPictures(server);
    server.Reply(
        "/config",
        ScriptedReply{
            200,
            R"({"validationId":"v1","tray":{"badgeId":"b1","promotions":[)" +
                Promo(1, "solitaire", base) + "," + Promo(2, "spades", base) + "," +
                Promo(3, "hearts", base) +
                R"(]},"getx":[{"getXId":"gx1","titleText":"Try Solitaire","descriptionText":"From the makers of <!GameName!>.","startDate":")" +
                Day(-1) + R"(T00:00","endDate":")" + Day(10) + R"(T23:59","imageUrl":")" + base +
                R"(/pic/1.png","bundleId":"com.quorvant.solitaire","androidStoreUrl":"https://store.example/solitaire","kochavaAttribution":")" +
                base + R"(/attr","analyticsAppName":"solitaire"}]})"});
    ShotFolder shots{"rummy-crosspromo-"};
    const fs::path data = shots.path() / "data";
    WriteDataFolder(data, base);
    const fs::path script = shots.path() / "clicks.txt";
    // More Games (1280x720, from the bottom left), then the tray's first promotion.
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 128, 48)
                          << PlayAppTest::ClickScript(8.5, 70, 130);
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--app-time", AppTime(0), "--input-script", script.string(), "--frames", "600",
             "--screenshot", "480:" + (shots.path() / "crosspromo_tray.png").string()},
            (shots.path() / "stderr1.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
        std::ifstream err(shots.path() / "stderr1.txt");
        const std::string text((std::istreambuf_iterator<char>(err)), {});
        EXPECT_NE(text.find("rummy: open link https://store.example"), std::string::npos)
            << "the tap on the promotion opens its store page";
        // The tap also fires the promotion's attribution link, a plain GET.
        const auto requests = server.Requests();
        EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) {
            return r.method == "GET" && r.path == "/attr";
        })) << "the attribution link was not requested";
    }
    if (auto shot = shots.Shot("crosspromo_tray")) {
        // The first promotion's red picture in the open tray above the toolbar.
        int red = 0;
        for (int y = 560; y < 620; y += 4)
            for (int x = 30; x < 110; x += 4) red += Reddish(shot->GetPixel(x, y));
        EXPECT_GT(red, 50);
    }
    EXPECT_FALSE(fs::is_empty(data / "xpromo" / "images"));

    // Two days later: the get-X popup at start-up.
    PlayAppProcess second(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--app-time", AppTime(2), "--frames", "420", "--screenshot",
         "400:" + (shots.path() / "crosspromo_getx.png").string()},
        (shots.path() / "stderr2.txt").string());
    second.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(second.Wait(), 0);
    const auto popup = shots.Shot("crosspromo_getx");
    ASSERT_TRUE(popup) << "no screenshot of the second run";
    // The popup's picture: the promotion's red square in the box's middle.
    EXPECT_TRUE(Reddish(popup->GetPixel(640, 292)));
}

// A phone held upright: the results screen carries the results tray with
// the configuration's results promotions (the first one's picture is red).
TEST(CrossPromoInTheApp, TheRoundResultsCarryTheResultsTrayInPortrait) {
    ScriptedHttpServer server;
    const std::string base = server.BaseUrl();
    ServeTokenAndPictures(server);
    server.Reply(
        "/config",
        ScriptedReply{200,
                      R"({"validationId":"v1","tray":{"promotions":[)" + Promo(2, "spades", base) +
                          R"(]},"resultscreen":{"resetIndexId":"r1","promotions":[)" +
                          Promo(1, "solitaire", base) + "," + Promo(3, "hearts", base) + "]}}"});
    ShotFolder shots{"rummy-crosspromo-results-"};
    const fs::path data = shots.path() / "data";
    WriteDataFolder(data, base);
    const fs::path shot = shots.path() / "crosspromo_results.png";
    PlayAppProcess app(
        {"--headless", "--size", "720x1280", "--seed", "5", "--players", "2", "--data-dir",
         data.string(), "--app-time", AppTime(0), "--auto-person", "--bot-delay", "0", "--frames",
         "20000", "--shot-at", "round-results:" + shot.string()},
        (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto picture = shots.Shot("crosspromo_results");
    ASSERT_TRUE(picture) << "no screenshot of the round results";
    // The tray along the bottom: the first results promotion's red picture
    // at its left end, a blue one beside it.
    int red = 0, blue = 0;
    for (int y = 1280 - 130; y < 1280 - 20; y += 4)
        for (int x = 10; x < 240; x += 4) {
            const Engine::Color32 c = picture->GetPixel(x, y);
            red += Reddish(c);
            blue += c.b > 180 && c.r < 90;
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(blue, 40);
    // Where it opened: the tray's bottom 20 canvas units above the screen's
    // (a canvas 2048 units wide, 0.3516 px each), its 250-unit pictures
    // from 365 to 115 units up, so the red one spans rows 1152 to 1240 of
    // its column, wholly on the screen with room for its title below.
    int top = -1, bottom = -1;
    for (int y = 900; y < 1280; ++y)
        if (Reddish(picture->GetPixel(58, y))) {
            if (top < 0) top = y;
            bottom = y;
        }
    EXPECT_NEAR(top, 1152, 4) << "the picture's top row";
    EXPECT_NEAR(bottom, 1240, 4) << "the picture's bottom row";
}
