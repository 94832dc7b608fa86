// The garden's block of the results screen, made from its template on a
// stand-in results screen and rendered: the cans with the cans-earned
// offset, the time left, the button that leaves for the garden or the hub,
// and the earnings hook that shows the cans-earned screen once.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/tests/GardenUiFixture.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Block = KVTRoyalGardenResultsScreenElement;

// The results screen the block is attached to.
class StandInResults : public Engine::Component, public KVT::UI::KVTIPresentableUIView {
public:
    void DoUpdate(Common::KVTTimeVals t) override {
        if (block) block->DoUpdate(t);
    }
    void DoFirstUpdate() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    Block* block = nullptr;
};

class GardenResultsBlockTest : public GardenUiFixture {
protected:
    Block& Make() {
        Engine::Object& screen = world.CreateObject("Results", ui->GetUIRootCanvas()->GetObject());
        auto& rect = screen.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        results = &screen.Add<StandInResults>();
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(
            "royalgarden/results/KVTRoyalGardenResultsBlock");
        EXPECT_TRUE(t);
        Engine::Object* o = t ? world.Instantiate(*t, &screen) : nullptr;
        Block* b = o ? o->Find<Block>() : nullptr;
        EXPECT_NE(b, nullptr);
        results->block = b;
        ui->ShowView(results);
        Steps(10);
        b->Init();
        return *b;
    }
    static std::string Text(const Engine::Handle<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->GetText() : "<none>";
    }
    StandInResults* results = nullptr;
};

TEST_F(GardenResultsBlockTest, TheRenderedBlockCountsWithItsOffsetAndShowsTheTimeLeft) {
    auto& m = Started();
    m.SetWateringCanCount(10);
    Block& b = Make();
    EXPECT_EQ(Text(b.wateringCanCounterLabel), "10");
    EXPECT_EQ(Text(b.buttonCtaLabel), "<ROYAL_GARDEN_EVENT_WATER_THE_GARDEN>");
    b.SetBadgeNumberOffset(-3);
    EXPECT_EQ(Text(b.wateringCanCounterLabel), "7");
    const DateTime end(2026, 6, 15);
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // At exactly a day the hours read the whole 24, not the hours component 0.
    for (const Case c :
         {Case{TimeSpan::FromHours(25), "<DH 1 1>"}, Case{TimeSpan::FromHours(24), "<HM 24 0>"},
          Case{TimeSpan::FromMinutes(135), "<HM 2 15>"}}) {
        clock.Set(end - c.left);
        b.UpdateEventTimeText();
        EXPECT_EQ(Text(b.eventTimeRemainingLabel), c.text);
    }
    const auto frame = Render("garden_results_block");
    // The green water button on the right of the block, below its text.
    const Engine::UI::RectTransform* button =
        Engine::UI::RectTransform::Of(b.royalGardenButton()->GetObject());
    ASSERT_NE(button, nullptr);
    const Engine::Vector3 c = button->GetTransform().Position();
    const auto s = ui->GetUIRootCanvas()->WorldCamera()->WorldToScreenPoint(c);
    const Engine::Color32 px =
        frame->GetPixel(static_cast<int>(s.x), frame->Height() - 1 - (static_cast<int>(s.y) - 30));
    EXPECT_NEAR(px.g, 168, 12);
    EXPECT_NEAR(px.r, 77, 12);
}

TEST_F(GardenResultsBlockTest, TheButtonLeavesTheResultsForTheGardenOrElseTheHub) {
    auto& m = Started();
    Make().royalGardenButton()->onClick.Invoke();
    Steps(20);
    EXPECT_NE(ui->GetTopmostUI(), results);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().parameters["parameter_screen_entry_point"], "ResultsScreen");
    // Without an event the events hub shows in its place.
    m.activeEvents.clear();
    Make().royalGardenButton()->onClick.Invoke();
    Steps(20);
    EXPECT_NE(ui->GetTopmostUI(), nullptr);
    EXPECT_NE(ui->GetTopmostUI(), results);
    EXPECT_EQ(KVTRoyalGardenScreen::instance(), nullptr);
}

TEST_F(GardenResultsBlockTest, TheEarningsHookShowsTheCansScreenOnceAfterTheEndOfGamePrompts) {
    auto& m = Started();
    int shown = 0, dismissed = 0;
    Engine::Component* shownFor = nullptr;
    std::function<void()> collect;
    m.gardenServices.showCansEarnedScreen = [&](std::function<void()> c, Engine::Component* b) {
        ++shown;
        shownFor = b;
        collect = std::move(c);
    };
    m.gardenServices.dismissCansEarnedScreen = [&] { ++dismissed; };
    Block& b = Make();
    EXPECT_FALSE(b.canAnimateEarnings);  // initialisation leaves the hook off
    b.canAnimateEarnings = true;
    Block::SetAfterGamePromptCheck(false);
    Steps(20);
    EXPECT_EQ(shown, 0);  // the prompts have not been considered yet
    // As the game logic sets it, through the kind.
    Common::KVTIRoyalGardenEventsManager::SetAfterGamePromptCheck(true);
    Steps(2);
    EXPECT_TRUE(b.hasAnimatedEarnings);
    EXPECT_EQ(shown, 0);  // half a second later
    Steps(20);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownFor, &b);
    Steps(20);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(collect);
    collect();
    EXPECT_EQ(dismissed, 1);
    Block::SetAfterGamePromptCheck(false);
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
