// The special opponent's reward bar and the view around it, on the bar of
// the game results' template: the fill for a number of wins, the replay of
// the last win (burst or wiggle, then the reward offer and the caller's
// continuation), the taps on presents and the view without an archive.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "competition/leagues/screens/tests/SpecialOpponentScreensFixture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace SpecialOpponentTest {
namespace {

using TBX::Leagues::SpecialOpponent::TBXSpecialOpponentProgressionBarView;
using TBX::Leagues::SpecialOpponent::TBXSpecialOpponentProgressionContentView;

// The leagues screens with the equip-reward offers recorded and completed.
class OfferRecordingUI : public TBX::Leagues::TBXLeaguesUIManager {
public:
    using TBXLeaguesUIManager::TBXLeaguesUIManager;
    // Records the type and runs onComplete inside the call, so a replay that ends in an offer goes
    // on without a popup to close. The first callback is dropped, so nothing a test checks can
    // depend on it.
    void ShowSpecialOpponentEquipRewardPopup(const std::string& type, const std::string&,
                                             std::function<void()>,
                                             std::function<void()> onComplete) override {
        offered.push_back(type);
        if (onComplete) onComplete();
    }
    std::vector<std::string> offered;
};

// The progress view of the 2-player landscape game results, alone.
std::shared_ptr<Engine::ObjectTemplate> ResultsProgressView() {
    const auto doc = ReadAsset("results/RummyGameResultsLandscape2Players.json");
    nlohmann::json found;
    // Depth-first search through the nested children. It is a std::function because the lambda has
    // to call itself. It doesn't stop at a hit, so if the id occurred twice the later object in
    // file order would win.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        if (o.value("id", "") == "soProgress") found = o;
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& o : doc["objects"]) walk(o);
    // Set whatever the asset says, so the view is active once it is instantiated alone.
    found["active"] = true;
    // The tooltip stays inside the view itself here.
    std::string body = found.dump();
    // dump() writes compact JSON without spaces, which is why this text has none around the colon.
    // The text must occur in the body: otherwise find gives npos and replace throws
    // std::out_of_range.
    const std::string from = "\"tooltipBounds\":\"panel\"";
    body.replace(body.find(from), from.size(), "\"tooltipBounds\":\"soProgress\"");
    return Engine::ObjectTemplate::FromText("{\"objects\": [" + body + "]}", "progress.json");
}

// The real progress view on a canvas, with empty screen tables and a UI manager that records
// offers. The constructor's factory makes that manager an OfferRecordingUI, and the static_cast in
// Offers() relies on it.
struct Progress : SpecialOpponentScreensFixture {
    TBXSpecialOpponentProgressionContentView* view = nullptr;

    Progress() : SpecialOpponentScreensFixture(1280, 720, Tables::Empty) {
        CreateLeagues(true, [this] {
            return std::make_unique<OfferRecordingUI>(*screen.ui, screen.world, &table,
                                                      tournamentWinners);
        });
        auto* object = screen.world.Instantiate(*ResultsProgressView(), screen.canvasObject);
        view = object ? object->Find<TBXSpecialOpponentProgressionContentView>() : nullptr;
        screen.Steps(1);
    }
    OfferRecordingUI& Offers() { return static_cast<OfferRecordingUI&>(*screens); }
    TBXSpecialOpponentProgressionBarView& Bar() { return *view->progressionBar; }
    // Ada's track, met, with `wins` won so far.
    TBXSpecialOpponentProgressArchive& Met(
        std::vector<std::shared_ptr<TBXSpecialOpponentRewardDefinition>> track, int wins) {
        // The track is set before the hub opens and before Populate reads it. OpenHub has to leave
        // an active archive, since the pointer is dereferenced right after. The wins are written
        // straight into that archive, so no match is played.
        ada->specialOpponentRewards = std::move(track);
        EXPECT_TRUE(OpenHub());
        auto& archive = *special().GetActiveSpecialOpponentProgressArchive();
        archive.totalWins = wins;
        view->Populate(ada, &archive);
        return archive;
    }
};

