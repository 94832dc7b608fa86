// The UI manager's victory steps over fake banner views: which banner each
// setting makes, with which look, fonts and texts, in the framework's choice
// and in the game's, and the XP step through the game logic's interface.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/tests/QuietProgressionView.h"
#include "ui/shell/tests/ShellFixture.h"

namespace ShellTest {
namespace {

using KVT::Common::KVTIntTuple;
using KVT::UI::KVTIVictoryViews;
using View = KVTIVictoryViews::BannerView;

// Notes each step asked for and answers with a plain step of its kind.
class FakeVictoryViews : public KVTIVictoryViews {
public:
    // One record per step asked for. The makers below fill it by position, so the order of the
    // first seven fields matters: a field put among them would shift the values. What a maker does
    // not set keeps its default, such as a null progression or a zero delay.
    struct Made {
        std::string maker;
        View view = View::YouWin;
        BannerTexts texts;
        KVTIntTuple fontA, fontB;
        KVT::UI::KVTIProgressionView* progression = nullptr;
        float cardDelay = 0;
        ExperienceClip clip = ExperienceClip::Standard;
        bool hide = false;
        std::uint32_t xp = 0;
        const KVT::Common::KVTGameWonExpResult* result = nullptr;
    };
    bool quickView = true;
    std::vector<Made> made;
    std::vector<KVT::UI::KVTLayout> layouts;

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override {
        layouts.push_back(layout);
    }

