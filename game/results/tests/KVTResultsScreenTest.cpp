// The framework's results screen from its template: the table fills the
// rows it has (values counting up, ranks highlighted, record stars for new
// unranked records), the buttons and the back key run their actions, the
// features' blocks land where their section and placement put them, and a
// render shows the counted values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/results/KVTICrossPromoButton.h"
#include "game/results/KVTResultsController.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace ResultsTest {
namespace {

using namespace KVT::UI;
using Row = KVTResultsData::KVTResultDataRow;
using Section = KVTIResultsScreen::ModularContentSection;
using Placement = KVTIResultsScreen::ModularContentPlacement;

// A feature's block that notes the screen's life.
struct NotingContent : KVTResultsModularContent {
    static inline std::vector<std::string> log;
    static void DescribeFields(Engine::FieldTable<NotingContent>& t) {
        KVTResultsModularContent::DescribeFields(t.As<KVTResultsModularContent>());
    }
    void Init(KVTResultsController&) override { log.push_back("init"); }
    void ContainerWasShown(KVTResultsController&) override { log.push_back("shown"); }
    void ContainerWillBeDismissed(KVTResultsController&) override { log.push_back("dismissing"); }
    void ContainerWasDismissed(KVTResultsController&) override { log.push_back("dismissed"); }
};

struct ResultsScreen : ::testing::Test {
    RenderFixture fx{1280, 720};
    KVTResultsController* screen = nullptr;
    // The resources keep code-made templates only while someone holds them.
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> blocks;
    void SetUp() override {
        fx.world.Registry().Register<NotingContent>("NotingContent");
        NotingContent::log.clear();
        // A block for landscape layouts only, and one for any layout.
        for (auto [path, orientation] :
             {std::pair{"tests/LandscapeBlock", 2}, std::pair{"tests/AnyBlock", -1}}) {
            const std::string text =
                R"({"objects": [{"name": "Block", "components": [{"type": "RectTransform"},
                {"type": "NotingContent", "layoutType": [-1, )" +
                std::to_string(orientation) + ", -1, -1]}]}]}";
            blocks.push_back(Engine::ObjectTemplate::FromText(text, path));
            fx.world.GetResources().Add<Engine::ObjectTemplate>(std::string(path) + ".json",
                                                                blocks.back());
        }
        screen = InstantiateMultiLayoutUI<KVTResultsController>(*fx.ui, fx.world,
                                                                "results/KVTResultsScreen");
        ASSERT_NE(screen, nullptr);
    }
    KVTResultsElements& shown() { return *screen->displayedLayout(); }
};

// The audio manager with the framework's two count-up hooks, each given or
// left out.
class CountUpAudio : public KVT::Audio::KVTAudioManager {
public:
    CountUpAudio(bool tick, bool done)
        : KVTAudioManager(std::make_unique<Engine::Audio::SilentAudioBackend>()) {
        std::string hooks;
        if (tick) hooks += R"("resultsScoreCountUp": {"clips": ["sfx/tick_1.wav"]})";
        if (done)
            hooks += std::string(tick ? ", " : "") +
                     R"("resultsScoreCountUpDone": {"clips": ["sfx/tick_1.wav"]})";
        std::string error;
        hooks_.Load(R"({"framework": {)" + hooks + "}}",
                    std::string(RUMMY_SOURCE_DIR) + "/assets/audio", error);
    }
    KVT::Audio::KVTCoreAudioHooks* coreAudioHooks() override { return &hooks_; }

private:
    KVT::Audio::KVTCoreAudioHooks hooks_;
};

// The first row's count-up ticks only when both count-up hooks have a clip.
TEST_F(ResultsScreen, ScoreSoundsNeedBothCountUpHooks) {
    fx.ui->ShowView(screen);
    for (auto [tick, done] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::to_string(tick) + std::to_string(done));
        CountUpAudio audio(tick, done);
        KVTResultsData data;
        data.resultRows.emplace_back("Score",
                                     std::make_shared<KVTResultsTweenedValue>(50.0f, nullptr),
                                     std::make_shared<KVTResultsStaticValue>("60"), true);
        std::vector<std::string> sounds;
        screen->playSound = [&](std::string_view s) { sounds.emplace_back(s); };
        screen->InsertTableEntries(data);
        fx.Steps(40, 0.05f);
        EXPECT_EQ(!sounds.empty(), tick && done);
    }
}

TEST_F(ResultsScreen, TheTableShowsTheRowsItHasCountingUpWithRanksAndStars) {
    CountUpAudio audio(true, true);
    ASSERT_EQ(screen->GetInstancedLayouts().size(), 2u);
    KVTResultsData data;
    data.leftColumnTitle = "This game";
    data.rightColumnTitle = "Best";
    data.resultRows.emplace_back("Score",
                                 std::make_shared<KVTResultsTweenedValue>(1234.0f, nullptr),
                                 std::make_shared<KVTResultsStaticValue>("2000"), true);
    data.resultRows.emplace_back("Moves", "87", "60", true, 3);
    data.resultRows.emplace_back("Time", "2:10", "1:45");
    std::vector<std::string> sounds;
    screen->playSound = [&](std::string_view s) { sounds.emplace_back(s); };
    screen->InsertTableEntries(data);
    // The first row's star has a clip of its own, which plays when the star appears.
    auto& starClip =
        shown().resultRows[0]->personalRecordStar->Add<Engine::Anim::ClipAnimationComponent>();
    starClip.playAutomatically = false;
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("starAppears");
    clip->SetLength(10.0f);
    starClip.Player().SetDefaultClip(clip);
    fx.ui->ShowView(screen);
    KVTResultsElements& e = shown();
    ASSERT_EQ(e.resultRows.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(e.resultRows[i]->GetObject().IsActiveSelf(), i < 3) << "row " << i;
    EXPECT_EQ(e.resultRows[0]->leftColumnValue->GetText(), "0");
    EXPECT_EQ(e.resultRows[0]->rightColumnValue->GetText(), "2000");
    EXPECT_EQ(e.resultRows[1]->leaderboardRanking->GetText(), "#3");
    EXPECT_EQ(e.resultRows[1]->rowTitle->GetColor().b, e.resultRows[1]->highlightedColor.b);
    EXPECT_FALSE(e.resultRows[2]->leaderboardRanking->GetObject().IsActiveSelf());
    fx.Steps(40, 0.05f);
    EXPECT_EQ(e.resultRows[0]->leftColumnValue->GetText(), "1234");
    // The new unranked record turns its star; the ranked one shows its rank.
    EXPECT_TRUE(e.resultRows[0]->personalRecordStar->IsActiveSelf());
    EXPECT_FALSE(e.resultRows[1]->personalRecordStar->IsActiveSelf());
    EXPECT_TRUE(starClip.Player().IsPlaying("starAppears"));
    // Only the first row of the shown layout ticks.
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds.front(), "resultsScoreCountUp");
    EXPECT_EQ(sounds.back(), "resultsScoreCountUpDone");
    fx.Render();
    fx.Save("framework_results_screen");
    // The counted value is drawn in its row: light pixels inside the label.
    const Engine::Rect value = fx.ScreenRect(e.resultRows[0]->leftColumnValue->GetObject());
    EXPECT_NE(fx.InkMask(value), "")
        << value.x << "," << value.y << " " << value.width << "x" << value.height;

    // More data rows than template rows: only five show.
    for (int i = 0; i < 4; ++i) data.resultRows.emplace_back("Extra", "1", "2");
    screen->InsertTableEntries(data);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(e.resultRows[i]->GetObject().IsActiveSelf());
}

TEST_F(ResultsScreen, ButtonsAndTheBackKeyRunTheirActions) {
    int menu = 0, next = 0;
    screen->SetButton(0, {"Menu", [&] { ++menu; }});
    screen->SetButton(1, {"New Deal", [&] { ++next; }});
    screen->SetResultIcon(KVT::Common::KVTResultIcons::PuzzlePiece);
    fx.ui->ShowView(screen);
    fx.Steps(10, 0.05f);
    KVTResultsElements& e = shown();
    EXPECT_EQ(e.buttonTwo->label->GetText(), "New Deal");
    for (std::size_t i = 0; i < e.resultIcons.size(); ++i)
        EXPECT_EQ(e.resultIcons[i]->IsActiveSelf(), i == 4);
    e.buttonTwo->onClick.Invoke();
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    EXPECT_EQ(menu, 1);
}

// A counted value lands with a bounce to 1.4 times its own scale and comes
// to rest at that scale again.
TEST_F(ResultsScreen, ACountedValueBouncesFromItsOwnScale) {
    KVTResultsData data;
    data.resultRows.emplace_back("Score", std::make_shared<KVTResultsTweenedValue>(90.0f, nullptr),
                                 std::make_shared<KVTResultsStaticValue>("60"), false);
    fx.ui->ShowView(screen);
    Engine::Transform& label = shown().resultRows[0]->leftColumnValue->GetObject().GetTransform();
    label.SetLocalScale({0.5f, 0.5f, 1.0f});
    screen->InsertTableEntries(data);
    float largest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        fx.Step(0.01f);
        largest = std::max(largest, label.LocalScale().x);
    }
    EXPECT_GT(largest, 0.6f);
    EXPECT_LE(largest, 0.7f + 1e-4f);
    EXPECT_FLOAT_EQ(label.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(label.LocalScale().y, 0.5f);
}

// A cross-promotion button that is ready and counts its impressions.
struct ReadyPromoButton : KVTICrossPromoButton {
    int impressions = 0;
    bool IsReady() const override { return true; }
    void Initialize() override {}
    void RecordImpression() override { ++impressions; }
    std::string tag() const override { return "results_spot"; }
    Engine::Vector2 GetPromoImageSize() const override { return {0, 0}; }
};

// The cross-promotion manager, noting the spots asked to take a fresh promotion.
struct ReloadingCrossPromo : KVT::Common::KVTICrossPromoManager {
    std::vector<std::string> reloaded;
    bool DisplayGetXPromotionForDate(KVT::System::DateTime) override { return false; }
    bool ShouldBadgeCrossPromoTray() const override { return false; }
    void ClearCrossPromoBadge() override {}
    bool IsCpxBurstEnabled() const override { return false; }
    void OnTrayWillOpen(bool) override {}
    bool IsCrossPromoAdReady(const std::string&) const override { return true; }
    void CrossPromoSpotImpression(const std::string&) override {}
    void ReloadCrossPromoAd(const std::string& tag) override { reloaded.push_back(tag); }
    float resultsScreenTrayMinAspectRatioPhone() const override { return 1.75f; }
    bool useAlternateResultScreenUIForCrossPromoTray() const override { return false; }
    void TryPopulateAndSendHardcodedQVXLink(const std::string&) override {}
};

// Leaving the screen counts the shown promotion as seen and gives its spot
// a fresh one for the next screen.
TEST_F(ResultsScreen, LeavingCountsTheShownPromotionAndReloadsItsSpot) {
    ReloadingCrossPromo promo;
    KVTResultsElements& e = shown();
    Engine::Object& holder = fx.world.CreateObject("Promo", e.GetObject());
    auto& button = holder.Add<ReadyPromoButton>();
    e.crossPromoButton = &button;
    fx.ui->ShowView(screen);
    fx.Steps(10, 0.05f);
    screen->ViewWillBeDismissed();
    EXPECT_EQ(button.impressions, 1);
    EXPECT_EQ(promo.reloaded, std::vector<std::string>{"results_spot"});
}

// The next-deal button keeps flashing for as long as the screen shows and
// stops when it goes.
TEST_F(ResultsScreen, TheNextDealButtonFlashesUntilTheScreenGoes) {
    std::vector<KVT::Effects::KVTImageFlasher*> flashers;
    for (KVTResultsElements* e : screen->GetInstancedLayouts()) {
        Engine::Object& button = e->buttonTwo->GetObject();
        auto& flasher = button.Add<KVT::Effects::KVTImageFlasher>();
        flasher.graphic = button.FindInChildren<Engine::UI::Graphic>(true);
        flasher.materialWithColorAddAndTint =
            fx.world.GetResources().Load<Engine::Material>("ui/help/KVTFlash");
        ASSERT_TRUE(flasher.graphic && flasher.materialWithColorAddAndTint);
        e->nextDealFlasher = &flasher;
        flashers.push_back(&flasher);
    }
    fx.ui->ShowView(screen);
    fx.Steps(100, 0.05f);  // five seconds: more than three flash cycles
    for (auto* flasher : flashers) EXPECT_TRUE(flasher->isFlashing());
    screen->ViewWillBeDismissed();
    for (auto* flasher : flashers) EXPECT_FALSE(flasher->isFlashing());
}

// The daily-challenge crowns: no jewels for a late crown, every jewel in the
// on-time gem, the single jewels in the perfect gem for a late perfect game,
// every jewel in the perfect gem for an on-time perfect one; other icons hide
// the crown.
TEST_F(ResultsScreen, CrownsShowTheirJewelsInTheirGem) {
    using Icon = KVT::Common::KVTResultIcons;
    Engine::RegisterRenderTypes(fx.world);  // the gem pictures load as textures
    struct Case {
        Icon icon;
        bool crown, allJewels, singleJewels;
        const char* gem;  // the resource the jewels show, if any
    };
    for (const Case c : {Case{Icon::Crown, true, false, false, ""},
                         Case{Icon::JeweledCrown, true, true, false, "gem_on_time"},
                         Case{Icon::CrownPerfectLate, true, false, true, "gem_perfect"},
                         Case{Icon::CrownPerfectOnTime, true, true, false, "gem_perfect"},
                         Case{Icon::Stars, false, false, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        screen->SetResultIcon(c.icon);
        KVTResultsElements& e = shown();
        ASSERT_NE(e.crownView.Get(), nullptr);
        const KVTResultsCrownView& crown = *e.crownView;
        EXPECT_EQ(crown.GetObject().IsActiveSelf(), c.crown);
        if (!c.crown) continue;
        EXPECT_EQ(e.resultIcons[static_cast<std::size_t>(c.icon)]->IsActiveSelf(), true);
        const auto gem = c.gem[0] ? fx.world.GetResources().Load<Engine::Texture>(
                                        std::string("results/gems/") + c.gem + ".png")
                                  : nullptr;
        if (c.gem[0]) {
            ASSERT_NE(gem, nullptr);
            EXPECT_EQ(crown.loadedGemAsset, gem);
        }
        for (const auto& jewel : crown.allJewelImages) {
            EXPECT_EQ(jewel->GetObject().IsActiveSelf(), c.allJewels);
            if (c.allJewels) {
                EXPECT_EQ(jewel->GetTexture(), gem);
            }
        }
        for (const auto& jewel : crown.singleJewelImages) {
            EXPECT_EQ(jewel->GetObject().IsActiveSelf(), c.singleJewels);
            if (c.singleJewels) {
                EXPECT_EQ(jewel->GetTexture(), gem);
            }
        }
    }
}

TEST_F(ResultsScreen, BlocksLandWhereTheirSectionAndPlacementPutThem) {
    struct Case {
        const char* name;
        Section section;
        Placement placement;
    };
    const Case cases[] = {
        {"stats after", Section::Stats, Placement::After},
        {"stats before", Section::Stats, Placement::Before},
        {"header replacement", Section::Header, Placement::Replacement},
        {"top", Section::Top, Placement::Before},
        {"bottom", Section::Bottom, Placement::After},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = InstantiateMultiLayoutUI<KVTResultsController>(*fx.ui, fx.world,
                                                                 "results/KVTResultsScreen");
        ASSERT_NE(s, nullptr);
        std::vector<Engine::Object*> made;
        s->AttachCustomContent(c.section, c.placement, blocks,
                               [&](Engine::Object& o) { made.push_back(&o); });
        // Each layout took the first block made for it: the landscape one
        // the landscape block, the portrait one the block for any layout.
        ASSERT_EQ(made.size(), 2u);
        KVTResultsElements& e = *s->displayedLayout();
        using O = KVT::UI::KVTLayout::LayoutOrientations;
        ASSERT_EQ(e.layoutType().orientation, O::Landscape);
        auto inLayout = [&](Engine::Object* o) {
            for (; o; o = o->Parent())
                if (o == &e.GetObject()) return true;
            return false;
        };
        Engine::Object& block = inLayout(made[0]) ? *made[0] : *made[1];
        Engine::Object& other = inLayout(made[0]) ? *made[1] : *made[0];
        EXPECT_EQ(block.Find<KVTResultsModularContent>()->layoutType().orientation, O::Landscape);
        EXPECT_EQ(other.Find<KVTResultsModularContent>()->layoutType().orientation,
                  static_cast<O>(-1));
        Engine::Object* stats = e.contentStatsContainer.Get();
        switch (c.section) {
            case Section::Stats:
                EXPECT_EQ(block.Parent(), stats->Parent());
                EXPECT_EQ(block.SiblingIndex(),
                          stats->SiblingIndex() + (c.placement == Placement::After ? 1 : -1));
                break;
            case Section::Header:
                EXPECT_EQ(block.Parent(), e.contentHeadersContainer.Get());
                EXPECT_EQ(block.SiblingIndex(), 0u);
                for (auto& icon : e.embeddedContentHeaders) EXPECT_FALSE(icon->IsActiveSelf());
                break;
            case Section::Top:
                EXPECT_EQ(block.Parent(), e.contentTopContainer.Get());
                EXPECT_EQ(block.SiblingIndex(), 0u);
                break;
            case Section::Bottom:
                EXPECT_EQ(block.Parent(), e.contentBottomContainer.Get());
                EXPECT_EQ(block.SiblingIndex(), block.Parent()->ChildCount() - 1);
                break;
        }
        EXPECT_EQ(s->modularContents().size(), 2u);
    }
}

TEST_F(ResultsScreen, BlocksFollowTheScreensLifeAndAMissingFitIsSkipped) {
    screen->AttachCustomContent(Section::Stats, Placement::After, {blocks.front()}, {});
    EXPECT_EQ(screen->modularContents().size(), 1u) << "no block fits the portrait layout";
    fx.ui->ShowView(screen);
    fx.Steps(20, 0.05f);
    fx.ui->DismissView(screen);
    fx.Steps(20, 0.05f);
    EXPECT_EQ(NotingContent::log,
              (std::vector<std::string>{"init", "shown", "dismissing", "dismissed"}));
}

// The leaderboard button shows with its badge when leaderboards were
// completed; a press takes the badge off every layout and runs the action.
// The brain-training look shows its icon and sub-headers; the countdown
// text is rebuilt only when its whole second changes.
TEST_F(ResultsScreen, LeaderboardBadgeBrainTrainingAndTheCountdown) {
    int boards = 0;
    screen->SetLeaderboardButton(2, KVT::Common::LeaderboardImages::Daily, [&] { ++boards; });
    KVTResultsElements& e = shown();
    ASSERT_NE(e.leaderboardButton.Get(), nullptr);
    EXPECT_TRUE(e.leaderboardContainer->IsActiveSelf());
    EXPECT_NE(e.leaderboardButton->GetObject().FindInChildren<KVTBadge>(true), nullptr);
    e.leaderboardButton->onClick.Invoke();
    EXPECT_EQ(boards, 1);
    for (KVTResultsElements* layout : screen->GetInstancedLayouts())
        EXPECT_EQ(layout->leaderboardButton->GetObject().FindInChildren<KVTBadge>(true), nullptr);

    int trained = 0;
    screen->SetUpForBrainTraining([&] { ++trained; });
    for (std::size_t i = 0; i < e.resultIcons.size(); ++i)
        EXPECT_EQ(e.resultIcons[i]->IsActiveSelf(), i == 7);
    EXPECT_TRUE(e.allSubheadersContainer->IsActiveSelf());

    // The countdown reads the clock; half a second past a whole second, two
    // short frames stay within the same whole second on any run.
    KVT::Common::KVTDateTime::SetUtcSourceForTests([] {
        return KVT::System::DateTime(2026, 3, 2, 9, 30, 0, KVT::System::DateTimeKind::Utc)
            .AddMilliseconds(500);
    });
    fx.ui->ShowView(screen);
    screen->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    const std::string first = screen->timeLeftText();
    EXPECT_NE(first.find("<color=#34D82B>"), std::string::npos) << first;
    screen->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    EXPECT_EQ(screen->timeLeftText(), first) << "the same whole second";
    EXPECT_GT(screen->approxSecondsToRefreshTime, 0.0f);
    EXPECT_LE(screen->approxSecondsToRefreshTime, 86400.0f);
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
}

// Without the puzzle feature's managers the countdown stays hidden; the
// button set-ups land on the buttons; no cross-promotion buttons give a
// promotion size of (0, 0); the crown view lets go of its gem on request.
TEST_F(ResultsScreen, FeatureLessScreenHidesTheCountdownAndSetsItsButtons) {
    EXPECT_FALSE(screen->ShouldShowPuzzlePieceTimer());
    int next = 0;
    screen->SetupButtonTwo("Next Deal", [&] { ++next; });
    fx.ui->ShowView(screen);
    KVTResultsElements& e = shown();
    EXPECT_EQ(e.buttonTwo->label->GetText(), "Next Deal");
    e.buttonTwo->onClick.Invoke();
    EXPECT_EQ(next, 1);
    if (e.puzzlePieceTimerContainer.Get()) {
        EXPECT_FALSE(e.puzzlePieceTimerContainer->IsActiveSelf());
    }
    const Engine::Vector2 size = screen->GetResultsPromoImageSize(KVTLayout::LayoutDevices::Phone);
    EXPECT_EQ(size.x, 0.0f);
    EXPECT_EQ(size.y, 0.0f);
    ASSERT_NE(e.crownView.Get(), nullptr);
    e.crownView->Draw(KVT::Common::KVTResultIcons::JeweledCrown);
    e.crownView->UnloadAssets();
    EXPECT_EQ(e.crownView->loadedGemAsset, nullptr);
}

}  // namespace
}  // namespace ResultsTest
