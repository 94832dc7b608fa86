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
        {"shell/flows/KVTThemesPicker",
         {"pageTabs", "optionGrid", "darkModeToggle", "previewButton", "cancelButton"}},
        {"shell/flows/KVTCustomizePreviewer", {"previewArea", "setButton", "cancelButton"}},
        {"shell/flows/KVTCustomImageRepositioner",
         {"photoArea", "hintText", "doneButton", "cancelButton"}},
        {"shell/flows/KVTCustomImagePickerPreview",
         {"portraitPreview", "landscapePreview", "previewButton", "repositionButton",
          "cancelButton"}},
        {"shell/flows/KVTLegalMenu",
         {"title", "termsButton", "privacyButton", "licensesButton", "backButton"}},
        {"shell/flows/KVTDataPrivacyMenu",
         {"title", "consentToggle", "requestDataButton", "deleteDataButton", "backButton"}},
        {"shell/flows/KVTWinningAnimationCollectionPopup",
         {"title", "animationGrid", "closeButton"}},
        {"shell/flows/KVTJigsawRewardPopupElement", {"title", "pieceImage", "collectButton"}},
        {"shell/flows/KVTWateringCanPopupElement", {"title", "canImage", "collectButton"}},
        {"shell/flows/KVTPuzzleGalleryPopupElement", {"title", "galleryGrid", "closeButton"}},
        {"shell/flows/KVTDailyStreakEndGameElement",
         {"streakCount", "giftImage", "continueButton"}},
        {"shell/flows/KVTDailyStreakHubElement",
         {"streakCount", "weekDays", "freezeInfo", "noAdsInfo", "closeButton"}},
        {"shell/flows/KVTCustomizePickerElement",
         {"pageTabs", "optionGrid", "primaryButton", "secondaryButton", "closeButton"}},
        {"shell/flows/KVTCustomizePreviewElement", {"previewArea", "primaryButton", "closeButton"}},
        {"shell/flows/KVTCustomImageRepositionerScreenElement",
         {"photoArea", "body", "primaryButton", "closeButton"}},
        {"shell/flows/KVTCustomImagePreviewScreenElement",
         {"portraitPreview", "landscapePreview", "primaryButton", "secondaryButton",
          "closeButton"}},
        {"shell/flows/KVTAnimationCollectionPopupScreenElement",
         {"title", "animationGrid", "closeButton"}},
        {"shell/flows/KVTAnimationCollectionMenuElement", {"title", "packList", "closeButton"}},
        {"shell/flows/KVTJigsawExtraPiecesPromptElement",
         {"pieceImage", "primaryButton", "secondaryButton", "closeButton"}},
        {"shell/flows/KVTRoyalGardenExtraCansPromptElement",
         {"canImage", "primaryButton", "secondaryButton", "closeButton"}},
        {"shell/flows/KVTPuzzleDetailElement",
         {"puzzleImage", "primaryButton", "secondaryButton", "closeButton"}},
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

}  // namespace
