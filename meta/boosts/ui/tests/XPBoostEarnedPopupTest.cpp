// The XP-boost-earned popup on its real templates: its texts, the first
// popup waiting for its button (or the back key) and later ones flying at
// once, the badge reaching the XP bar's coin with its sounds, the completion
// running once, and a popup whose badge has nowhere to go still completing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "meta/boosts/ui/TBXBoostsUITypes.h"
#include "meta/boosts/ui/TBXISpecialOpponentAudioHooks.h"
#include "meta/boosts/ui/TBXSpecialOpponentXPBoostEarnedController.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace TBX::Boosts;

// The XP bar as far as the popup asks for it: shown, hidden, its coin.
struct FakeBar : KVT::UI::KVTIProgressionView {
    std::vector<std::string>* journal = nullptr;
    Engine::Object* coin = nullptr;
    void Init(const KVT::UI::KVTLayout&, const KVT::UI::KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void Show(bool withInteraction, std::function<void()> onShown) override {
        journal->push_back(withInteraction ? "bar shown, touchable" : "bar shown");
        if (onShown) onShown();
    }
    void Hide(std::function<void()> onHidden) override {
        journal->push_back("bar hidden");
        if (onHidden) onHidden();
    }
    void SetInteractable(bool) override {}
    void BringToFront() override {}
    Engine::Object* GetCoinIconTransform() const override { return coin; }
};

struct Sounds : TBXISpecialOpponentAudioHooks {
    std::vector<std::string>* journal = nullptr;
    void PlaySpecialOpponentAudio(std::string_view hook) override {
        journal->push_back(std::string(hook));
    }
};

struct PopupFixture : ShellTest::ShellFixture {
    std::vector<std::string> journal;
    FakeBar bar;
    Sounds sounds;
    Engine::Object* coin = nullptr;
    PopupFixture() {
        RegisterBoostsUITypes(world);
        coin = &world.CreateObject("Coin", *canvasObject);
        auto& rect = coin->Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0.1f, 0.95f}, {0.1f, 0.95f});
        rect.SetSizeDelta({80, 80});
        bar.journal = &journal;
        bar.coin = coin;
        sounds.journal = &journal;
        shell->progressionBarController = &bar;
    }
    ~PopupFixture() { shell->progressionBarController = nullptr; }
    // With giveSounds false the popup is handed no sound table of its own.
    TBXSpecialOpponentXPBoostEarnedController* Show(bool skip, int* completions,
                                                    std::optional<std::string> text = {},
                                                    bool giveSounds = true) {
        auto* popup = KVT::UI::InstantiateMultiLayoutUI<TBXSpecialOpponentXPBoostEarnedController>(
            *shell, world, "boosts/TBXSpecialOpponentXPBoostEarned");
        if (!popup) return nullptr;
        if (giveSounds) popup->SetAudioHooks(&sounds);
        popup->Populate(
            [this, completions] {
                ++*completions;
                journal.push_back("complete");
            },
            skip, text);
        shell->ShowView(popup);
        return popup;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Step();
    }
    Engine::Object* Badge() const {
        for (auto& child : canvasObject->Children())
            if (child.Name() == "BoostBadge") return &child;
        return nullptr;
    }
};

