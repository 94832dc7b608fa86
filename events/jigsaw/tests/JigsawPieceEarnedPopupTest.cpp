// The piece-earned popup on its template: the pieces fly into the events
// button one by one and the button's count rises per landing; with pieces
// left the extra pieces are given and fly as well; every way out finishes
// the popup and calls its callback exactly once.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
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
        m.landingSounds = {"land1", "land2", "land3"};
        m.jigsawServices.playfieldButtonTarget = [this](Engine::Vector3& c, Engine::Vector3& s) {
            c = {400, -800, 0};
            s = {120, 120, 0};
            return hasButton;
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
        for (float t = 0; t < seconds; t += 0.05f) p.DoUpdate({0.05f, 0.05f});
    }
    std::int32_t Badge() const { return manager->activeEvent()->GetPlayfieldButtonBadgeNumber(); }

    ControlsTest::ControlsFixture ui{1080, 1920};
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
        p->DoUpdate({0.05f, 0.05f});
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

TEST_F(JigsawPopup, TheOpenPopupIsDrawn) {
    WinDeal(*manager);
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    p->GetObject().SetActive(true);
    Engine::UI::Canvas::ForceUpdateCanvases(ui.world);
    auto frame = std::make_shared<Engine::Texture>(1080, 1920);
    Engine::SoftwareRenderDevice out(*frame);
    Engine::SceneRenderer renderer;
    renderer.Render(ui.world, out);
    if (const char* dir = std::getenv("JIGSAW_SHOTS"))
        frame->SavePng(std::filesystem::path(dir) / "jigsaw_popup.png");
    // The first slot's picture sits left of the middle of the screen.
    const auto c = frame->GetPixel(216, 960);
    EXPECT_GT(c.r + c.g + c.b, 60);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