// With four presents each owns 0.25 of the bar. Two wins are halfway from 1 to 3: 0.25 + 0.25 / 2
// = 0.375. Three wins stop at 0.5, the first of the two equal presents. The fourth win is one of
// the three from 3 to 6, counted from the third present: 0.75 + 0.25 / 3 = 0.8333. Nine wins stay
// at 1.
TEST_F(Progress, TheFillGivesEachPresentAnEqualShareBetweenItsRequirements) {
    Met({Emote("a", 1), Boost(3), Boost(3), Boost(6)}, 0);
    struct Case {
        int wins;
        float fill;
    };
    // Equal requirements in a row leave the second no growth of its own.
    for (const Case c :
         {Case{0, 0.0f}, {1, 0.25f}, {2, 0.375f}, {3, 0.5f}, {4, 0.8333f}, {6, 1.0f}, {9, 1.0f}})
        EXPECT_NEAR(Bar().GetIntendedBarFillForWins(c.wins), c.fill, 1e-3f) << c.wins;
    ASSERT_EQ(Bar().Presents().size(), 4u);
    // Spread evenly, the last one at the bar's end.
    const auto* last = Engine::UI::RectTransform::Of(Bar().Presents()[3]->GetObject());
    // The middle of the two anchors is the present's place as a fraction of the bar. Present i of
    // four sits at (i + 1) / 4, the same marks the fill reaches at 1 and at 6 wins.
    EXPECT_NEAR((last->AnchorMin().x + last->AnchorMax().x) / 2, 1.0f, 1e-4f);
    const auto* first = Engine::UI::RectTransform::Of(Bar().Presents()[0]->GetObject());
    EXPECT_NEAR((first->AnchorMin().x + first->AnchorMax().x) / 2, 0.25f, 1e-4f);
}

TEST_F(Progress, TheFirstWinFillsToTheFirstPresentWhichBurstsAndItsRewardIsOffered) {
    Met({Emote("a", 1), Boost(3), Boost(5)}, 1);
    // Draws the bar as it stood one win earlier, here at none, so the replay has a start to grow
    // from.
    view->PopulateBeforeAnimatingProgress();
    EXPECT_NEAR(Bar().barFill(), 0.0f, 1e-4f);
    EXPECT_FALSE(Bar().Presents()[0]->unlocked) << "drawn before the win";
    int done = 0;
    view->AnimateLastWinProgress([&] { ++done; });
    // Checked before any step: the replay picks its present and its burst inside the call. One win
    // meets the requirement of 1 exactly, hence present 0 and a burst.
    EXPECT_TRUE(Bar().isAnimatingProgress());
    EXPECT_EQ(Bar().animatedPresentIndex(), 0);
    EXPECT_TRUE(Bar().animatedPresentBursts());
    // Enough steps for the fill, the burst and the offer. The recorded offer completes at once, so
    // the continuation is reached within them.
    screen.Steps(60);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Bar().isAnimatingProgress());
    EXPECT_EQ(Offers().offered, std::vector<std::string>{"Emote"});
    // Three presents share the bar, so the first one's mark is 1 / 3.
    EXPECT_NEAR(Bar().barFill(), 1.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(Bar().Presents()[0]->unlocked);
}

TEST_F(Progress, AWinShortOfTheNextRewardWigglesItAndOffersNothing) {
    auto& archive = Met({Emote("a", 1), Emote("b", 4)}, 2);
    store.unlocked.insert("a");  // granted after its win
    // Met() has already drawn the bar, so it is populated again after the store changed.
    view->Populate(ada, &archive);
    int done = 0;
    view->AnimateLastWinProgress([&] { ++done; });
    // Two wins lie between the requirements 1 and 4, so the replay heads for the second present
    // without reaching it.
    EXPECT_EQ(Bar().animatedPresentIndex(), 1);
    EXPECT_FALSE(Bar().animatedPresentBursts());
    EXPECT_EQ(done, 0) << "after the sequence";
    screen.Steps(60);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Offers().offered.empty());
    EXPECT_FALSE(Bar().Presents()[1]->unlocked);
}

