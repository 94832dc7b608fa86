// The piece-earned popup on its template: the pieces fly into the events
// button one by one and the button's count rises per landing; with pieces
// left the extra pieces are given and fly as well; every way out finishes
// the popup and calls its callback exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "events/jigsaw/KVTJigsawPieceEarnedController.h"
#include "events/jigsaw/KVTJigsawTypes.h"
#include "events/jigsaw/tests/JigsawFixture.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

class JigsawPopup : public JigsawFixture {
protected:
    JigsawPopup() {
        Engine::RegisterRenderTypes(ui.world);
        RegisterJigsawTypes(ui.world);
        hub.emplace();
        auto& m = Started();
        m.animationParameters.collectPuzzlePosition.duration = 0.4f;
        m.animationParameters.playfieldButtonPulse.duration = 0.2f;
        m.animationParameters.transitionPuzzleScaleUp.duration = 0.25f;
        m.animationParameters.transitionViewScaleUp.duration = 0.25f;
        m.landingSounds = {"land1", "land2", "land3"};
        // The events button's container, low on the right.
        Engine::Object& b = ui.world.CreateObject("EventsButton", *ui.canvasObject);
        auto& rect = b.Add<Engine::UI::RectTransform>();
        rect.SetSizeDelta({120, 120});
        rect.SetAnchoredPosition({400, -800});
        b.Add<Engine::UI::Image>().SetColor({0.2f, 0.5f, 1.0f, 1.0f});
        button = &rect;
        m.jigsawServices.playfieldButtonContainer = [this]() -> Engine::UI::RectTransform* {
            return hasButton ? button : nullptr;
        };
        m.activeEvent()->engagedWithEventStartedPrompt = true;
        auto atlas =
            ui.world.GetResources().Load<Engine::Texture>("Images/Jigsaw/JigsawPieceAtlas");
        for (const auto& d : definitions->eventDefinitions)
            for (const auto& art : d->_jigsawPuzzleAssets) {
                art->puzzleImageResource =
                    ui.world.GetResources().Load<Engine::Texture>("Images/Jigsaw/Jigsaw_1");
                art->puzzlePreviewMaterial =
                    std::make_shared<Engine::Material>("Puzzle Piece Preview");
                art->puzzlePreviewMaterial->SetTexture("_MaskTex", atlas);
            }
    }
    KVTJigsawPieceEarnedController* Open() {
        auto* popup = KVT::UI::InstantiateControllerFromTemplate<KVTJigsawPieceEarnedController>(
            *ui.ui, ui.world, "jigsaw/KVTJigsawPieceEarnedPopup", ui.canvasObject);
        if (!popup) return nullptr;
        const auto layout = KVT::UI::KVTLayout();
        popup->Init(layout, layout);
        popup->Configure([this] { ++callbacks; });
        return popup;
    }
    // Runs the popup's clock in small steps for `seconds`.
    void Run(KVTJigsawPieceEarnedController& p, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Step(p);
    }
    // Runs frames until `done` holds (at most `seconds`); false if it never did.
    bool RunUntil(KVTJigsawPieceEarnedController& p, const std::function<bool()>& done,
                  float seconds = 5.0f) {
        for (float t = 0; t < seconds; t += 0.05f) {
            if (done()) return true;
            Step(p);
        }
        return done();
    }
    bool Heard(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    // One frame: the popup's countdowns, then the tweens.
    void Step(KVTJigsawPieceEarnedController& p) {
        p.DoUpdate({0.05f, 0.05f});
        ui.Frame(0.05f);
    }
    // The whole frame as the renderer draws it.
    Engine::Texture& Render() {
        Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
        frame = std::make_shared<Engine::Texture>(1080, 1920);
        Engine::SoftwareRenderDevice out(*frame);
        Engine::SceneRenderer renderer;
        renderer.Render(ui.world, out);
        return *frame;
    }
    std::int32_t Badge() const { return manager->activeEvent()->GetPlayfieldButtonBadgeNumber(); }

    ControlsTest::ControlsFixture ui{1080, 1920};
    Engine::UI::RectTransform* button = nullptr;
    std::shared_ptr<Engine::Texture> frame;
    bool hasButton = true;
    int callbacks = 0;
};

TEST_F(JigsawPopup, DoubledCollectionFliesBothSetsAndCountsEveryLanding) {
    auto& m = *manager;
    m.defaultPiecesAwarded = 3;
    m.activeEvent()->numPiecesToAward = 3;
    WinDeal(m);
    ASSERT_TRUE(m.ShouldShowJigsawWinningSequence(false));
    const std::int32_t before = Badge() - 3;  // the count before this game's pieces
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isTransitioning());
    EXPECT_EQ(p->numberOfAwardedPieces, 3);
    EXPECT_EQ(p->numberOfExtraPieces, 3);
    p->ViewWillBeShown();
    p->ViewWasShown();
    EXPECT_TRUE(m.hasSeenEarnedPieceAnimation);
    Run(*p, 0.31f);
    EXPECT_FALSE(p->isTransitioning());
    // The extra pieces are given at the collection start; the count leaves
    // out the six still to land.
    EXPECT_EQ(Badge(), before);
    std::vector<std::int32_t> counts;
    for (int i = 0; i < 200 && !p->finished(); ++i) {
        Step(*p);
        if (counts.empty() || counts.back() != Badge()) counts.push_back(Badge());
    }
    EXPECT_TRUE(p->finished());
    EXPECT_EQ(counts.front(), before);
    EXPECT_EQ(counts.back(), before + 6);
    EXPECT_EQ(counts.size(), 7u);                                     // one rise per landing
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "land3"), 4);  // the last sound repeats
    EXPECT_EQ(callbacks, 0);
    Run(*p, 0.3f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Badge(), before + 6);  // offset back to 0
}

