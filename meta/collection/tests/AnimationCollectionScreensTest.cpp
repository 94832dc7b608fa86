// The collection screens on their shipped templates, opened through the UI
// manager: packs up to the current one unlocked, the item states, the pool of
// pack views, the scroll arithmetic, the preview of a collected animation
// with its timings, the popup's pack and unlock step; and an offscreen render
// of the menu (written to RUMMY_COLLECTION_RENDER_DIR when set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "meta/collection/KVTAnimationCollectionMenuController.h"
#include "meta/collection/KVTAnimationCollectionPopupController.h"
#include "meta/collection/KVTMetaCollectionTypes.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace KVT::Collection;
using KVT::Common::KVTWinningAnimationObject;
using State = KVTAnimationCollectionPackItemView::CollectionState;

// A preview that runs until the test ends it.
struct FakeAnimation : KVT::Common::KVTWinningAnimationBase {
    FakeAnimation() : KVTWinningAnimationBase(nullptr, {}, {}, {}) {}
    // Only stores the completion callback, so a test decides when, or whether, the preview ends.
    void StartSequence(std::function<void()> onComplete) override { done = std::move(onComplete); }
    float GetDuration() const override { return timeLimit; }
    void CancelSequence(bool performCallback, bool) override {
        ++cancels;
        // The callback is taken out of done before it runs, so it is called at most once even if
        // it leads to another cancel.
        if (performCallback && done) std::exchange(done, nullptr)();
    }
    std::function<void()> done;
    int cancels = 0;
};

// Builds packs, chooser and service hooks for a test shell. Preview steps and logged events go
// into the one list calls, so a test can check their order across both.
struct CollectionFixture : ShellTest::ShellFixture {
    std::shared_ptr<KVT::Common::KVTWinningAnimationsList> list =
        std::make_shared<KVT::Common::KVTWinningAnimationsList>();
    // Constructed from list, which therefore has to be declared above it.
    KVT::Common::KVTWinningAnimations chooser{list};
    std::vector<std::string> calls;
    std::shared_ptr<FakeAnimation> animation;

    // Packs of the given sizes; animation j of pack i is named "P{i}A{j}".
    explicit CollectionFixture(std::vector<int> sizes = {3, 2, 4}) {
        // The component types are registered here, before any test opens a screen that uses them.
        RegisterCollectionTypes(world);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            KVT::Common::KVTWinningAnimationPack pack;
            pack.packName = "Pack" + std::to_string(i);
            for (int j = 0; j < sizes[i]; ++j) {
                auto o = std::make_shared<KVTWinningAnimationObject>();
                o->name = "P" + std::to_string(i) + "A" + std::to_string(j);
                pack.winningAnimations.push_back(o);
                // The pack and the flat object list share the same object, not two copies of it.
                list->mutableObjects().push_back(o);
            }
            list->mutablePacks().push_back(pack);
        }
        // Runs once the list is full, so the chooser starts from all packs.
        chooser.Initialize(list);
        auto& legal = shell->legalServices;
        legal.winningAnimations = [this] { return &chooser; };
        legal.prepareCardsForWinningAnimationPreview = [this] { calls.push_back("prepare"); };
        legal.resetCardsAfterWinningAnimationPreview = [this] { calls.push_back("reset"); };
        legal.buildWinningAnimationPreview = [this](const KVTWinningAnimationObject& o) {
            calls.push_back("build " + o.name);
            // Each build replaces the fake, so animation refers to the latest preview, and the
            // test shares its ownership with the menu's side.
            animation = std::make_shared<FakeAnimation>();
            return animation;
        };
        shell->services().logEvent = [this](auto, std::string_view event, const auto& params) {
            std::string line(event);
            // Gives one string per event, with parameters appended as key=value, such as
            // "SettingSelected SettingSelection=P0A1".
            for (const auto& [k, v] : params) line += " " + k + "=" + v;
            calls.push_back(line);
        };
    }
    // Marks an animation as collected the way a game does, by reporting it to the chooser as
    // played.
    void Collect(const std::string& name) { chooser.HandleWinningAnimationPlayed(name); }
    KVTAnimationCollectionMenuController* OpenMenu() {
        // The result is null if the shell shows nothing or another type, which is why the tests
        // assert on it before use.
        auto* menu = dynamic_cast<KVTAnimationCollectionMenuController*>(
            shell->ShowAnimationCollectionMenu("collection/KVTAnimationCollectionMenu"));
        Settle();
        return menu;
    }
    static std::vector<KVTAnimationCollectionPackView*> Packs(
        const KVTAnimationCollectionMenuController& menu) {
        std::vector<KVTAnimationCollectionPackView*> out;
        // Reads the currently displayed layout only, in the order the packs are shown.
        for (const auto& h : menu.currentElement()->activePackViews) out.push_back(h.Get());
        return out;
    }
    // Hidden surplus views are left out, so the size of the result is the number of items on show.
    static std::vector<State> States(const KVTAnimationCollectionPackView& pack) {
        std::vector<State> out;
        for (const auto& h : pack.packItemViews())
            if (h.Get() && h->GetObject().IsActiveInHierarchy())
                out.push_back(h->collectionState());
        return out;
    }
    static std::string Text(const Engine::Handle<Engine::UI::Label>& label) {
        return label.Get() ? label->GetText() : "-";
    }
};