TEST_F(Progress, WithoutWinsOrWhileOneRunsTheReplayCallsBackAtOnce) {
    auto& archive = Met({Emote("a", 1), Emote("b", 4)}, 0);
    int done = 0;
    // With no wins there is nothing to replay, so the continuation runs inside the call and no
    // animation starts.
    view->AnimateLastWinProgress([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Bar().isAnimatingProgress());

    archive.totalWins = 2;
    store.unlocked.insert("a");
    view->Populate(ada, &archive);
    int first = 0, second = 0;
    view->AnimateLastWinProgress([&] { ++first; });
    // A second request doesn't replace or queue behind the running replay: its own continuation
    // runs at once, and the first one stays pending until the cancel.
    view->AnimateLastWinProgress([&] { ++second; });
    EXPECT_EQ(second, 1);
    // A cancel ends the replay at its end state; its continuation runs once.
    view->CancelAnimations();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(Bar().isAnimatingProgress());
    // Two presents at 1 and 4 wins: 0.5 + 0.5 / 3, about 0.667 for two wins.
    EXPECT_NEAR(Bar().barFill(), Bar().GetIntendedBarFillForWins(2), 1e-4f);
    // Further steps must not run the cancelled replay's continuation again.
    screen.Steps(40);
    EXPECT_EQ(first, 1);
}

TEST_F(Progress, OnlyAClosedPresentOpensItsTooltipAndARepopulatedBarReusesItsPresents) {
    Met({Emote("a", 1), Boost(3)}, 1);
    // Copies of the handles, taken before the bar is populated again, so the later comparison can
    // tell reuse from replacement.
    auto open = Bar().Presents()[0], closed = Bar().Presents()[1];
    ASSERT_TRUE(open->unlocked);
    ASSERT_FALSE(closed->unlocked);
    const auto& tip = Bar().tooltipView;
    open->button->onClick.Invoke();
    EXPECT_FALSE(screen.ui->IsViewDisplayed(tip.Get()));

    auto& archive = *special().GetActiveSpecialOpponentProgressArchive();
    view->Populate(ada, &archive);
    EXPECT_EQ(Bar().Presents()[1].Get(), closed.Get()) << "the presents are reused";
    closed->button->onClick.Invoke();
    EXPECT_TRUE(screen.ui->IsViewDisplayed(tip.Get()));
    int clicks = 0;
    for (const auto& e : screen.analytics.events)
        if (e.name == "MilestoneClick") ++clicks;
    // One click over the whole test: the tap on the open present logs none, and populating twice
    // doesn't make a single tap count double.
    EXPECT_EQ(clicks, 1);

    // No tap while the last win replays.
    screen.ui->DismissViewImmediately(tip.Get());
    // No step follows, so the replay is still running at the tap. The tooltip was dismissed first;
    // left open, it would make the last check meaningless.
    view->AnimateLastWinProgress({});
    closed->button->onClick.Invoke();
    EXPECT_FALSE(screen.ui->IsViewDisplayed(tip.Get()));
}

TEST_F(Progress, ATappedPresentsTooltipFadesInAboveItWithoutMoving) {
    Met({Emote("a", 1), Boost(3), Boost(5)}, 1);
    auto& present = *Bar().Presents()[2];
    present.button->onClick.Invoke();
    auto* tip = Engine::UI::RectTransform::Of(Bar().tooltipView->GetObject());
    ASSERT_TRUE(screen.ui->IsViewDisplayed(Bar().tooltipView.Get()));
    // Lets the fade end, then the canvases are laid out again, so the corners read below are
    // current.
    screen.Steps(20);
    Engine::UI::Canvas::ForceUpdateCanvases(screen.world);
    // The picture is written only when the variable names a folder; no check depends on it.
    if (const char* dir = std::getenv("LEAGUES_SCREENS_SHOTS")) {
        Engine::Texture frame(screen.world.GetScreen().Width(), screen.world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(screen.world, out);
        frame.SavePng(std::filesystem::path(dir) / "special_opponent_present_tooltip.png");
    }
    // Its bottom edge on the present's centre, the present under its span.
    const auto corners = tip->GetWorldCorners();
    const Engine::Vector3 at = present.GetObject().GetTransform().Position();
    EXPECT_NEAR(corners[0].y, at.y, 1.0f) << "extends upward from the present";
    // Corner 0 is the bottom left and corner 2 the top right. The tapped present is the last of
    // three, at the bar's end, so the tooltip only has to span it, not be centred on it.
    EXPECT_LE(corners[0].x, at.x);
    EXPECT_GE(corners[2].x, at.x);
}

TEST_F(Progress, WithoutAnArchiveTheViewShowsTheOpponentAndItsCountdownOnly) {
    ada->specialOpponentRewards = {Emote("a", 1)};
    view->Populate(ada, nullptr);
    // No presents are built although the opponent has a reward.
    EXPECT_TRUE(Bar().Presents().empty());
    // Ada belongs to March 2026, so she leaves on the 15th of the month after.
    EXPECT_EQ(view->currentSpecialOpponentResetDate, DateTime(2026, 4, 15));
    view->DoUpdate({0.05f, 0.05f});
    // 25 days and 12 hours before midnight of 15 April is noon on 20 March.
    EXPECT_EQ(view->timerText->GetText(), "25d 12h");
    view->SetGodraysEnabled(true);
    EXPECT_TRUE(view->godraysImage->IsActiveSelf());
}

}  // namespace
}  // namespace SpecialOpponentTest
