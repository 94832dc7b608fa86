// The tooltip: the least shift into its bounds, the width error, the lift
// above the dimmer with a tappable copy of the source that closes it, and
// everything back in place after dismissal. The results header: the content
// chosen by the kind of game, where the titles go and the arrows.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace ShellWidgetsTest {
namespace {

// Both anchors lie on the parent's centre, so the size delta is the full size of the box and
// positions count from that centre. This keeps the numbers in the tests simple.
Engine::UI::RectTransform& Box(Engine::World& world, Engine::Object& parent, const char* name,
                               Engine::Vector2 position, Engine::Vector2 size) {
    Engine::Object& o = world.CreateObject(name, parent);
    auto& r = o.Add<Engine::UI::RectTransform>();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

// A 400 by 200 tooltip in bounds of 1000 by 1000 with the same centre. It fits while x stays
// within 300 of the centre (500 - 200) and y within 400 (500 - 100), which gives the expected
// values in the shift test.
struct TooltipFixture : ShellFixture {
    Engine::UI::RectTransform* bounds = nullptr;
    Engine::UI::RectTransform* tipRect = nullptr;
    TBX::TBXTooltipView* tip = nullptr;
    TooltipFixture() {
        bounds = &Box(world, *canvasObject, "Bounds", {0, 0}, {1000, 1000});
        tipRect = &Box(world, *canvasObject, "Tooltip", {0, 0}, {400, 200});
        tipRect->GetObject().Add<Engine::UI::CanvasGroup>();
        tip = &tipRect->GetObject().Add<TBX::TBXTooltipView>();
        // The view's references are filled in by hand, since the tooltip is put together in code
        // and not loaded from a template.
        tip->tooltipGroup = tipRect->GetObject().Find<Engine::UI::CanvasGroup>();
        tip->label = &world.CreateObject("Label", tipRect->GetObject()).Add<Engine::UI::Label>();
    }
    Engine::Vector2 Position() const { return tipRect->AnchoredPosition(); }
};

TEST(Tooltip, MovesByTheLeastShiftIntoItsBounds) {
    TooltipFixture fx;
    // At x = -500 the left edge is at -700, 200 outside the bounds, so the least shift ends at
    // -300. At y = 600 the top edge is at 700, again 200 outside, and the tooltip ends at 400. The
    // last case needs both shifts at once.
    struct Case {
        Engine::Vector2 from, to;
        bool upward;
    };
    // Left out only: shifted right just enough, and into the box vertically
    // along the same shift (the top edge when not extending upward).
    for (const Case c : {Case{{-500, 0}, {-300, 0}, false}, Case{{450, 0}, {300, 0}, true},
                         Case{{0, 600}, {0, 400}, false}, Case{{0, -600}, {0, -400}, true},
                         Case{{-500, 600}, {-300, 400}, false}}) {
        // The same tooltip serves all cases, so each one has to set its start position before Init
        // measures it.
        fx.tipRect->SetAnchoredPosition(c.from);
        fx.tip->Init(*fx.bounds, nullptr, nullptr, "Tip", std::nullopt, false, c.upward);
        EXPECT_NEAR(fx.Position().x, c.to.x, 0.5f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(fx.Position().y, c.to.y, 0.5f) << c.from.x << "," << c.from.y;
    }
}

TEST(Tooltip, WiderThanItsBoundsStaysAndLogs) {
    TooltipFixture fx;
    // The capture has to exist before Init runs, or the message would be missed.
    KVT::Testing::LogCapture log;
    fx.tipRect->SetSizeDelta({1200, 200});
    fx.tipRect->SetAnchoredPosition({-100, 0});
    fx.tip->Init(*fx.bounds, nullptr, nullptr, "Tip", std::nullopt, false, false);
    // The left edge lies at -700, outside the bounds, yet the position stays as it was: no shift
    // can make 1200 fit into 1000.
    EXPECT_NEAR(fx.Position().x, -100, 0.5f);
    EXPECT_TRUE(
        log.Contains("Not enough width to show tooltip! Bounds width: 1000, Tooltip width: 1200"))
        << log.errors.size();
}

TEST(Tooltip, LiftedAboveTheDimmerWithATappableCopyThenPutBack) {
    TooltipFixture fx;
    Engine::Object& panel = fx.world.CreateObject("Panel", *fx.canvasObject);
    panel.Add<Engine::UI::RectTransform>();
    // The tooltip starts under a panel, not directly under the canvas, so that both the lift and
    // the return show up as a change of parent.
    fx.tipRect->GetObject().SetParent(&panel, true);
    Engine::Object& dimObject = fx.world.CreateObject("Dimmer", panel);
    dimObject.Add<Engine::UI::RectTransform>();
    dimObject.Add<Engine::UI::Image>();
    auto& dim = dimObject.Add<KVTBackgroundDimmer>();
    Engine::UI::RectTransform& source = Box(fx.world, panel, "Boost", {100, 100}, {120, 120});
    source.GetObject().Add<Engine::UI::Image>();
    auto& sourceButton = source.GetObject().Add<Engine::UI::Button>();
    fx.tip->Init(*fx.bounds, &dim, &sourceButton, "Double XP", std::nullopt, true, false);
    fx.ui->ShowView(fx.tip, nullptr, {}, true, false, false);
    fx.Steps(6);
    Engine::UI::Button* copy = fx.tip->aboveDimmerCopyButton();
    ASSERT_NE(copy, nullptr);
    Engine::Object& root = *fx.canvasObject;
    EXPECT_EQ(dimObject.Parent(), &root);
    EXPECT_EQ(copy->GetObject().Parent(), &root);
    // Later siblings are drawn on top, so the order has to be dimmer, copy, tooltip. With the copy
    // below the dimmer, the source would look dimmed like the rest.
    EXPECT_LT(dimObject.SiblingIndex(), copy->GetObject().SiblingIndex());
    EXPECT_LT(copy->GetObject().SiblingIndex(), fx.tipRect->GetObject().SiblingIndex());
    EXPECT_TRUE(fx.tip->HandleBackButtonPressed());
    // The tap goes to the copy, not to the source button, and has to dismiss the view by itself.
    copy->onClick.Invoke();
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsViewDisplayed(fx.tip));
    // After the dismissal the copy is gone, and the dimmer and the tooltip are back under the
    // panel they came from.
    EXPECT_EQ(fx.tip->aboveDimmerCopyButton(), nullptr);
    EXPECT_EQ(dimObject.Parent(), &panel);
    EXPECT_EQ(fx.tipRect->GetObject().Parent(), &panel);
    EXPECT_FALSE(fx.tipRect->GetObject().IsActiveSelf());
}

TEST(Tooltip, ALiftedTooltipGoesBackEvenWhenItsDimmerHasGone) {
    TooltipFixture fx;
    Engine::Object& panel = fx.world.CreateObject("Panel", *fx.canvasObject);
    panel.Add<Engine::UI::RectTransform>();
    fx.tipRect->GetObject().SetParent(&panel, true);
    Engine::Object& dimObject = fx.world.CreateObject("Dimmer", panel);
    dimObject.Add<Engine::UI::RectTransform>();
    dimObject.Add<Engine::UI::Image>();
    auto& dim = dimObject.Add<KVTBackgroundDimmer>();
    fx.tip->Init(*fx.bounds, &dim, nullptr, "Double XP", std::nullopt, true, false);
    fx.ui->ShowView(fx.tip, nullptr, {}, true, false, false);
    fx.Steps(6);
    // Confirms that the lift took place. Without it the checks at the end would pass for a tooltip
    // that had never left its panel.
    ASSERT_EQ(fx.tipRect->GetObject().Parent(), fx.canvasObject);
    fx.world.Destroy(dimObject);
    // Gives the world a frame to finish the destruction before the reset. From here on the tooltip
    // has to find its way back without the dimmer, and dim must not be used.
    fx.Steps(1);
    fx.tip->ResetDimmerUI();
    EXPECT_EQ(fx.tipRect->GetObject().Parent(), &panel);
    EXPECT_FALSE(fx.tipRect->GetObject().IsActiveSelf());
}

// Counts its populations and keeps the title, so the test can tell whether the view passed a title
// on or wrote it to its own label.
struct FakeLeaguesContent : TBX::TBXILeaguesResultsHeaderContentView {
    int populated = 0;
    std::string title;
    void Populate() override { ++populated; }
    void SetHeaderLabel(const std::string& t) override { title = t; }
};
struct FakeSpecialContent : TBX::TBXBaseResultsHeaderContentView {
    int populated = 0;
    void Populate() override { ++populated; }
    void SetHeaderLabel(const std::string&) override {}
};

TEST(ResultsHeader, ContentByKindOfGameAndWhereTheTitlesGo) {
    Engine::World world;
    Engine::Object& root = world.CreateObject("Header");
    auto& view = root.Add<TBX::TBXResultsHeaderView>();
    Engine::Object& plain = world.CreateObject("Plain", root);
    view.defaultHeaderContent = &plain;
    view.headerLabel = &world.CreateObject("Title", plain).Add<Engine::UI::Label>();
    auto& leagues = world.CreateObject("Leagues", root).Add<FakeLeaguesContent>();
    view.leaguesHeaderContent = &leagues;
    // The hooks capture these flags by reference, so changing one takes effect at the next
    // Populate without setting the hook again.
    bool leaguesGame = true, special = true;
    view.game.isLeaguesGame = [&] { return leaguesGame; };
    view.game.isSpecialOpponentGame = [&] { return special; };

    // Without a special-opponent content the leagues header shows.
    view.Populate(nullptr);
    EXPECT_EQ(leagues.populated, 1);
    EXPECT_TRUE(leagues.GetObject().IsActiveSelf());
    EXPECT_FALSE(plain.IsActiveSelf());
    view.SetHeaderLabel("Round 2");
    EXPECT_EQ(leagues.title, "Round 2");
    view.SetSubHeaderLabel("sub");
    // The two titles part ways here: the header title went to the leagues content, while the
    // sub-header uses the view's own label.
    EXPECT_EQ(view.headerLabel->GetText(), "sub");
    EXPECT_EQ(view.GetActiveContent(), &leagues.GetObject());

    auto& specialContent = world.CreateObject("Special", root).Add<FakeSpecialContent>();
    view.specialOpponentHeaderContent = &specialContent;
    view.Populate(nullptr);
    // Both flags are still true, so once a special-opponent content exists it takes precedence
    // over the leagues content, which is switched off.
    EXPECT_EQ(specialContent.populated, 1);
    EXPECT_FALSE(leagues.GetObject().IsActiveSelf());

    leaguesGame = false;
    view.Populate(nullptr);
    // The special flag is still true and its content is assigned, yet the plain header shows: a
    // special opponent counts only within a leagues game.
    EXPECT_TRUE(plain.IsActiveSelf());
    view.SetHeaderLabel("Game over");
    EXPECT_EQ(view.headerLabel->GetText(), "Game over");
    // No arrows: page taps are ignored, switching still reaches the owner.
    int pages = 0;
    view.Populate([&](bool) { ++pages; });
    view.SetArrowButtonInteraction(true);
    view.ControllerSwitchPage(true);
    EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace ShellWidgetsTest