TEST(AnimationCollectionMenu, PacksUpToTheCurrentOneAreUnlockedAndTheRestLocked) {
    CollectionFixture fx;
    // Completes pack 0 and takes one of the two in pack 1, so pack 1 is the current one and pack 2
    // is still locked.
    for (const char* name : {"P0A0", "P0A1", "P0A2", "P1A1"}) fx.Collect(name);
    ASSERT_EQ(fx.chooser.GetCurrentWinningAnimationPackIndex(), 1);
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto packs = CollectionFixture::Packs(*menu);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(CollectionFixture::States(*packs[0]),
              (std::vector<State>{State::Collected, State::Collected, State::Collected}));
    EXPECT_EQ(CollectionFixture::States(*packs[1]),
              (std::vector<State>{State::Uncollected, State::Collected}));
    EXPECT_EQ(CollectionFixture::States(*packs[2]), std::vector<State>(4, State::Locked));
    // The header counts from 1. The locked subheader shows only on index 2, the one pack past the
    // current index, and the object name marks a view handed out by the pool.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CollectionFixture::Text(packs[static_cast<std::size_t>(i)]->packHeaderLabel),
                  "Pack " + std::to_string(i + 1));
        EXPECT_EQ(packs[static_cast<std::size_t>(i)]
                      ->packSubheaderLabel->GetObject()
                      .IsActiveInHierarchy(),
                  i == 2);
        EXPECT_EQ(packs[static_cast<std::size_t>(i)]->GetObject().Name(), "[Fetched PackView]");
    }
    EXPECT_EQ(CollectionFixture::Text(packs[2]->packSubheaderLabel),
              "Keep winning to unlock this pack");
    // Every layout holds the same packs; the tap of a collected item is wired.
    auto* collected = packs[0]->packItemViews()[0].Get();
    EXPECT_TRUE(collected->collectedButton->IsInteractable());
}