    bool HasQuickVictoryView() const override { return quickView; }
    Step MakeVictory(View v, const BannerTexts& t, KVTIntTuple a, KVTIntTuple b) override {
        return Note({"standard", v, t, a, b});
    }
    Step MakeReducedVictory(View v, const BannerTexts& t, KVTIntTuple a, KVTIntTuple b) override {
        return Note({"reduced", v, t, a, b});
    }
    // The quick banner is given no view, so the record says YouWin. The string and the last number
    // are not recorded, and no test here can check them.
    Step MakeQuickVictory(KVT::UI::KVTIProgressionView* p, const BannerTexts& t, KVTIntTuple a,
                          KVTIntTuple b, float delay, const std::string&, float) override {
        Made m{"quick", View::YouWin, t, a, b, p, delay};
        return Note(m);
    }
    // The single font goes to fontA, and the texts and fontB stay empty. The result is kept as the
    // pointer that came in, so that a test can tell the caller's own object from a copy.
    Step MakeExperience(View v, KVT::UI::KVTIProgressionView* p, std::uint32_t xp,
                        ExperienceClip clip, bool hide, KVTIntTuple font,
                        const KVT::Common::KVTGameWonExpResult* result) override {
        Made m{"experience", v, {}, font, {}, p};
        m.result = result;
        m.clip = clip;
        m.hide = hide;
        m.xp = xp;
        return Note(m);
    }
    // Only a view for the daily challenges' banner makes crowns and trophies.
    bool dailyChallengeView = true;
    // A refused step is not noted either, so the records count only the steps that were handed
    // out.
    Step MakeCrown(const KVT::Common::KVTDealBase&) override {
        return dailyChallengeView ? Note(Named("crown")) : nullptr;
    }
    Step MakeTrophy(const KVT::Common::KVTDealBase&) override {
        return dailyChallengeView ? Note(Named("trophy")) : nullptr;
    }

private:
    static Made Named(const char* maker) {
        Made m;
        m.maker = maker;
        return m;
    }
    // The answer is a new step each time and never null. A null that reaches a test therefore
    // comes from the shell itself or from a crown or trophy that was refused.
    Step Note(Made m) {
        made.push_back(m);
        return std::make_shared<KVT::Common::KVTTimedSequence>(
            KVT::Common::KVTWinningSequenceKind::Other, 0.0f);
    }
};

// Puts the fakes into the shell and answers its questions from three flags. The lambdas read the
// flags through this on each call, so a test may change one between two calls and the next banner
// is chosen by the new value.
struct VictoryFixture : ShellFixture {
    FakeVictoryViews views;
    QuietProgressionView bar;
    bool reduced = false, gameOver = false, lastPlace = false;
    VictoryFixture() {
        shell->victoryViews = &views;
        shell->progressionBarController = &bar;
        shell->services().isReducedAnimationsEnabled = [this] { return reduced; };
        shell->rummyServices().isGameCompleted = [this] { return gameOver; };
        shell->rummyServices().isHumanLastPlace = [this] { return lastPlace; };
    }
};

// One row of the table: five settings, which of the two choices to run, and the maker and view
// expected from it. The rows are written by position, so the flags must keep this order.
struct Choice {
    const char* name;
    bool quickSwitch, quickView, reduced, gameOver, lastPlace;
    bool framework;  // the framework's choice, not the game's
    const char* maker;
    View view;
};

// The framework takes quick, then reduced, then standard. The game takes quick only when the
// switch is on, the view exists and the game is completed; otherwise it takes the standard banner,
// with the view set by last place. For example, switch and view on with the game over gives
// "quick" even with reduced animations, while the same switch and view at a round end give
// "standard".
TEST(VictorySteps, EachSettingMakesItsBanner) {
    const Choice cases[] = {
        {"framework: quick wins over reduced", true, true, true, false, false, true, "quick",
         View::YouWin},
        {"framework: reduced without quick", false, true, true, false, false, true, "reduced",
         View::YouWin},
        {"framework: no quick view, reduced", true, false, true, false, false, true, "reduced",
         View::YouWin},
        {"framework: standard", false, true, false, false, false, true, "standard", View::YouWin},
        {"game: quick at the end of the game", true, true, true, true, false, false, "quick",
         View::YouWin},
        {"game: quick switch, round end", true, true, false, false, false, false, "standard",
         View::YouWin},
        {"game: reduced is not the game's", false, true, true, true, false, false, "standard",
         View::YouWin},
        {"game: last place", false, true, false, false, true, false, "standard", View::LastPlace},
        {"game: no quick view at game end", true, false, false, true, true, false, "standard",
         View::LastPlace},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row starts with no records, which the count of one below relies
        // on.
        VictoryFixture fx;
        fx.shell->useQuickVictoryAnimation = c.quickSwitch;
        // The delay differs from the record's default of 0, so the check at the end cannot pass on
        // a value that was never handed over.
        fx.shell->quickVictoryCardAnimationDelay = 1.25f;
        fx.views.quickView = c.quickView;
        fx.reduced = c.reduced;
        fx.gameOver = c.gameOver;
        fx.lastPlace = c.lastPlace;
        // The qualified call switches virtual dispatch off and runs the framework's version on the
        // same shell; the plain call runs the shell's own choice. Both get the same arguments, so
        // a difference comes from the choice alone.
        auto step = c.framework
                        ? fx.shell->KVTUIManager::CreateVictorySequence("H", "S", true, "", 0)
                        : fx.shell->CreateVictorySequence("H", "S", true, "", 0);
        // A failed ASSERT leaves the whole test, not just this row, so the rows after it are not
        // run. The count must be asserted before the first record is read.
        ASSERT_TRUE(step);
        ASSERT_EQ(fx.views.made.size(), 1u);
        const auto& m = fx.views.made[0];
        EXPECT_EQ(m.maker, c.maker);
        EXPECT_EQ(m.view, c.view);
        EXPECT_EQ(m.texts.header, "H");
        EXPECT_EQ(m.texts.subheader, "S");
        EXPECT_TRUE(m.texts.gotNewRecord);
        EXPECT_FALSE(m.texts.isEventDeal);
        // The quick banner uses one size for both lines. For the other banners the two choices
        // differ in the header only: "framework: reduced without quick" expects the standard size
        // above the smaller one, "game: last place" the larger size above the same smaller one.
        const KVTIntTuple header = m.maker == std::string("quick")
                                       ? fx.shell->quickVictoryYouWinFontSize
                                   : c.framework ? fx.shell->youWinStandardFontSize
                                                 : fx.shell->youWinLargerFontSize;
        const KVTIntTuple sub = m.maker == std::string("quick")
                                    ? fx.shell->quickVictoryYouWinFontSize
                                    : fx.shell->youWinSmallerFontSize;
        EXPECT_EQ(m.fontA.item1, header.item1);
        EXPECT_EQ(m.fontA.item2, header.item2);
        EXPECT_EQ(m.fontB.item1, sub.item1);
        EXPECT_EQ(m.fontB.item2, sub.item2);
        // Only the quick banner is given the progression view and the card delay. The address
        // shows that it got the shell's own progression bar.
        if (m.maker == std::string("quick")) {
            EXPECT_EQ(m.progression, &fx.bar);
            EXPECT_FLOAT_EQ(m.cardDelay, 1.25f);
        }
    }
}

// The full banner darkens the table behind it; the round results bring it
// back. The quick banner leaves the table as it is.
TEST(VictorySteps, TheFullBannerDimsTheTableUntilTheRoundResults) {
    VictoryFixture fx;
    // The dimmer is built by hand under the canvas and given its image before it is cleared. The
    // assert fixes the starting state, so that a later change must come from the shell.
    Engine::Object& dim = fx.world.CreateObject("VictoryDimmer", *fx.canvasObject);
    dim.Add<Engine::UI::RectTransform>();
    auto& image = dim.Add<Engine::UI::Image>();
    auto& dimmer = dim.Add<KVT::UI::KVTBackgroundDimmer>();
    dimmer.SetTarget(&image);
    dimmer.Clear(true);
    ASSERT_FALSE(dimmer.isVisible());
    // Without a dimmer both do nothing.
    fx.shell->DimVictorySequence(true);
    fx.shell->UnDimVictorySequence(true);

    fx.shell->victorySequenceDimmer = &dimmer;
    // With the switch on and a quick view present, a completed game makes the quick banner. The
    // steps run before this negative check too, so that a dimming begun by mistake could show.
    fx.gameOver = true;
    fx.shell->useQuickVictoryAnimation = true;
    ASSERT_TRUE(fx.shell->CreateVictorySequence("H", "", false, "", 0));
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_FALSE(dimmer.isVisible()) << "the quick banner";

    // Only this flag changes: the quick switch stays on, but without a completed game the full
    // banner is made, and the table must darken.
    fx.gameOver = false;
    ASSERT_TRUE(fx.shell->CreateVictorySequence("H", "", false, "", 0));
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_TRUE(dimmer.isVisible());
    fx.game.round = 1;
    fx.shell->ShowRoundResults(false);
    for (int i = 0; i < 20; ++i) fx.Step();
    EXPECT_FALSE(dimmer.isVisible());
    // The dimmer belongs to an object of the fixture's world, so the shell lets go of it before
    // the fixture is torn down.
    fx.shell->victorySequenceDimmer = nullptr;
}

// The event flag follows the type of the deal in play at each call. The second deal goes through
// the same shell, which shows that the flag is not carried over; back() reads the newest record
// because they pile up.
TEST(VictorySteps, EventDealsAndMissingViews) {
    VictoryFixture fx;
    fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::HolidayEvent);
    ASSERT_TRUE(fx.shell->CreateVictorySequence("H", "", true, "", 0));
    EXPECT_TRUE(fx.views.made.back().texts.isEventDeal);
    fx.game.deal = std::make_unique<FakeDeal>(KVT::Common::KVTDealBase::Type::Numbered);
    ASSERT_TRUE(fx.shell->CreateVictorySequence("H", "", true, "", 0));
    EXPECT_FALSE(fx.views.made.back().texts.isEventDeal);
    // Without views there is no step, and the game logic keeps its own.
    fx.shell->victoryViews = nullptr;
    EXPECT_FALSE(fx.shell->CreateVictorySequence("H", "", true, "", 0));
    EXPECT_FALSE(fx.shell->CreateExperienceVictorySequence(
        5, KVTIVictoryViews::ExperienceClip::Standard, true, nullptr));
}

TEST(VictorySteps, TheGameLogicReachesTheStepsThroughItsInterface) {
    // The fixture comes first because it makes the shell that the static instance is expected to
    // reach.
    VictoryFixture fx;
    auto* logicUI = KVT::Common::KVTIUIManagerBase::instance();
    ASSERT_NE(logicUI, nullptr);
    fx.lastPlace = true;
    // The game's XP result reaches the step (its bonus lines).
    const KVT::Common::KVTGameWonExpResult result(120);
    ASSERT_TRUE(logicUI->CreateExperienceVictorySequence(120, true, false, &result));
    ASSERT_TRUE(logicUI->CreateVictorySequence("ROUND_COMPLETE", "", false, "", 0));
    ASSERT_EQ(fx.views.made.size(), 2u);
    const auto& xp = fx.views.made[0];
    EXPECT_EQ(xp.maker, "experience");
    EXPECT_EQ(xp.view, View::LastPlace);
    EXPECT_EQ(xp.xp, 120u);
    // Compared by address: the step must receive the caller's object itself, not an equal one.
    EXPECT_EQ(xp.result, &result);
    // The call's true and false must arrive as the long bonus clip and as a step that is not
    // hidden.
    EXPECT_EQ(xp.clip, KVTIVictoryViews::ExperienceClip::BonusLong);
    EXPECT_FALSE(xp.hide);
    EXPECT_EQ(xp.progression, &fx.bar);
    // The game is not over, so the full banner is made whatever the quick switch says. The header
    // arrives just as the game logic gave it.
    EXPECT_EQ(fx.views.made[1].maker, "standard");
    EXPECT_EQ(fx.views.made[1].texts.header, "ROUND_COMPLETE");
}

TEST(VictorySteps, CrownAndTrophyNeedTheDailyChallenges) {
    VictoryFixture fx;
    auto* logicUI = KVT::Common::KVTIUIManagerBase::instance();
    ASSERT_NE(logicUI, nullptr);
    FakeDeal daily(KVT::Common::KVTDealBase::Type::Daily);
    // Without the daily-challenges feature there is neither step.
    EXPECT_FALSE(logicUI->CreateCrownVictorySequence(daily));
    EXPECT_FALSE(logicUI->CreateTrophyVictorySequence(daily));
    // The refusal comes before the views are asked, since their fake would have noted a step.
    EXPECT_TRUE(fx.views.made.empty());
    // Nothing hands this manager to the shell: that it exists is enough to turn the feature on, so
    // it must not be declared any earlier. It answers a challenge request with null inside the
    // call itself, before the handle is returned.
    struct Daily : KVT::Testing::RecordingDailyChallengesManager {
        KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
            KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& r) override {
            r(nullptr);
            return {};
        }
    } dailyChallenges;
    ASSERT_TRUE(logicUI->CreateCrownVictorySequence(daily));
    ASSERT_TRUE(logicUI->CreateTrophyVictorySequence(daily));
    ASSERT_EQ(fx.views.made.size(), 2u);
    EXPECT_EQ(fx.views.made[0].maker, "crown");
    EXPECT_EQ(fx.views.made[1].maker, "trophy");
    // A scene without the daily-challenge banner view skips both steps.
    fx.views.dailyChallengeView = false;
    EXPECT_FALSE(logicUI->CreateCrownVictorySequence(daily));
    EXPECT_FALSE(logicUI->CreateTrophyVictorySequence(daily));
}

// At 1920 by 1080 the width is the greater, so the layout must be landscape. The size is set
// before the step, and only the last layout is checked because the test does not fix how many
// arrive.
TEST(VictorySteps, TheBannersTakeTheLayoutOfEveryScreenChange) {
    VictoryFixture fx;
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.Step();
    ASSERT_FALSE(fx.views.layouts.empty());
    EXPECT_EQ(fx.views.layouts.back().orientation,
              KVT::UI::KVTLayout::LayoutOrientations::Landscape);
}

}  // namespace
}  // namespace ShellTest
