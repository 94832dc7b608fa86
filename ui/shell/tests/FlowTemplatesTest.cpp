// Every template of the flow screens loads, builds under the
// canvas and holds the parts its screen names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesController.h"
#include "meta/dailychallenges/screens/KVTTrophyRoomPopupController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// Checks the flow templates along two routes. The first test walks a table of resource paths,
// instantiates each template under the fixture's canvas and looks its named parts up in the
// resulting object tree. The second goes through the shell's directory entries instead, casts what
// comes back to the interface and the concrete controller, and then reads the buttons bound on the
// displayed element. Names are matched exactly, so renaming an object in a template means changing
// its row here too.
struct Template {
    const char* path;
    std::vector<std::string> parts;
};

const std::vector<Template>& Templates() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A further template is covered by adding a row; the test needs no change.
    static const std::vector<Template> all = {
        {"shell/flows/KVTLeaderboard", {"title", "entries", "replaySolutionButton", "closeButton"}},
        {"shell/flows/KVTDailyChallengeIntro", {"title", "body", "continueButton"}},
        {"shell/flows/KVTJigsawRewardPopupElement", {"title", "pieceImage", "collectButton"}},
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
    };
    return all;
}

// Searches depth first and tests the root before its children, so a part may sit at any depth and
// the first match wins when a name occurs twice. Returns null when nothing in the subtree has the
// name.
Engine::Object* FindDeep(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (Engine::Object& child : root.Children())
        if (Engine::Object* found = FindDeep(child, name)) return found;
    return nullptr;
}

TEST(FlowTemplates, EachLoadsAndHoldsItsParts) {
    ShellFixture fx;
    for (const Template& t : Templates()) {
        // A failed load ends the whole test, because the template is dereferenced on the next
        // line; the remaining rows are then not tried.
        auto tpl = fx.world.GetResources().Load<Engine::ObjectTemplate>(t.path);
        ASSERT_TRUE(tpl) << t.path;
        Engine::Object* o = fx.world.Instantiate(*tpl, fx.canvasObject);
        ASSERT_NE(o, nullptr) << t.path;
        // The search starts at this template's own object, not at the canvas, where the earlier
        // templates were built as well. A "title" from one row therefore cannot satisfy the next.
        // A missing part does not stop the loop, so one run reports them all.
        for (const std::string& part : t.parts)
            EXPECT_NE(FindDeep(*o, part), nullptr) << t.path << ": " << part;
    }
}

// The screens the flows build from the directory: each template holds its
// controller, and every layout of it the element with the buttons it binds.
// The calendar and the trophy room are the daily challenges' own screens,
// which the shell holds through their interfaces.
TEST(FlowTemplates, FlowScreensBuildWithTheirElements) {
    ShellFixture fx;
    auto& directory = fx.shell->prefabDefs();
    auto* built = fx.shell->InstantiateEntry<KVTIMultiLayoutUI>("dailyChallengesMainMenuPath");
    EXPECT_NE(dynamic_cast<KVT::Common::KVTIDailyChallengesScreen*>(built), nullptr);
    auto* calendar = dynamic_cast<KVT::DailyChallenges::KVTDailyChallengesController*>(built);
    ASSERT_NE(calendar, nullptr);
    auto* days = calendar->currentlyDisplayedElement;
    ASSERT_NE(days, nullptr);
    // The casts give the braced list a single pointer type, which the range-for needs in order to
    // deduce it.
    for (Engine::UI::Button* b :
         {days->doneButton.Get(), static_cast<Engine::UI::Button*>(days->playButton.Get()),
          static_cast<Engine::UI::Button*>(days->futureDaysButton.Get()),
          days->leaderboardButton.Get(), days->helpButton.Get()})
        EXPECT_NE(b, nullptr);
    // Asserted rather than expected, since the next check reads through the meter.
    ASSERT_NE(days->trophyMeter.Get(), nullptr);
    EXPECT_NE(days->trophyMeter->trophyRoomButton.Get(), nullptr);
    auto* roomBuilt = fx.shell->InstantiateEntry<KVTIMultiLayoutUI>("trophyRoomPopupPath");
    EXPECT_NE(dynamic_cast<KVT::Common::KVTITrophyRoomScreen*>(roomBuilt), nullptr);
    auto* room = dynamic_cast<KVT::DailyChallenges::KVTTrophyRoomPopupController*>(roomBuilt);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->currentlyDisplayedElement, nullptr);
    EXPECT_TRUE(room->currentlyDisplayedElement->closeButton &&
                room->currentlyDisplayedElement->helpButton);
    // The weekly event's screens live with the saga map, which builds them.
    for (const char* entry : {"leaderboardPath", "smhtwPath", "eventsSagaMapPath",
                              "weeklyEventsBadgeScreenPath", "weeklyEventPlayfieldButtonPath"}) {
        // The entry name is resolved to a path first, and the template is only loaded, not
        // instantiated.
        const std::string& path = directory.Path(entry);
        EXPECT_TRUE(fx.world.GetResources().Load<Engine::ObjectTemplate>(path)) << entry;
    }
}

}  // namespace
