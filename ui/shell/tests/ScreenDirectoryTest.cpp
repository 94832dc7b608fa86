// The screen directory: the shipped documents, refused names, unset
// entries, list entries and the sub-definition lookup order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/shell/directory/RummyLazyLoadingDefinitions.h"
#include "ui/shell/manager/KVTDebugToolsAccess.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using Rummy::UI::RummyLazyLoadingDefinitions;
using ShellTest::ErrorLog;
using namespace TBX::UI;

// Reads the real asset documents from the source tree, so a renamed entry or a moved template
// fails here and not when a player opens the screen.
TEST(ScreenDirectory, ShippedDocumentsLoadCleanlyAndNameTheWidgets) {
    Engine::Resources resources(std::string(RUMMY_SOURCE_DIR) + "/assets");
    RummyLazyLoadingDefinitions defs;
    ErrorLog errors;
    EXPECT_TRUE(defs.LoadFromResources(resources));
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(defs.Path("defaultToolbarPath"), "shell/widgets/RummyToolbar");
    EXPECT_TRUE(defs.IsSet("cardActionButtonPath"));
    EXPECT_FALSE(defs.IsSet("backgroundFadeMaterialPath"));  // null: unset
    // Every named template exists.
    for (const char* entry :
         {"infoViewPath", "tutorialViewPath", "nickNamePromptPath", "roundResultsPopupPath",
          "gameResultsPopupPath", "playMenuPath", "midGameScorePopupPath"}) {
        // The assertion comes first because an unset entry has an empty path, and the file check
        // after it would then be looking for a file named just ".json".
        ASSERT_TRUE(defs.IsSet(entry)) << entry;
        EXPECT_TRUE(std::filesystem::exists(std::string(RUMMY_SOURCE_DIR) + "/assets/" +
                                            defs.Path(entry) + ".json"))
            << entry;
    }
    const auto* profiles = defs.GetSubDefinition<TBXPlayerProfilesLazyLoadingDefinitions>();
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(profiles->Path("progressionBarWithProfilePrefab"),
              "player/TBXProgressionBarWithProfile");
}

TEST(ScreenDirectory, UnknownIdsAndBadValuesAreRefusedWithTheRestKept) {
    RummyLazyLoadingDefinitions defs;
    ErrorLog errors;
    const auto doc = nlohmann::json::parse(R"({"entries": {
        "defaultHeaderPath": "shell/widgets/KVTHeader",
        "noSuchScreen": "x",
        "levelUpPath": 7,
        "resultsScreenRoyalGardenPrefabPaths": ["a", null, "b"]}})");
    // The false result reports the two bad entries, an undeclared id and a number where a path
    // belongs. It does not undo the load: the header path and the list from the same document are
    // kept.
    EXPECT_FALSE(defs.LoadDocument(doc, "test"));
    EXPECT_EQ(errors.Count("noSuchScreen"), 1);
    EXPECT_EQ(errors.Count("levelUpPath"), 1);
    EXPECT_EQ(defs.Path("defaultHeaderPath"), "shell/widgets/KVTHeader");
    EXPECT_FALSE(defs.IsSet("levelUpPath"));
    // Unset items are kept in their place: the loader skips them.
    EXPECT_EQ(defs.ListOptions("resultsScreenRoyalGardenPrefabPaths"),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(defs.ListOptions("worldCupVSViewsByLayoutAssets").empty());

    // Asking for an id no layer declares is an error, not an unset entry.
    errors.lines.clear();
    // Both this id and tutorialViewPath below give an empty path, but only the undeclared one is
    // logged. The count of exactly one line at the end tells the two cases apart.
    EXPECT_EQ(defs.Path("bogus"), "");
    EXPECT_EQ(errors.Count("bogus"), 1);
    EXPECT_EQ(defs.Path("tutorialViewPath"), "");
    EXPECT_TRUE(errors.lines.size() == 1);
}

TEST(ScreenDirectory, SubDefinitionsFollowTheDocumentsLookupOrder) {
    RummyLazyLoadingDefinitions defs;
    // Every sub-definition matches this base type, so the lookup returns the first one in order,
    // which is the leagues one by default. Asking for a more specific type passes over those that
    // do not match.
    EXPECT_EQ(defs.GetSubDefinition<KVT::UI::KVTSubDefinition>(), &defs.leaguesDefinitions);
    EXPECT_EQ(defs.GetSubDefinition<TBXOnlineLazyLoadingDefinitions>(), &defs.onlineDefinitions);
    ASSERT_TRUE(defs.LoadDocument(nlohmann::json::parse(R"({
        "subDefinitions": {"emoteDefinitions": {"customizeEmoteMenu": "e/menu"}},
        "subDefinitionOrder": ["emoteDefinitions", "leaguesDefinitions"]})"),
                                  "test"));
    // The document put the emote definitions first, so the same request now gets them instead of
    // the leagues ones.
    EXPECT_EQ(defs.GetSubDefinition<KVT::UI::KVTSubDefinition>(), &defs.emoteDefinitions);
    EXPECT_EQ(defs.emoteDefinitions.Path("customizeEmoteMenu"), "e/menu");
    // Left out of the order: not handed out.
    EXPECT_EQ(defs.GetSubDefinition<TBXPlayerProfilesLazyLoadingDefinitions>(), nullptr);

    ErrorLog errors;
    EXPECT_FALSE(defs.LoadDocument(nlohmann::json::parse(R"({"subDefinitionOrder": ["nope"],
        "subDefinitions": {"communityEvents": {}}})"),
                                   "test"));
    EXPECT_EQ(errors.Count("communityEvents"), 1);
    // The refused document named an unknown sub-definition in its order. The order from the
    // earlier document stays in force, so the emote definitions still come first.
    EXPECT_EQ(defs.GetSubDefinition<KVT::UI::KVTSubDefinition>(), &defs.emoteDefinitions);
}

