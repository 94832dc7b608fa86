// Every template of the flow screens loads, builds under the
// canvas and holds the parts its screen names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

struct Template {
    const char* path;
    std::vector<std::string> parts;
};

const std::vector<Template>& Templates() {
    static const std::vector<Template> all = {
        {"shell/flows/KVTDailyChallengesCalendar",
         {"monthTitle", "dayGrid", "playButton", "playFutureButton", "leaderboardButton",
          "trophyMeterButton", "closeButton"}},
        {"shell/flows/KVTTrophyRoomElement",
         {"yearTitle", "monthGrid", "solvedText", "closeButton"}},
        {"shell/flows/KVTWeeklyEventSagaMap",
         {"levelPath", "objectiveText", "playButton", "closeButton"}},
        {"shell/flows/KVTWeeklyEventPrompt", {"title", "body", "playButton", "laterButton"}},
        {"shell/flows/KVTLeaderboard", {"title", "entries", "replaySolutionButton", "closeButton"}},
        {"shell/flows/KVTDailyChallengeIntro", {"title", "body", "continueButton"}},
        {"shell/flows/KVTJigsawRewardPopupElement", {"title", "pieceImage", "collectButton"}},
        {"shell/flows/KVTWateringCanPopupElement", {"title", "canImage", "collectButton"}},
        {"shell/flows/KVTDailyChallengesCalendar", {"selectedDayText", "helpButton"}},
        {"shell/flows/KVTWeeklyEventPrompt",
         {"image", "timer", "playLabel", "laterLabel", "playDecoration"}},
        {"shell/flows/KVTWeeklyEventSagaMap", {"playGleam"}},
        {"shell/flows/KVTWeeklyEventsBadgesElement",
         {"title", "badgeGrid", "badgesText", "closeButton"}},
        {"customize/KVTCustomizePickerElement",
         {"Tabs", "Scroll", "Grid", "CustomizeView", "Selector", "Cancel", "DarkModeButton"}},
        {"customize/KVTCustomizePreviewElement", {"Background", "Back", "Face0", "Cancel", "Set"}},
        {"photos/KVTCustomImageRepositionerElement",
         {"customImage", "cardBackFrame", "hint", "cancelButton", "rotateButton", "doneButton"}},
        {"photos/KVTCustomImagePreviewElementLandscape",
         {"portraitImage", "landscapeImage", "cancelButton", "acceptButton"}},
        {"photos/KVTCustomImagePreviewElementPortrait",
         {"portraitImage", "landscapeImage", "cancelButton", "acceptButton"}},
        {"shell/flows/KVTJigsawExtraPiecesPromptElement",
         {"pieceImage", "primaryButton", "secondaryButton", "closeButton"}},
        {"shell/flows/KVTRoyalGardenExtraCansPromptElement",
         {"canImage", "primaryButton", "secondaryButton", "closeButton"}},
    };
    return all;
}

Engine::Object* FindDeep(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (Engine::Object& child : root.Children())
        if (Engine::Object* found = FindDeep(child, name)) return found;
    return nullptr;
}

TEST(FlowTemplates, EachLoadsAndHoldsItsParts) {
    ShellFixture fx;
    for (const Template& t : Templates()) {
        auto tpl = fx.world.GetResources().Load<Engine::ObjectTemplate>(t.path);
        ASSERT_TRUE(tpl) << t.path;
        Engine::Object* o = fx.world.Instantiate(*tpl, fx.canvasObject);
        ASSERT_NE(o, nullptr) << t.path;
        for (const std::string& part : t.parts)
            EXPECT_NE(FindDeep(*o, part), nullptr) << t.path << ": " << part;
    }
}

// The screens the flows build from the directory: each template holds its
// controller, and every layout of it the element with the buttons it binds.
TEST(FlowTemplates, FlowScreensBuildWithTheirElements) {
    ShellFixture fx;
    auto& directory = fx.shell->prefabDefs();
    auto* calendar =
        fx.shell->InstantiateEntry<KVTDailyChallengesController>("dailyChallengesMainMenuPath");
    ASSERT_NE(calendar, nullptr);
    auto* days = dynamic_cast<KVTDailyChallengesElements*>(calendar->currentlyDisplayedElement);
    ASSERT_NE(days, nullptr);
    for (auto* b :
         {days->closeButton.Get(), days->primaryButton.Get(), days->secondaryButton.Get(),
          days->leaderboardButton.Get(), days->trophyMeterButton.Get(), days->helpButton.Get()})
        EXPECT_NE(b, nullptr);
    auto* prompt = fx.shell->InstantiateEntry<KVTWeeklyEventsPromptController>(
        "weeklyEventNewEventPromptPath");
    ASSERT_NE(prompt, nullptr);
    auto* p = dynamic_cast<KVTWeeklyEventsPromptElements*>(prompt->currentlyDisplayedElement);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->primaryButton && p->closeButton && p->primaryLabel && p->closeLabel &&
                p->timer && p->playDecoration);
    auto* map = fx.shell->InstantiateEntry<KVTSagaMapScreenController>("eventsSagaMapPath");
    ASSERT_NE(map, nullptr);
    auto* m = dynamic_cast<KVTSagaMapScreenElements*>(map->currentlyDisplayedElement);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->primaryButton && m->closeButton && m->playGleam);
    auto* badges = fx.shell->InstantiateEntry<KVTWeeklyEventsBadgesScreenController>(
        "weeklyEventsBadgeScreenPath");
    ASSERT_NE(badges, nullptr);
    EXPECT_TRUE(badges->currentlyDisplayedElement->closeButton);
    for (const char* entry : {"leaderboardPath", "smhtwPath"}) {
        const std::string& path = directory.Path(entry);
        EXPECT_TRUE(fx.world.GetResources().Load<Engine::ObjectTemplate>(path)) << entry;
    }
}

}  // namespace