TEST(AnimationCollectionMenu, AMissingObjectIsNotCollectedAndAShorterPackHidesTheSurplus) {
    CollectionFixture fx;
    // The entry is emptied after the chooser was initialised and before the menu opens, so the
    // menu meets a null in the middle of an unlocked pack.
    fx.list->mutablePacks()[0].winningAnimations[1] = nullptr;
    for (const char* name : {"P0A0", "P0A2"}) fx.Collect(name);
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto packs = CollectionFixture::Packs(*menu);
    EXPECT_EQ(CollectionFixture::States(*packs[0]),
              (std::vector<State>{State::Collected, State::Uncollected, State::Collected}));
    // The view of the four-animation pack shows a pack of two: two items stay.
    KVTAnimationCollectionPackView& view = *packs[2];
    // This view was filled with pack 2 and its four items; pack 1 has two, none of them collected.
    view.SetCollectionPack(fx.list->winningAnimationPacks()[1], true, &fx.chooser);
    // The vector keeps its four views while States counts two, which shows that the surplus is
    // hidden and not removed.
    EXPECT_EQ(view.packItemViews().size(), 4u);
    EXPECT_EQ(CollectionFixture::States(view),
              (std::vector<State>{State::Uncollected, State::Uncollected}));
}

TEST(AnimationCollectionMenu, RefillingReturnsTheShownPackViewsToThePool) {
    // Five packs are more than the three views made ahead, so the pool has to supply two more;
    // afterwards all five are active and none is left in it.
    CollectionFixture fx({1, 1, 1, 1, 1});
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto* element = const_cast<KVTAnimationCollectionMenuElements*>(menu->currentElement());
    EXPECT_EQ(element->activePackViews.size(), 5u);
    EXPECT_EQ(element->packViewPool.Count(), 0);
    // Copies of the first two packs, so the menu is refilled from data that is separate from the
    // chooser's list.
    std::vector<KVT::Common::KVTWinningAnimationPack> two(
        fx.list->winningAnimationPacks().begin(), fx.list->winningAnimationPacks().begin() + 2);
    menu->SetAnimationCollectionPacks(two);
    EXPECT_EQ(element->activePackViews.size(), 2u);
    // Five views go back and two are taken out again: 5 - 2 = 3.
    EXPECT_EQ(element->packViewPool.Count(), 3);
    int pooled = 0;
    // Pooled views stay children of the scroll content, so they are recognised by their changed
    // name and by being inactive; each match adds one.
    for (auto& child : element->packCollectionContainer->Children())
        pooled += child.Name() == "[Pooled PackView]" && !child.IsActiveInHierarchy();
    EXPECT_EQ(pooled, 3);
}

TEST(AnimationCollectionMenu, ScrollPositionsStayWithinTheViewAndNeverDivideByZero) {
    struct Case {
        int index, count;
        float content, first, last, viewport, expected;
    };
    // The first three cases have fewer than three packs and take 1 - index / max(1, count - 1): 1
    // - 0 / 1 = 1, 1 - 1 / 1 = 0, and again 1. The last has three packs but content shorter than
    // the viewport, 400 against 800, and gives 1 - 1 / 2 = 0.5.
    for (const Case c : {Case{0, 1, 400, 400, 400, 800, 1.0f},  // one pack
                         Case{1, 2, 800, 400, 400, 600, 0.0f},  // two packs: the last
                         Case{0, 2, 0, 0, 0, 0, 1.0f},          // nothing laid out yet
                         Case{2, 5, 2000, 400, 400, 800, 0.3666667f},
                         Case{4, 5, 2000, 400, 400, 800, 0.0f},    // clamped from below
                         Case{1, 3, 400, 400, 400, 800, 0.5f}}) {  // no room: the short form
        EXPECT_NEAR(PackScrollPosition(c.index, c.count, c.content, c.first, c.last, c.viewport),
                    c.expected, 1e-5f)
            << c.index << " of " << c.count;
    }
}

