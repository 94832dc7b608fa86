// The terms prompt: fresh installs adopt the terms silently, a changed remote
// version prompts until accepted, and the remote text is formatted safely.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/prompts/KVTTermsOfServiceUpdatePrompt.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTTermsOfServiceUpdatePrompt;

// Runs the terms prompt against remote parameters kept in a small map. The lookup given to a
// prompt holds a pointer to the map's owner, so a test can change a value between two calls and
// the same prompt answers from the new one; the owner has to stay in place for as long as the
// prompt is asked. The cases follow a version from install to acceptance across a save, check the
// main text with and without a remote format, and press the links of a captured message box.
struct Remote {
    std::map<std::string, std::string, std::less<>> values;
    KVT::Common::KVTAdParamLookup Lookup() {
        return [this](std::string_view key) -> std::optional<std::string> {
            // The map's transparent comparator lets find take the string_view as it is, without
            // building a string.
            auto it = values.find(key);
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST(KVTTermsOfServiceUpdatePromptTest, VersionsAcrossInstallAndUpdate) {
    Remote remote;
    KVTTermsOfServiceUpdatePrompt prompt(remote.Lookup());
    prompt.OnFreshInstall();  // no ad params yet
    // The version arrives after the install was noted, so adopting it falls to the next
    // ShouldShow, which answers false and leaves TOS_2024 as the current version.
    remote.values["TermsOfServiceUpdatePromptVersion"] = "TOS_2024";
    EXPECT_FALSE(prompt.ShouldShow()) << "a new install adopts the current terms";
    EXPECT_EQ(prompt.currentUpdatePromptVersion, "TOS_2024");
    EXPECT_FALSE(prompt.ShouldShow());

    remote.values["TermsOfServiceUpdatePromptVersion"] = "TOS_2025";
    EXPECT_TRUE(prompt.ShouldShow());
    KVT::Common::KVTDictionaryStorage store;
    prompt.SaveMyData(store);
    KVTTermsOfServiceUpdatePrompt later(remote.Lookup());
    later.LoadMyData(store);
    EXPECT_TRUE(later.ShouldShow()) << "not accepted yet";
    later.Accept();
    EXPECT_FALSE(later.ShouldShow());
    // This differs from the accepted TOS_2025, so a bare test for a changed version would prompt
    // here.
    remote.values["TermsOfServiceUpdatePromptVersion"] = "CCPA_2020";
    EXPECT_FALSE(later.ShouldShow()) << "the default version never prompts";
}

TEST(KVTTermsOfServiceUpdatePromptTest, MainTextFromARemoteFormat) {
    Remote remote;
    KVTTermsOfServiceUpdatePrompt prompt(remote.Lookup());
    EXPECT_EQ(prompt.GetMainText("Rummy"),
              "We've updated our " + std::string(prompt.TEXT_LINK_TOS_STRING) + " and " +
                  prompt.TEXT_LINK_PP_STRING +
                  " for Rummy! Please review and \"Accept\" to continue");
    // A remote format asking for an argument that is not there comes back unchanged.
    remote.values["TermsOfServiceUpdatePromptMainText"] = "New terms {7} for {0";
    EXPECT_EQ(prompt.GetMainText("Rummy"), "New terms {7} for {0");
}

}  // namespace

namespace {

TEST(KVTTermsOfServiceUpdatePromptTest, TheBoxsLinksOpenTheTermsAndThePolicy) {
    Remote remote;
    remote.values["TermsOfServiceUpdatePromptVersion"] = "TOS_2025";
    KVTTermsOfServiceUpdatePrompt prompt(remote.Lookup());
    std::vector<std::string> opened;
    prompt.showTermsOfService = [&] { opened.push_back("terms"); };
    prompt.showPrivacyPolicy = [&] { opened.push_back("policy"); };
    KVT::Common::KVTPromptServices services;
    std::vector<KVT::Common::KVTMessageBoxConfig> boxes;
    services.showMessageBox = [&](KVT::Common::KVTMessageBoxConfig box) {
        boxes.push_back(std::move(box));
    };
    KVT::Platform::RecordingAnalyticsManager analytics;
    // The recorder goes in before AttemptToShow because the impression is logged during that call.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    ASSERT_TRUE(prompt.AttemptToShow(services, "Rummy"));
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "privacy_imp");
    ASSERT_EQ(boxes[0].textLinkActions.size(), 2u);
    // The links are pressed in the order policy, terms, so crossed callbacks would give the list
    // the other way round.
    boxes[0].textLinkActions.at("PP")();
    boxes[0].textLinkActions.at("TOS")();
    EXPECT_EQ(opened, (std::vector<std::string>{"policy", "terms"}));
    EXPECT_TRUE(prompt.ShouldShow()) << "following a link accepts nothing";
}

}  // namespace
