// Support in the settings of the real executable, headless at 1280x720 on a
// desktop (whose helpdesk answers as a current phone): a short tap on
// Support opens the helpdesk's FAQ screens, a long press a mail link to the
// configured mailbox, and the headless link opener names only its address,
// never the support facts that the subject and body carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "9.0 mouse move " << kListX
           << " " << kListY << "\n";
        for (int notch = 0; notch < 13; ++notch) in << 9.1 + notch * 0.2 << " wheel 0 -1\n";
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

// Basic Rules opens the helpdesk's FAQ section "811" (its screen titled
// "Basic Rules"), not the message that support is unavailable.
TEST(SupportByMouse, BasicRulesOpensTheRulesSectionOfTheHelpdesksFaqs) {
    ShotFolder shots("rummy-basic-rules-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "HelpdeskApiKey = key\n"
                                                  << "HelpdeskDomainName = helpdesk.example\n"
                                                  << "HelpdeskAppId = app_1\n";
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "9.0 mouse move " << kListX
           << " " << kListY << "\n";
        for (int notch = 0; notch < 13; ++notch) in << 9.1 + notch * 0.2 << " wheel 0 -1\n";
        in << PlayAppTest::ClickScript(12.5, kRowX, kBasicRulesY);
    }
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "900",
                        "--screenshot", "880:" + (folder / "basic_rules.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    const auto opened = [&lines](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(opened("rummy: message box: Basic Rules | What is the goal?"));
    EXPECT_FALSE(opened("rummy: message box: Support Unavailable"));
    std::ifstream events(data / "analytics.log");
    const std::string analytics((std::istreambuf_iterator<char>(events)), {});
    EXPECT_NE(analytics.find("\"FAQBasicRules\""), std::string::npos);
}

TEST(SupportByMouse, ALongPressOnSupportOpensTheSupportMailNamingOnlyTheMailbox) {
    ShotFolder shots("rummy-support-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "SupportEmailAddress = help@example.test\n";
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "9.0 mouse move " << kListX
           << " " << kListY << "\n";
        for (int notch = 0; notch < 13; ++notch) in << 9.1 + notch * 0.2 << " wheel 0 -1\n";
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
}

}  // namespace
