// Support in the settings of the real executable, headless on a
// desktop (whose helpdesk answers as a current phone): a short tap on
// Support opens the helpdesk's FAQ screens, a long press a mail link to the
// configured mailbox, and the headless link opener names only its address,
// never the support facts that the subject and body carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The header's settings button, a point over the list and the Support row
// once the list is scrolled to its end (window pixels, origin at the bottom left).
constexpr int kSettingsX = 39, kSettingsY = 687, kListX = 640, kListY = 360;
constexpr int kRowX = 105, kSupportY = 481, kBasicRulesY = 633;

TEST(SupportByMouse, AShortTapOnSupportOpensTheHelpdesksFaqs) {
    ShotFolder shots("rummy-support-tap-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "SupportEmailAddress = help@example.test\n"
                                                  << "HelpdeskApiKey = key\n"
                                                  << "HelpdeskDomainName = helpdesk.example\n"
                                                  << "HelpdeskAppId = app_1\n";
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kSupportY);
    }
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "900",
                        "--screenshot", "880:" + (folder / "faqs.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    std::ifstream err(folder / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(err)), {});
    EXPECT_EQ(log.find("mailto:"), std::string::npos) << "a short tap went to e-mail";
    std::ifstream events(data / "analytics.log");
    const std::string analytics((std::istreambuf_iterator<char>(events)), {});
    EXPECT_NE(analytics.find("\"HelpshiftFAQ\""), std::string::npos)
        << "the helpdesk's FAQs did not open";
}

// A fresh install names no helpdesk service: the FAQ that ships with the
// app still opens from Help & Support and from Basic Rules.
TEST(SupportByMouse, WithoutAHelpdeskServiceTheBundledFaqOpens) {
    struct Case {
        const char* row;
        int y;
        const char* screen;
    };
    for (const Case& c :
         {Case{"Help & Support", kSupportY, "list screen: Frequently Asked Questions"},
          Case{"Basic Rules", kBasicRulesY, "reading screen: Basic Rules"}}) {
        SCOPED_TRACE(c.row);
        ShotFolder shots("rummy-support-bundled-");
        const fs::path& folder = shots.path();
        const fs::path data = folder / "data";
        fs::create_directories(data);
        std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
        const fs::path script = folder / "input.txt";
        {
            std::ofstream in(script);
            in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
            in << PlayAppTest::ClickScript(12.5, kRowX, c.y);
        }
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--input-script", script.string(), "--frames", "900"},
                           (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        bool shown = false, unavailable = false;
        for (const auto& line : app.lines()) {
            if (line.rfind(std::string("rummy: ") + c.screen, 0) == 0) shown = true;
            if (line.find("Support Unavailable") != std::string::npos) unavailable = true;
        }
        EXPECT_TRUE(shown);
        EXPECT_FALSE(unavailable);
    }
}

// The FAQ list of Help & Support (rows from the top of a 1280x720 window:
// the first section's title, its fifth question, the second section's
// title) and the reading screen's OK.
constexpr int kFaqRowX = 300, kLayingOffY = 357, kGeneralTipsY = 247;
constexpr int kFaqOkayX = 640, kFaqOkayY = 43;

// Help & Support lists the FAQ's sections and questions as rows: a question
// opens its own answer, a section all of its answers, and the answer's OK
// goes back to the list. The laying-off answer agrees with the rules dealt
// by default (laying off from the first turn) and names the setting that
// changes them.
TEST(SupportByMouse, EachFaqRowOpensItsAnswersAndOkGoesBackToTheList) {
    ShotFolder shots("rummy-support-faq-rows-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kSupportY)
           << PlayAppTest::ClickScript(14.0, kFaqRowX, kLayingOffY)
           << PlayAppTest::ClickScript(15.5, kFaqOkayX, kFaqOkayY)
           << PlayAppTest::ClickScript(17.0, kFaqRowX, kGeneralTipsY);
    }
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "1200",
                        "--screenshot", shot(830, "list"), "--screenshot", shot(1010, "back")},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    std::vector<std::string> screens;
    for (const auto& line : app.lines())
        if (line.rfind("rummy: reading screen: ", 0) == 0) screens.push_back(line.substr(23));
    ASSERT_EQ(screens.size(), 2u) << "the rows opened no answers";
    EXPECT_EQ(screens[0].rfind("What is laying off? | You can add single cards", 0), 0u)
        << screens[0];
    EXPECT_NE(screens[0].find("Meld Before Laying Off"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1], "General Tips | When should I meld?");
    // The answer's OK shows the list again, as it was.
    const auto list = shots.Shot("list"), back = shots.Shot("back");
    ASSERT_TRUE(list && back);
    int changed = 0;
    for (int y = 0; y < list->Height(); y += 2)
        for (int x = 0; x < list->Width(); x += 2) {
            const auto p = list->GetPixel(x, y), q = back->GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
        }
    EXPECT_EQ(changed, 0) << "the list did not come back after the answer's OK";
}