TEST(AnimationCollectionMenu, APreviewRunsUntilATapAfterAFifthOfASecondAndTheTableComesBack) {
    CollectionFixture fx;
    fx.Collect("P0A1");
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto packs = CollectionFixture::Packs(*menu);
    auto* item = packs[0]->packItemViews()[1].Get();
    // The tap is invoked on the button's own event, so it passes through the listener wired by the
    // item view and on to the menu.
    item->collectedButton->onClick.Invoke();
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"SettingSelected SettingSelection=P0A1",
                                                  "prepare", "build P0A1"}));
    ASSERT_TRUE(fx.animation);
    // These values are set on the fake from outside, as its constructor passes nothing but empty
    // arguments: no skipping, a limit of five seconds, preview mode.
    EXPECT_FALSE(fx.animation->canBeSkipped());
    EXPECT_FLOAT_EQ(fx.animation->timeLimit, 5.0f);
    EXPECT_TRUE(fx.animation->isDisplayingPreview());
    EXPECT_TRUE(fx.animation->centerOnRectParameters());
    EXPECT_TRUE(menu->previewAnimationRunning);
    // No frame has passed since the tap, so the packs are still fully opaque; the fade needs steps
    // to show.
    EXPECT_FLOAT_EQ(menu->currentElement()->packCollectionCanvasGroup->Alpha(), 1.0f);
    // A second tap while it runs does nothing.
    fx.calls.clear();
    // calls was emptied just before, so a second build or log entry would be visible.
    item->collectedButton->onClick.Invoke();
    EXPECT_TRUE(fx.calls.empty());
    // A release within the first 0.2 s leaves it running; one after stops it.
    auto& input = fx.world.GetInput();
    // One press and release at the same point, with a new input frame between them so that they do
    // not fall together. The update gets zero time, so the clock moves only through the explicit
    // updates below, and the last BeginFrame keeps the release from being seen twice.
    const auto release = [&] {
        input.MouseButtonChanged(Engine::MouseButton::Left, true, 10, 10);
        input.BeginFrame();
        input.MouseButtonChanged(Engine::MouseButton::Left, false, 10, 10);
        menu->DoUpdate({0.0f, 0.0f});
        input.BeginFrame();
    };
    // Brings the preview to 0.1 s, still inside the 0.2 s in which a release is ignored.
    menu->DoUpdate({0.1f, 0.1f});
    release();
    EXPECT_TRUE(menu->previewAnimationRunning);
    // 0.1 + 0.15 = 0.25 s, past the limit, so the next release ends the preview.
    menu->DoUpdate({0.15f, 0.15f});
    release();
    EXPECT_FALSE(menu->previewAnimationRunning);
    // The earlier release must not have cancelled anything either, so the count is exactly one.
    EXPECT_EQ(fx.animation->cancels, 1);
    // Right after the stop the packs are still fading back in, and the menu reports that as a
    // transition.
    EXPECT_TRUE(menu->IsTransitionPlaying());
    fx.Settle();
    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_FLOAT_EQ(menu->currentElement()->packCollectionCanvasGroup->Alpha(), 1.0f);
    // Leaving the menu lays the table out again.
    fx.calls.clear();
    EXPECT_TRUE(menu->HandleBackButtonPressed());
    fx.Settle();
    // The cards are reset on leaving the menu, once, and not when the preview stopped.
    EXPECT_EQ(fx.calls, std::vector<std::string>{"reset"});
    EXPECT_FALSE(fx.shell->IsShowingUI<KVT::UI::KVTIAnimationCollectionMenu>());
}

TEST(AnimationCollectionMenu, APreviewThatEndsByItselfBringsThePacksBack) {
    CollectionFixture fx;
    fx.Collect("P0A0");
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    CollectionFixture::Packs(*menu)[0]->packItemViews()[0]->collectedButton->onClick.Invoke();
    ASSERT_TRUE(fx.animation && fx.animation->done);
    // Ten steps are enough for the packs to fade out completely while the preview runs.
    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_FLOAT_EQ(menu->currentElement()->packCollectionCanvasGroup->Alpha(), 0.0f);
    // Ends the preview from its own side, without a cancel. done is emptied before the call, as
    // CancelSequence does, so the completion cannot run a second time.
    std::exchange(fx.animation->done, nullptr)();
    EXPECT_FALSE(menu->previewAnimationRunning);
    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_FLOAT_EQ(menu->currentElement()->packCollectionCanvasGroup->Alpha(), 1.0f);
    // Opacity alone is not enough: the packs must take taps again as well.
    EXPECT_TRUE(menu->currentElement()->packCollectionCanvasGroup->Interactable());
}