TEST(XPBoostEarnedPopup, TheFirstWaitsForItsButtonThenTheBadgeFliesToTheCoin) {
    PopupFixture fx;
    int completions = 0;
    auto* popup = fx.Show(false, &completions);
    ASSERT_NE(popup, nullptr);
    Engine::Handle<TBXSpecialOpponentXPBoostEarnedController> alive(popup);
    fx.Settle();
    auto* shown = popup->currentlyDisplayedElement;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->doubleXPPopupHeaderText->GetText(), "Double XP!");
    EXPECT_EQ(shown->doubleXPPopupBodyText->GetText(),
              "For a limited time, every game earns twice the XP!");
    EXPECT_EQ(shown->closeButton->label->GetText(), "Great!");
    fx.Run(2.0f);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"bar shown, touchable"});
    EXPECT_TRUE(alive.Get());
    shown->closeButton->onClick.Invoke();
    shown->closeButton->onClick.Invoke();  // a second tap changes nothing
    fx.Run(3.0f);
    EXPECT_EQ(fx.journal,
              (std::vector<std::string>{"bar shown, touchable", "boostFTUEPopupContinue",
                                        "boostRewardAnimationStartMovement", "bar hidden",
                                        "boostRewardAnimationReachBar", "complete"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(alive.Get());       // dismissed and destroyed
    EXPECT_EQ(fx.Badge(), nullptr);  // the badge went on arrival
}

TEST(XPBoostEarnedPopup, LaterOnesFlyAtOnceAndTheBackKeyCloses) {
    PopupFixture fx;
    int completions = 0;
    auto* popup = fx.Show(true, &completions, std::string("Beat them again for more"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentlyDisplayedElement->doubleXPPopupBodyText->GetText(),
              "Beat them again for more");
    fx.Settle();
    ASSERT_NE(fx.Badge(), nullptr);  // moved under the UI root as soon as shown
    EXPECT_FALSE(popup->currentlyDisplayedElement->popupBody->IsActiveSelf());
    fx.Run(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::count(fx.journal.begin(), fx.journal.end(), "boostFTUEPopupContinue"), 0);

    int second = 0;
    auto* again = fx.Show(false, &second);
    fx.Settle();
    EXPECT_TRUE(again->HandleBackButtonPressed());
    EXPECT_TRUE(again->HandleBackButtonPressed());
    fx.Run(3.0f);
    EXPECT_EQ(second, 1);
}

// The app registers its sound table once (the fixture's is the first made);
// a popup shown without one of its own plays through it.
TEST(XPBoostEarnedPopup, APopupGivenNoSoundsPlaysThroughTheRegisteredTable) {
    PopupFixture fx;
    ASSERT_EQ(TBXISpecialOpponentAudioHooks::instance(), &fx.sounds);
    int completions = 0;
    auto* popup = fx.Show(false, &completions, {}, /*giveSounds=*/false);
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    popup->currentlyDisplayedElement->closeButton->onClick.Invoke();
    fx.Run(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fx.journal,
              (std::vector<std::string>{"bar shown, touchable", "boostFTUEPopupContinue",
                                        "boostRewardAnimationStartMovement", "bar hidden",
                                        "boostRewardAnimationReachBar", "complete"}));
}

TEST(XPBoostEarnedPopup, WithoutACoinTheCompletionStillRunsOnce) {
    PopupFixture fx;
    fx.bar.coin = nullptr;
    int completions = 0;
    auto* popup = fx.Show(true, &completions);
    ASSERT_NE(popup, nullptr);
    fx.Run(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fx.Badge(), nullptr);
}

// The explanation drawn offscreen: the white card in the middle, its purple
// header above, the blue button below, the boost icon between them.
TEST(XPBoostEarnedPopup, TheExplanationDrawsItsCardHeaderBadgeAndButton) {
    PopupFixture fx;
    Engine::RegisterRenderTypes(fx.world);
    Engine::Object& cam = fx.world.CreateObject("UiCamera");
    cam.GetTransform().SetLocalPosition({0, 0, -100});
    auto& camera = cam.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1920 / 2.0f);
    camera.SetBackgroundColor({0, 0.4f, 0, 1});
    fx.shell->uiRootCanvas.first->SetWorldCamera(&camera);
    int completions = 0;
    ASSERT_NE(fx.Show(false, &completions), nullptr);
    fx.Settle();
    Engine::Texture frame(1080, 1920);
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer().Render(fx.world, out);
    if (const char* dir = std::getenv("RUMMY_BOOSTS_RENDER_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "xp_boost_earned.png");
    // Canvas units to pixels: the reference width 2048 maps to 1080.
    const auto row = [](float canvasY) { return 960 - static_cast<int>(canvasY * 1080 / 2048.0f); };
    const Engine::Color32 card = frame.GetPixel(540 - 300, row(-150));
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.b, 240);
    const Engine::Color32 header = frame.GetPixel(540 - 300, row(500 - 90));
    EXPECT_GT(header.b, 150);
    EXPECT_LT(header.g, 90);
    const Engine::Color32 button = frame.GetPixel(540 - 120, row(-380));
    EXPECT_LT(button.r, 80);
    EXPECT_GT(button.b, 180);
    // The badge: something other than the white card where the icon sits.
    const Engine::Color32 badge = frame.GetPixel(540, row(120));
    EXPECT_FALSE(badge.r > 240 && badge.g > 240 && badge.b > 240);
}

}  // namespace