// How far a pixel lies from the blend of the panel's colour and the text's
// ink (antialiased text is such a blend); 0 on either colour.
int OffTheTextBlend(Engine::Color32 p, Engine::Color32 panel, Engine::Color32 ink) {
    const float t = std::clamp(float(panel.r - p.r) / float(panel.r - ink.r), 0.0f, 1.0f);
    const auto off = [t](int pc, int bg, int fg) {
        return std::abs(pc - int(std::lround(bg + t * (fg - bg))));
    };
    return std::max({off(p.r, panel.r, ink.r), off(p.g, panel.g, ink.g), off(p.b, panel.b, ink.b)});
}

bool Ink(Engine::Color32 p, Engine::Color32 panel) {
    return panel.r - p.r > 60;
}

bool GreenButton(Engine::Color32 c) {
    return c.g > c.r + 50 && c.g > c.b + 50;
}

class BasicRulesBySize : public ::testing::TestWithParam<const char*> {};

// Basic Rules opens the helpdesk's FAQ section "811" (its screen titled
// "Basic Rules"), not the message that support is unavailable, and its
// questions and answers, longer than a message box holds, are laid out in
// the reading screen's box: the title stands alone in its bar, the text
// sits on the panel between the bar and the OK button and touches neither
// (the settings under it do not show through).
TEST_P(BasicRulesBySize, BasicRulesOpensTheRulesSectionInsideItsBox) {
    ShotFolder shots("rummy-basic-rules-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "HelpdeskApiKey = key\n"
                                                  << "HelpdeskDomainName = helpdesk.example\n"
                                                  << "HelpdeskAppId = app_1\n";
    const std::string size = GetParam();
    const bool portrait = size == "720x1280";
    // The header's settings button; the Basic Rules row, once the list is
    // scrolled to its end, is at the same place at both sizes.
    const int settingsX = portrait ? 45 : kSettingsX, settingsY = portrait ? 1240 : kSettingsY;
    const int listX = portrait ? 360 : kListX, listY = portrait ? 640 : kListY;
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(settingsX, settingsY, listX, listY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kBasicRulesY);
    }
    PlayAppProcess app({"--headless", "--size", size, "--seed", "3", "--data-dir", data.string(),
                        "--input-script", script.string(), "--frames", "900", "--screenshot",
                        "880:" + (folder / "basic_rules.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    const auto opened = [&lines](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(opened("rummy: reading screen: Basic Rules | What is the goal?"));
    EXPECT_FALSE(opened("rummy: message box: Support Unavailable"));
    std::ifstream events(data / "analytics.log");
    const std::string analytics((std::istreambuf_iterator<char>(events)), {});
    EXPECT_NE(analytics.find("\"FAQBasicRules\""), std::string::npos);

    const auto shot = shots.Shot("basic_rules");
    ASSERT_TRUE(shot);
    const int w = shot->Width(), h = shot->Height();
    // The title bar: dark rows from the top, the title's light ink in them.
    const auto dark = [](Engine::Color32 c) { return c.r < 80 && c.b > c.r; };
    int barEnd = 0;
    while (barEnd < h / 4 && dark(shot->GetPixel(2, barEnd))) ++barEnd;
    ASSERT_GT(barEnd, 20) << "no title bar";
    int titleInk = 0;
    for (int y = 0; y < barEnd; ++y)
        for (int x = 0; x < w; ++x)
            if (shot->GetPixel(x, y).r > 180) ++titleInk;
    EXPECT_GT(titleInk, 50) << "no title in its bar";
    // The OK button at the bottom centre.
    int buttonTop = h - 1;
    while (buttonTop > h / 2 && !GreenButton(shot->GetPixel(w / 2, buttonTop))) --buttonTop;
    while (buttonTop > h / 2 && GreenButton(shot->GetPixel(w / 2, buttonTop - 1))) --buttonTop;
    ASSERT_GT(buttonTop, h / 2) << "no OK button";
    // Between them, only the panel and the text's ink; a clear margin under
    // the bar and over the button.
    const Engine::Color32 panel = shot->GetPixel(2, barEnd + 4);
    const Engine::Color32 ink{25, 51, 92, 255};
    int stray = 0, inkPixels = 0, touching = 0;
    for (int y = barEnd; y < buttonTop; ++y)
        for (int x = 0; x < w; ++x) {
            const Engine::Color32 p = shot->GetPixel(x, y);
            if (OffTheTextBlend(p, panel, ink) > 24) ++stray;
            if (!Ink(p, panel)) continue;
            ++inkPixels;
            if (y < barEnd + 8 || y >= buttonTop - 8) ++touching;
        }
    EXPECT_EQ(stray, 0) << "something other than the text on the panel";
    EXPECT_GT(inkPixels, 2000) << "the rules' text is not shown";
    EXPECT_EQ(touching, 0) << "the text runs into the title bar or the OK button";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BasicRulesBySize, ::testing::Values("1280x720", "720x1280"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "720x1280" ? "Portrait"
                                                                          : "Landscape";
                         });

TEST(SupportByMouse, ALongPressOnSupportOpensTheSupportMailNamingOnlyTheMailbox) {
    ShotFolder shots("rummy-support-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // With a helpdesk too: the release of the long press must not open it.
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "SupportEmailAddress = help@example.test\n"
                                                  << "HelpdeskApiKey = key\n"
                                                  << "HelpdeskDomainName = helpdesk.example\n"
                                                  << "HelpdeskAppId = app_1\n";
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        // Held for a second and a half: a long press.
        in << "12.5 mouse move " << kRowX << " " << kSupportY << "\n"
           << "12.55 mouse down " << kRowX << " " << kSupportY << "\n"
           << "14.05 mouse up " << kRowX << " " << kSupportY << "\n";
    }
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "960",
                        "--screenshot", "940:" + (folder / "after.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    std::ifstream err(folder / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(err)), {});
    const std::string line = "rummy: open link mailto:help@example.test\n";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // Nothing of the subject or the body reaches the log.
    EXPECT_EQ(log.find("subject="), std::string::npos) << log;
    EXPECT_EQ(log.find("Support%20"), std::string::npos) << log;
    // One press, one thing: the e-mail alone, one click logged.
    std::ifstream events(data / "analytics.log");
    const std::string analytics((std::istreambuf_iterator<char>(events)), {});
    EXPECT_EQ(analytics.find("\"HelpshiftFAQ\""), std::string::npos) << "the FAQs opened too";
    std::size_t clicks = 0;
    for (auto at = analytics.find("\"name\":\"Support_Click\""); at != std::string::npos;
         at = analytics.find("\"name\":\"Support_Click\"", at + 1))
        ++clicks;
    EXPECT_EQ(clicks, 1u);
}

}  // namespace