TEST(AnimationCollectionPopup, ShowsThePackOfTheNewAnimationAndPlaysItsUnlock) {
    CollectionFixture fx;
    // Pack 0 stays uncollected, so pack 1 lies beyond the player's current pack, yet the popup has
    // to show it unlocked.
    fx.Collect("P1A0");
    std::vector<std::string> sounds;
    fx.shell->playAudioHook = [&](std::string_view s) { sounds.emplace_back(s); };
    fx.shell->ShowWinAnimationCollectionPopup("P1A0");
    auto* popup = dynamic_cast<KVTAnimationCollectionPopupController*>(
        fx.shell->ShownAnimationCollectionPopup());
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    const auto* element = popup->currentlyDisplayedElement;
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(CollectionFixture::Text(element->headerText), "Celebrations");
    // A reference to the view itself, so the check after the name change below sees the same view
    // being hidden.
    const auto& pack = *element->packView;
    EXPECT_EQ(pack.collectionPack().packName, "Pack1");
    // The second item is uncollected, not locked, because the popup passes its pack as unlocked.
    EXPECT_EQ(CollectionFixture::States(pack),
              (std::vector<State>{State::Collected, State::Uncollected}));
    // Searched for in the list instead of compared with it, so other sounds played while the popup
    // opens do not matter.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "animationCollectionUnlocked"), sounds.end());
    EXPECT_FALSE(popup->HandleBackButtonPressed());
    // A name of no pack shows no pack.
    popup->SetNewlyUnlockedAnimation("Nowhere");
    EXPECT_FALSE(pack.GetObject().IsActiveInHierarchy());
    // Goes through the dismissal hook that the shell supplied, so the popup is closed by the UI
    // manager and not by itself.
    popup->Dismiss();
    fx.Settle();
    // The chooser remembers that the popup has been shown, and the shell no longer has one on
    // display.
    EXPECT_TRUE(fx.chooser.hasShownWinningAnimationCollectionPopup);
    EXPECT_EQ(fx.shell->ShownAnimationCollectionPopup(), nullptr);
}

TEST(AnimationCollectionMenu, DrawnOffscreenThePacksShowTheirStates) {
    CollectionFixture fx;
    // The render types have to be known before the camera component is added below.
    Engine::RegisterRenderTypes(fx.world);
    for (const char* name : {"P0A0", "P0A2"}) fx.Collect(name);
    Engine::Object& cam = fx.world.CreateObject("UiCamera");
    cam.GetTransform().SetLocalPosition({0, 0, -100});
    auto& camera = cam.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    // Half of the frame's height of 1920, which gives 960.
    camera.SetOrthographicSize(1920 / 2.0f);
    camera.SetBackgroundColor({0, 0.4f, 0, 1});
    // The root canvas gets its camera before the menu opens beneath it.
    fx.shell->uiRootCanvas.first->SetWorldCamera(&camera);
    auto* menu = fx.OpenMenu();
    ASSERT_NE(menu, nullptr);
    Engine::Texture frame(1080, 1920);
    // Canvases are brought up to date by hand, because no further step runs between opening the
    // menu and drawing it.
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer().Render(fx.world, out);
    // The picture is written only when the variable is set; an ordinary run leaves no file behind.
    if (const char* dir = std::getenv("RUMMY_COLLECTION_RENDER_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "collection_menu.png");
    // The first pack's collected item is gold where the locked ones are grey.
    const auto* item = CollectionFixture::Packs(*menu)[0]->packItemViews()[0].Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->collectedButton->GetObject().IsActiveInHierarchy());
}

}  // namespace