// A results-screen element as a loaded asset: the text of its file.
struct ElementAsset : Engine::Asset {
    std::string text;
};

TEST(ScreenDirectory, ResultsScreenOptionsLoadTheSetOnesInListOrder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "ui_shell_results_options";
    // Clears what an earlier run may have left behind if it stopped before the cleanup at the end,
    // so the folder holds just the three files written below.
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* name : {"first", "second", "third"})
        std::ofstream(root / (std::string(name) + ".el")) << name;
    Engine::Resources resources(root);
    // The loader keeps a file's bytes as the asset's text. Each file contains its own name, so
    // "third.el" loads as "third" and the results can be compared as plain words.
    resources.RegisterLoader<ElementAsset>({".el"}, [](const std::string&, std::string bytes) {
        auto asset = std::make_shared<ElementAsset>();
        asset->text = std::move(bytes);
        return asset;
    });
    using Defs = KVT::UI::KVTLazyLoadingDefinitions;
    auto texts = [&](const std::vector<std::string>& options) {
        std::vector<std::string> out;
        for (const auto& e : Defs::LoadResultsScreenOptions<ElementAsset>(resources, options))
            out.push_back(e ? e->text : "<none>");
        return out;
    };
    // Unset options and one without a template leave no gap; order is kept.
    EXPECT_EQ(texts({"", "third", "", "missing", "first", "second", ""}),
              (std::vector<std::string>{"third", "first", "second"}));
    EXPECT_TRUE(texts({}).empty());
    EXPECT_TRUE(texts({"", ""}).empty());
    fs::remove_all(root);
}

TEST(ScreenDirectory, FrameworkLayerHandsOutNoSubDefinition) {
    struct Framework : KVT::UI::KVTLazyLoadingDefinitions {};
    // The framework layer on its own, without the game's entries or sub-definitions. It knows the
    // toolbar entry it declares itself, but not the play menu, and a request for a sub-definition
    // gives null.
    Framework defs;
    EXPECT_EQ(defs.GetSubDefinition<KVT::UI::KVTSubDefinition>(), nullptr);
    EXPECT_FALSE(defs.IsKnownEntry("playMenuPath"));  // a game entry
    EXPECT_TRUE(defs.IsKnownEntry("defaultToolbarPath"));
}

TEST(ScreenDirectory, UnsetEntryShowsNoScreenAndLogsOnce) {
    ShellTest::ShellFixture fx;
    ErrorLog errors;
    EXPECT_EQ(
        fx.shell->InstantiateEntry<KVT::UI::KVTMessageBoxController>("backgroundFadeMaterialPath"),
        nullptr);
    EXPECT_EQ(
        fx.shell->InstantiateEntry<KVT::UI::KVTMessageBoxController>("backgroundFadeMaterialPath"),
        nullptr);
    // Two requests for the same unset entry both gave null, yet just one line was logged, so a
    // screen asked for repeatedly does not flood the log.
    EXPECT_EQ(errors.Count("backgroundFadeMaterialPath"), 1);
    EXPECT_EQ(fx.shell->ShowTutorialView(0, true, true), nullptr);  // no world-cup help
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(ScreenDirectory, DeveloperToolsOpenTheirScreensOnlyWhileOn) {
    using KVT::UI::KVTDebugToolsAccess;
    {
        ShellTest::ShellFixture fx;
        // The popup and log view types have to be registered with the world before the tools can
        // build them. Without this step the null results below could not be put down to the tools
        // being off.
        KVT::UI::RegisterUiMenusTypes(fx.world);
        EXPECT_EQ(KVTDebugToolsAccess(false).CreateLogView(*fx.shell, fx.world), nullptr);
        EXPECT_EQ(KVTDebugToolsAccess(false).CreateJiraReportBugPopup(*fx.shell), nullptr);
        // On: the bug-report form comes from the UI manager's directory
        // entry, built and not shown.
        auto* popup = KVTDebugToolsAccess(true).CreateJiraReportBugPopup(*fx.shell);
        ASSERT_NE(popup, nullptr);
        // The popup's content is already in place although the popup is not on display, so showing
        // it remains a separate step for the caller.
        EXPECT_NE(popup->currentlyDisplayedElement, nullptr);
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
        EXPECT_NE(KVTDebugToolsAccess(true).CreateLogView(*fx.shell, fx.world), nullptr);
    }
    // An unset entry gives no form.
    ShellTest::ShellFixture unset(1080, 1920, true, false,
                                  R"({"entries": {"debugReportJiraBugPopupPath": null}})");
    KVT::UI::RegisterUiMenusTypes(unset.world);
    ErrorLog errors;
    // The tools are on and the types are registered, so the null entry is the one thing left that
    // can prevent the form. Unlike the switched-off case, this one is logged.
    EXPECT_EQ(KVTDebugToolsAccess(true).CreateJiraReportBugPopup(*unset.shell), nullptr);
    EXPECT_EQ(errors.Count("debugReportJiraBugPopupPath"), 1);
}

}  // namespace