// The last pieces of the event: only the normal collection runs. Slot i + 1
// leaves when slot i is half way; each arrives at the button's centre at the
// button's size, turned over, then fades; the button pulses at each landing,
// the landing sounds follow in order and the count rises by one each time.
// With more pictures than slots none shows, yet every piece still lands.
TEST_F(JigsawPopup, ThePiecesFlyOneAfterAnotherIntoTheButton) {
    struct Case {
        std::int32_t perGame;
        bool picturesShown;
    } cases[] = {{3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perGame);
        auto& m = *manager;
        m.animationParameters.collectPuzzleScale.duration = 0.4f;
        auto a = m.activeEvent();
        a->ResetEventProgress();
        a->numPiecesToAward = c.perGame;
        a->AwardNewPieces(a->GetTotalAvailableToAwardPieces() - c.perGame);
        WinDeal(m);
        ASSERT_EQ(m.GetTotalNumPiecesLeft(), 0);
        const std::int32_t before = Badge() - c.perGame;
        sounds.clear();
        auto* p = Open();
        ASSERT_NE(p, nullptr);
        auto& e = *p->currentlyDisplayedElement;
        auto slot = [&](int i) -> Engine::Object& {
            return e.puzzleImagesContainers[static_cast<std::size_t>(i)]->GetObject();
        };
        EXPECT_EQ(slot(0).IsActiveSelf(), c.picturesShown);
        std::vector<Engine::Vector3> start;
        for (int i = 0; i < 3; ++i) start.push_back(slot(i).GetTransform().Position());
        auto moved = [&](int i) {
            const auto q = slot(i).GetTransform().Position();
            return std::abs(q.x - start[i].x) + std::abs(q.y - start[i].y) > 1.0f;
        };
        p->ViewWillBeShown();
        ASSERT_TRUE(RunUntil(*p, [&] { return Heard("winningSequencePuzzlePieceCollect"); }));
        EXPECT_FALSE(Heard("winningSequencePuzzlePieceDoubleCollect"));
        EXPECT_EQ(Badge(), before);
        // Pieces leave every 0.2 s and land 0.4 s after leaving (each step
        // that a completion starts runs from the next frame).
        Run(*p, 0.1f);
        EXPECT_TRUE(moved(0));
        EXPECT_FALSE(moved(1));
        Run(*p, 0.2f);
        EXPECT_TRUE(moved(1));
        EXPECT_FALSE(moved(2));
        EXPECT_EQ(Badge(), before);
        Run(*p, 0.3f);  // the first has landed, the button pulses
        const Engine::Vector3 centre = button->GetObject().GetTransform().Position();
        const auto& t0 = slot(0).GetTransform();
        EXPECT_NEAR(t0.Position().x, centre.x, 0.5f);
        EXPECT_NEAR(t0.Position().y, centre.y, 0.5f);
        EXPECT_NEAR(t0.LocalScale().x, 0.5f, 0.02f);  // 120 of 240
        EXPECT_NEAR(std::abs(t0.EulerAngles().z), 180.0f, 1.0f);
        EXPECT_GT(button->GetObject().GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(Badge(), before + 1);
        EXPECT_TRUE(moved(2));
        Run(*p, 0.3f);
        EXPECT_LT(slot(0).Find<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
        for (int i = 0; i < 40 && !p->finished(); ++i) Step(*p);
        EXPECT_TRUE(p->finished());
        EXPECT_EQ(Badge(), before + c.perGame);
        EXPECT_NEAR(button->GetObject().GetTransform().LocalScale().x, 1.0f, 1e-4f);
        std::vector<std::string> lands;
        for (const auto& h : sounds)
            if (h.rfind("land", 0) == 0) lands.push_back(h);
        std::vector<std::string> expected = {"land1", "land2", "land3", "land3"};
        expected.resize(static_cast<std::size_t>(c.perGame));
        EXPECT_EQ(lands, expected);
        Run(*p, 0.3f);
        EXPECT_EQ(Badge(), before + c.perGame);
        ui.world.DestroyNow(p->GetObject());
    }
}

// The doubled collection: the label rises and fades while the last piece of
// the first set flies; the extra pieces then show where the first started,
// whole and opaque, with their own pictures, and fly the same way.
TEST_F(JigsawPopup, TheExtraPiecesShowWhereTheFirstOnesStarted) {
    auto& m = *manager;
    m.activeEvent()->numPiecesToAward = 3;
    m.animationParameters.showCollect2XText.duration = 0.4f;
    WinDeal(m);
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    auto& e = *p->currentlyDisplayedElement;
    auto slot = [&](int i) -> Engine::Object& {
        return e.puzzleImagesContainers[static_cast<std::size_t>(i)]->GetObject();
    };
    std::vector<Engine::Vector3> start;
    std::vector<const Engine::Texture*> first;
    for (int i = 0; i < 3; ++i) {
        start.push_back(slot(i).GetTransform().Position());
        first.push_back(e.puzzleImages[static_cast<std::size_t>(i)]->GetTexture().get());
    }
    auto* label = e.doubleText.Get();
    p->GetObject().SetActive(true);          // as the view stack shows it
    button->GetObject().SetAsLastSibling();  // the button is drawn above the popup
    p->ViewWillBeShown();
    ASSERT_TRUE(RunUntil(*p, [&] { return Heard("winningSequencePuzzlePieceDoubleCollect"); }));
    ASSERT_TRUE(RunUntil(*p, [&] { return Heard("land1"); }));
    // The third piece left with the first landing; its label starts 0.2 s on.
    Run(*p, 0.3f);
    EXPECT_GT(label->Alpha(), 0.0f);
    EXPECT_LT(label->Alpha(), 1.0f);
    const float y = label->GetObject().GetTransform().LocalPosition().y;
    EXPECT_GT(y, -200.0f);
    EXPECT_LT(y, 200.0f);
    // Wait for the extra set to appear.
    ASSERT_TRUE(RunUntil(*p, [&] { return Heard("winningSequencePuzzlePieceShowPiecesDoubled"); }));
    EXPECT_EQ(e.piecesAwardedCounter, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& t = slot(i).GetTransform();
        EXPECT_TRUE(slot(i).IsActiveSelf());
        EXPECT_NEAR(t.Position().x, start[i].x, 1.0f);
        EXPECT_NEAR(t.Position().y, start[i].y, 1.0f);
        EXPECT_NEAR(t.LocalScale().x, 1.0f, 0.05f);
        EXPECT_NE(e.puzzleImages[static_cast<std::size_t>(i)]->GetTexture().get(), first[i]);
    }
    EXPECT_NEAR(slot(0).Find<Engine::UI::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
    // The third waits its turn whole, though its first flight's shrink
    // (1 s here) outlasted its landing.
    Run(*p, 0.1f);
    EXPECT_NEAR(slot(2).GetTransform().LocalScale().x, 1.0f, 0.05f);
    EXPECT_NEAR(slot(2).Find<Engine::UI::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
    if (const char* dir = std::getenv("JIGSAW_SHOTS")) {
        Run(*p, 0.35f);
        Render().SavePng(std::filesystem::path(dir) / "jigsaw_popup_flight.png");
    }
    for (int i = 0; i < 60 && !p->finished(); ++i) Step(*p);
    EXPECT_TRUE(p->finished());
    EXPECT_EQ(e.pieceIndex, 6);
}

TEST_F(JigsawPopup, EveryWayOutCallsBackOnce) {
    struct Case {
        const char* name;
        std::function<void(KVTJigsawPieceEarnedController&)> act;
    } cases[] = {
        {"no button container", [this](auto&) { hasButton = false; }},
        {"no piece left to double",
         [this](auto&) {
             auto a = manager->activeEvent();
             a->AwardNewPieces(a->GetTotalAvailableToAwardPieces());
         }},
        {"rotation during flights",
         [this](auto& p) {
             Run(p, 0.6f);
             p.HandleScreenSizeChanged(KVT::UI::KVTLayout());
         }},
        {"dismissed early", [](auto& p) { p.ViewWillBeDismissed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = 0;
        WinDeal(*manager);
        auto* p = Open();
        ASSERT_NE(p, nullptr);
        p->ViewWillBeShown();
        c.act(*p);
        Run(*p, 20.0f);
        p->ViewWillBeDismissed();
        Run(*p, 1.0f);
        EXPECT_TRUE(p->finished());
        EXPECT_EQ(callbacks, 1);
        hasButton = true;
        ui.world.DestroyNow(p->GetObject());
        manager->activeEvent()->ResetEventProgress();
    }
    // Without an active event the popup calls back at once.
    manager->activeEvents.clear();
    callbacks = 0;
    Open();
    EXPECT_EQ(callbacks, 1);
}

// Dismissed and destroyed while the pieces fly, before the finishing
// countdown could run: its step runs at once, so the button's count is whole
// again, the camera goes back and the callback comes, once.
TEST_F(JigsawPopup, ADismissalBeforeTheFinishingStepHandsBackAtOnce) {
    WinDeal(*manager);
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    p->ViewWillBeShown();
    Run(*p, 0.5f);
    ASSERT_LT(manager->activeEvent()->badgeNumberOffset, 0) << "pieces in flight";
    int cameraBack = 0;
    manager->jigsawServices.sendBackgroundCameraToBack = [&] { ++cameraBack; };
    Engine::Handle<KVTJigsawPieceEarnedController> handle(p);
    p->ViewWillBeDismissed();
    p->ViewWasDismissed();
    EXPECT_EQ(manager->activeEvent()->badgeNumberOffset, 0);
    EXPECT_EQ(cameraBack, 1);
    EXPECT_EQ(callbacks, 1);
    ui.world.RunFrame(0.05f);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(cameraBack, 1);
}

TEST_F(JigsawPopup, TheOpenPopupIsDrawn) {
    WinDeal(*manager);
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    p->GetObject().SetActive(true);
    Render();
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        frame->SavePng(std::filesystem::path(dir) / "jigsaw_popup.png");
    // The first slot's picture sits left of the middle of the screen.
    const auto c = frame->GetPixel(216, 960);
    EXPECT_GT(c.r + c.g + c.b, 60);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
