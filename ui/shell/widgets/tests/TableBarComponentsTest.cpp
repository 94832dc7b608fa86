// The bars around the table and the card-game widgets as scene components
// built from their templates under assets/shell/widgets: each template
// builds and holds its parts, and each component does what its screen needs
// on the engine's scene (texts and fills on every layout, slides, taps,
// timers, the bubble's tweens).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/text/KVTNativeTextHandler.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"
#include "ui/shell/widgets/cardgame/TBXMultiPathFill.h"
#include "ui/shell/widgets/cardgame/TBXOverrideCanvasScaler.h"
#include "ui/shell/widgets/cardgame/TBXPlayfieldWidgetPositioner.h"
#include "ui/shell/widgets/cardgame/TBXScalableRectMask2D.h"
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelController.h"
#include "ui/shell/widgets/replay/KVTReplayController.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarFTUEController.h"

namespace ShellWidgetsTest {
namespace {

using Engine::UI::RectTransform;

// Offers two ways to build a template: Make goes through the UI manager and returns a typed
// controller, while Build instantiates the bare template under the canvas and returns its root
// object. The default size is a phone in portrait; tests of landscape behaviour pass their own
// size.
struct BarsFixture : ShellFixture {
    explicit BarsFixture(int width = 1080, int height = 1920) : ShellFixture(width, height) {
        Engine::RegisterRenderTypes(world);  // the bars' particle bursts
    }

    // Returns null when the template does not load or no T comes out of it. The result is switched
    // on, so it takes part in the steps that follow; its element is then reached through
    // currentlyDisplayedElement.
    template <typename T>
    T* Make(const std::string& path) {
        auto tpl = world.GetResources().Load<Engine::ObjectTemplate>(path);
        if (!tpl) return nullptr;
        T* c = InstantiateMultiLayoutUI<T>(*ui, *tpl, canvasObject);
        if (c) c->GetObject().SetActive(true);
        return c;
    }
    // For templates that have no controller, or whose parts are checked by name. Unlike Make it
    // leaves the active state as the template has it.
    Engine::Object* Build(const std::string& path) {
        auto tpl = world.GetResources().Load<Engine::ObjectTemplate>(path);
        return tpl ? world.Instantiate(*tpl, canvasObject) : nullptr;
    }
};

// Searches depth first and includes the root itself. Where a name occurs twice, as with parts that
// both player bars have, the first in child order is returned.
Engine::Object* FindDeep(Engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (Engine::Object& child : root.Children())
        if (Engine::Object* found = FindDeep(child, name)) return found;
    return nullptr;
}

// A template path with the object names that must be found somewhere below its root, at whatever
// depth.
struct Template {
    const char* path;
    std::vector<std::string> parts;
};

TEST(TableBarComponents, EveryTemplateBuildsWithItsParts) {
    const std::vector<Template> all = {
        {"shell/widgets/KVTDealNumberLabelElement", {"toggleContainer", "dealNumberLabel"}},
        {"shell/widgets/KVTReplayControlsElement",
         {"stopButton", "pauseButton", "playButton", "doubleSpeedButton", "tripleSpeedButton"}},
        {"shell/widgets/KVTMultiplayerBarElement",
         {"barContainer", "heightReference", "leftPlayerBar", "rightPlayerBar",
          "centerParticleAnim", "leftPlayerBarName", "leftPlayerBarNamePicture",
          "leftPlayerBarScore", "leftPlayerBarFill", "leftPlayerBarAvatar",
          "leftPlayerBarParticles"}},
        {"shell/widgets/KVTToolbarFTUEOverlayElement",
         {"darkeningArea", "instructionText", "targetTouchArea"}},
        {"shell/widgets/KVTTimedEventToolbarElement",
         {"buttonPositionLeft", "buttonPositionRight", "buttonContainer", "playfieldButton",
          "buttonMessageMask", "buttonMessageContainer", "buttonMessageLabel", "bubbleButton"}},
        {"shell/widgets/TBXCurtainTransition", {"curtain"}},
        {"shell/widgets/TBXMultiPathFill", {"fillPath1", "fillPath2", "fillPath3", "handle"}},
    };
    // One world takes all the templates in turn. Each search starts from the object just built, so
    // a part of an earlier template cannot satisfy a later one.
    BarsFixture fx;
    for (const Template& t : all) {
        Engine::Object* o = fx.Build(t.path);
        // Stops at the first template that does not build, since the part search needs its root; a
        // missing part is only recorded, so one run lists all of them.
        ASSERT_NE(o, nullptr) << t.path;
        for (const std::string& part : t.parts)
            EXPECT_NE(FindDeep(*o, part), nullptr) << t.path << ": " << part;
    }
    // The controllers build their elements.
    EXPECT_NE(fx.Make<KVTDealNumberLabelController>("shell/widgets/KVTDealNumberLabel")
                  ->currentlyDisplayedElement,
              nullptr);
    // A controller's own template holds no element that is checked here by name; what counts is
    // that instantiating it through the UI manager leaves an element on display.
    EXPECT_NE(
        fx.Make<KVTReplayController>("shell/widgets/KVTReplayControls")->currentlyDisplayedElement,
        nullptr);
    EXPECT_NE(fx.Make<KVTMultiplayerBarController>("shell/widgets/KVTMultiplayerBar")
                  ->currentlyDisplayedElement,
              nullptr);
    EXPECT_NE(fx.Make<KVTTimedEventToolbarController>("shell/widgets/KVTTimedEventToolbar")
                  ->currentlyDisplayedElement,
              nullptr);
}

// --- deal-number label -------------------------------------------------------

TEST(DealNumberLabel, TextVisibilityAndCornerInset) {
    BarsFixture fx;  // a phone in portrait
    auto* label = fx.Make<KVTDealNumberLabelController>("shell/widgets/KVTDealNumberLabel");
    ASSERT_NE(label, nullptr);
    KVTDealNumberLabelElement* e = label->currentlyDisplayedElement;
    label->SetDealNumberText("Deal #42");
    EXPECT_EQ(e->label->GetText(), "Deal #42");
    // The element serves any orientation: it ends with the landscape value.
    label->SetToggleVisibility(false, true, false);
    // The first two arguments are the portrait and landscape values. With false and true the strip
    // shows although this phone is in portrait, and the swapped call below hides it.
    EXPECT_TRUE(e->toggleContainer->isShowing);
    label->SetToggleVisibility(true, false, false);
    EXPECT_FALSE(e->toggleContainer->isShowing);
    // Hiding the text keeps the strip's container as it was.
    label->SetLabelVisibility(false);
    EXPECT_FALSE(e->label->IsEnabled());
    EXPECT_FALSE(e->toggleContainer->isShowing);
    // A phone in portrait moves the text clear of rounded corners.
    EXPECT_FLOAT_EQ(RectTransform::Of(e->label->GetObject())->OffsetMin().x, 100.0f);
    // The height stays positive although both the text and the strip are hidden by now, so layout
    // that depends on it does not collapse.
    EXPECT_GT(label->GetLabelHeight(), 0.0f);
}

// The inset in landscape depends on the aspect ratio: 1920 by 1080 is about 1.78 and gets none,
// while 2340 by 1080 is about 2.17 and gets 100 units.
TEST(DealNumberLabel, WideLandscapePhoneMovesTheTextAndSpansTheHeight) {
    struct Case {
        int width, height;
        float expectedLeft;
    };
    for (const Case c : {Case{1920, 1080, 0.0f}, Case{2340, 1080, 100.0f}}) {
        // Each case needs its own fixture because the screen size is set when the world is built.
        BarsFixture fx(c.width, c.height);
        auto* label = fx.Make<KVTDealNumberLabelController>("shell/widgets/KVTDealNumberLabel");
        ASSERT_NE(label, nullptr);
        const auto* rect = RectTransform::Of(label->currentlyDisplayedElement->label->GetObject());
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, c.expectedLeft) << c.width;
        const auto* own = RectTransform::Of(label->GetObject());
        // Offsets are measured from the anchors, so zero at the bottom and at the top leaves no
        // gap at either end.
        EXPECT_FLOAT_EQ(own->OffsetMin().y, 0.0f);
        EXPECT_FLOAT_EQ(own->OffsetMax().y, 0.0f);
    }
}

// --- replay controls ---------------------------------------------------------

TEST(ReplayControls, OneSelectionAndEachActionOncePerTurnOn) {
    BarsFixture fx;
    auto* replay = fx.Make<KVTReplayController>("shell/widgets/KVTReplayControls");
    ASSERT_NE(replay, nullptr);
    KVTReplayElements* e = replay->currentlyDisplayedElement;
    // Play is selected before anyone chooses, so the first change below has a button to turn off.
    EXPECT_TRUE(e->playButton->IsOn());
    std::vector<std::string> ran;
    replay->SetButtonAction(KVTReplayButtonType::TripleSpeed, [&] { ran.push_back("triple"); });
    replay->SetButtonAction(KVTReplayButtonType::Stop, [&] { ran.push_back("stop-old"); });
    // A later action for the same button replaces the earlier one, so "stop-old" must never appear
    // in the list.
    replay->SetButtonAction(KVTReplayButtonType::Stop, [&] { ran.push_back("stop"); });
    // Turning a button on directly, as a tap would, runs its action and releases the button that
    // was on.
    e->tripleSpeedButton->SetIsOn(true);
    EXPECT_TRUE(e->tripleSpeedButton->IsOn());
    EXPECT_FALSE(e->playButton->IsOn());
    // Already on: it does not turn on anew, so nothing runs again.
    e->tripleSpeedButton->SetIsOn(true);
    e->stopButton->SetIsOn(true);
    // Comparing the whole list checks the order, the replaced action and the absence of a second
    // "triple" at once.
    EXPECT_EQ(ran, (std::vector<std::string>{"triple", "stop"}));
    // A replay speed of 2 maps to the double-speed button, and selecting it by type moves the
    // selection just as a direct change does.
    replay->SelectButton(KVTReplayElements::ReplaySpeedToButtonType(2));
    EXPECT_TRUE(e->doubleSpeedButton->IsOn());
}

// --- multiplayer score bar ---------------------------------------------------

struct FakeMultiplayer : KVT::Common::KVTIMultiplayerManager {
    void RequestMultiplayerMatch(const OnMatches&) override {}
    void ClearCachedMatches() override {}
    void ReportMultiplayerResults(const KVT::Common::KVTMultiplayerGhostMatch&) override {}
    bool AreMultiplayerPrerequisitesMet() const override { return false; }
    bool CanEasilyPlayMultiplayer() const override { return false; }
    bool ShouldShowNextInterstitialAd() const override { return false; }
    void HandleMultiplayerMatchDealt(bool) override {}
    // Reads the field below, so a test can turn the full animations off for its own bar.
    bool ShowAllAnimations() const override { return allAnimations; }
    bool allAnimations = true;
};

// Answers when told to, with one 10x10 picture per string.
struct LaterRenderer : KVT::Common::KVTINativeTextRendererLogic {
    // What a reply needs later: the id to send back, the number of strings to lay out and the
    // callback to run.
    struct Pending {
        std::uint64_t id;
        std::size_t count;
        OnRendered reply;
    };
    // Owned by the test. The renderer itself is moved into the bar's text handler, so this list is
    // how the test still reaches the requests.
    std::vector<Pending>* pending;
    explicit LaterRenderer(std::vector<Pending>* p) : pending(p) {}
    void RenderText(std::uint64_t requestId, const std::vector<std::string>& strings, float, float,
                    std::int32_t, const OnRendered& onRendered) override {
        // Only records the request. Until the test calls Answer, the bar is in the state of
        // waiting for its pictures.
        pending->push_back({requestId, strings.size(), onRendered});
    }
    // Static, because the request holds all that a reply needs and the test no longer has the
    // renderer at hand.
    static void Answer(const Pending& p) {
        KVT::Common::KVTNativeTextRendering r;
        r.requestId = p.id;
        r.width = 20;
        // Ten rows per string: for two names the picture is 20 by 20, which makes 400 pixels.
        r.height = 10 * static_cast<std::int32_t>(p.count);
        // All bits set, which is opaque white in ARGB.
        r.argbPixels.assign(static_cast<std::size_t>(r.width * r.height), -1);
        // Stacks the strings in one column, so the second name's region starts at y = 10. The four
        // lists must stay equally long, one entry per string.
        for (std::size_t i = 0; i < p.count; ++i) {
            r.x.push_back(0);
            r.y.push_back(static_cast<float>(10 * i));
            r.widths.push_back(20);
            r.heights.push_back(10);
        }
        p.reply(r);
    }
};

TEST(MultiplayerBar, ScoresFillsAndLeadHeights) {
    BarsFixture fx;
    // Lives as long as the test body, so it is there for each update of the bar.
    FakeMultiplayer multiplayer;
    auto* bar = fx.Make<KVTMultiplayerBarController>("shell/widgets/KVTMultiplayerBar");
    ASSERT_NE(bar, nullptr);
    KVTMultiplayerBarElements* e = bar->currentlyDisplayedElement;
    KVTMultiplayerPlayerBar* left = e->leftPlayerBar.Get();
    KVTMultiplayerPlayerBar* right = e->rightPlayerBar.Get();
    const Engine::Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    // The first update applies the fill even when animated (the target starts at -1).
    bar->UpdatePlayerScores(12345, 0.5f, blue, 0, 0.25f, red, false);
    // Scores are written with a thousands separator, and zero still shows as a digit.
    EXPECT_EQ(left->scoreLabel->GetText(), "12,345");
    EXPECT_EQ(right->scoreLabel->GetText(), "0");
    EXPECT_FLOAT_EQ(left->fill->FillAmount(), 0.5f);
    EXPECT_EQ(left->fillImage->GetColor(), blue);
    // A new value animates from where the fill stands over 0.3 s.
    bar->UpdatePlayerScores(12345, 1.0f, blue, 0, 0.25f, red, true);
    // A third of the way through the 0.3 s, so the fill must lie strictly between the old and the
    // new value.
    fx.Step(0.1f);
    EXPECT_GT(left->fill->FillAmount(), 0.5f);
    EXPECT_LT(left->fill->FillAmount(), 1.0f);
    // Brings the total to 0.7 s, well past the end, so the exact target is expected.
    fx.Steps(6, 0.1f);
    EXPECT_FLOAT_EQ(left->fill->FillAmount(), 1.0f);
    // The lead comes from the scores, 12345 against 0, not from the fills: the leader stands 30
    // units up and the other 30 down.
    EXPECT_FLOAT_EQ(left->GetTransform().LocalPosition().y, 30.0f);
    EXPECT_FLOAT_EQ(right->GetTransform().LocalPosition().y, -30.0f);
    // A tie at 50 brings both bars back to the middle, even though their fills still differ.
    bar->UpdatePlayerScores(50, 1.0f, blue, 50, 0.25f, red, true);
    fx.Steps(8, 0.1f);
    EXPECT_FLOAT_EQ(left->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(right->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_GT(bar->GetHeight(), 0.0f);
    EXPECT_FLOAT_EQ(bar->GetToolbarOffset(), 20.0f);
}

TEST(MultiplayerBar, DroppedSlideStillCompletesAndScreenChangesReapply) {
    BarsFixture fx;
    auto* bar = fx.Make<KVTMultiplayerBarController>("shell/widgets/KVTMultiplayerBar");
    ASSERT_NE(bar, nullptr);
    int first = 0, dropped = 0;
    bar->ToggleMultiplayerBar(false, [&] { ++first; });
    // The slide just started blocks another one until it ends.
    EXPECT_FALSE(bar->CanToggleMultiplayerBar());
    bar->ToggleMultiplayerBar(true, [&] { ++dropped; });
    // A call made during a slide is dropped, yet its callback runs at once, so a caller waiting on
    // it is not left hanging. The requested direction is ignored, which is why the bar still
    // counts as hidden below.
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(bar->isToolbarShowing());
    // Eight steps of 0.05 s make 0.4 s, enough for the first slide to finish and report once.
    fx.Steps(8, 0.05f);
    EXPECT_EQ(first, 1);
    auto* rect = RectTransform::Of(bar->currentlyDisplayedElement->GetObject());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -300.0f);
    // Moves the element away by hand, so that the next check can pass only if the screen change
    // puts the hidden position back from the bar's own state.
    rect->SetAnchoredPosition({0, 0});
    bar->HandleScreenSizeChanged(fx.ui->currentLayout());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -300.0f);
}

TEST(MultiplayerBar, NamePicturesComeLateAndANewPairReplacesTheAtlas) {
    BarsFixture fx;
    std::vector<LaterRenderer::Pending> pending;
    auto* bar = fx.Make<KVTMultiplayerBarController>("shell/widgets/KVTMultiplayerBar");
    ASSERT_NE(bar, nullptr);
    // The bar takes ownership of the handler, and the handler of the renderer. This has to happen
    // before the names are set, or the request would not reach the list.
    bar->SetTextHandler(std::make_unique<KVT::Common::KVTNativeTextHandler>(
        std::make_unique<LaterRenderer>(&pending)));
    KVTMultiplayerPlayerBar* left = bar->currentlyDisplayedElement->leftPlayerBar.Get();
    bar->UpdatePlayerNameLabels("Ann", "Bob");
    // The plain text label serves until the rendered picture arrives, so a name is readable from
    // the start.
    EXPECT_TRUE(left->nameLabelEditor->GetObject().IsActiveSelf());
    bar->UpdatePlayerNames("Ann", "Bob");
    // One request carries both names, so both pictures end up in a single atlas.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(bar->nameAtlas(), nullptr);
    LaterRenderer::Answer(pending[0]);
    ASSERT_NE(bar->nameAtlas(), nullptr);
    const Engine::Texture* firstTexture = bar->nameAtlas()->atlasTexture.get();
    // The reply swaps the two labels: the picture shows and the plain text is switched off, so the
    // name is not drawn twice.
    EXPECT_TRUE(left->nameLabelTexture->GetObject().IsActiveSelf());
    EXPECT_FALSE(left->nameLabelEditor->GetObject().IsActiveSelf());
    // The same pair needs no new rendering.
    bar->UpdatePlayerNames("Ann", "Bob");
    EXPECT_EQ(pending.size(), 1u);
    // A new pair disposes the old atlas at once.
    bar->UpdatePlayerNames("Ann", "Cy");
    EXPECT_EQ(pending.size(), 2u);
    // Between the new request and its reply there is no atlas, so the old pair's pictures cannot
    // be shown for the new players.
    EXPECT_EQ(bar->nameAtlas(), nullptr);
    LaterRenderer::Answer(pending[1]);
    ASSERT_NE(bar->nameAtlas(), nullptr);
    EXPECT_NE(bar->nameAtlas()->atlasTexture.get(), firstTexture);
    // The label must point at the new atlas as well; holding on to the previous texture would show
    // the old name.
    EXPECT_EQ(left->nameLabelTexture->GetTexture().get(), bar->nameAtlas()->atlasTexture.get());
    bar->CleanupBar();
    EXPECT_EQ(bar->nameAtlas(), nullptr);
}

// --- toolbar first-time overlay ---------------------------------------------

TEST(ToolbarFTUEOverlay, TwoTapsHideAndShowTheToolbarThenClose) {
    BarsFixture fx;
    std::vector<bool> toolbarShown;
    // Stands in for the host's toolbar slide: it notes the requested state and reports completion
    // at once, so the overlay never waits for an animation. The callback may be empty, hence the
    // test before the call.
    fx.widgetsHost.setToolbarShowing = [&](bool show, std::function<void()> done) {
        toolbarShown.push_back(show);
        if (done) done();
    };
    auto* overlay = fx.Make<KVTToolbarFTUEController>("shell/widgets/KVTToolbarFTUEOverlay");
    ASSERT_NE(overlay, nullptr);
    // A handle turns false once its object is destroyed, which a plain pointer could not tell. The
    // last check relies on it, as overlay itself must not be used after closing.
    Engine::Handle<Engine::Object> object = &overlay->GetObject();
    fx.ui->ShowView(overlay);
    fx.Steps(10);
    KVTToolbarFTUEElements* e = overlay->currentlyDisplayedElement;
    EXPECT_EQ(e->instructionText->GetText(), "Tap here to slide the toolbar away.");
    int advanced = 0;
    overlay->SetFTUEAdvancedCallback([&] { ++advanced; });
    // The overlay claims the back button but does not advance, so the tutorial cannot be skipped
    // that way.
    EXPECT_TRUE(overlay->HandleBackButtonPressed());
    EXPECT_EQ(overlay->currentStep(), KVTToolbarFTUEController::TutorialSteps::Stage1);
    e->targetTouchArea->onClick.Invoke();
    EXPECT_EQ(overlay->currentStep(), KVTToolbarFTUEController::TutorialSteps::Stage2);
    EXPECT_EQ(e->instructionText->GetText(), "Tap again to bring the toolbar back.");
    e->targetTouchArea->onClick.Invoke();
    EXPECT_EQ(advanced, 2);
    // Three entries for two taps: the overlay first makes sure the toolbar is up, the first tap
    // hides it and the second brings it back.
    EXPECT_EQ(toolbarShown, (std::vector<bool>{true, false, true}));
    // Closing takes some steps; by the end of them the overlay's object is gone from the world.
    fx.Steps(20);
    EXPECT_FALSE(object);
}

// --- timed-event toolbar -----------------------------------------------------

struct FakeTimedEvents : KVT::Common::KVTITimedEventLibraryManager {
    bool ShowAfterGamePrompts() override { return false; }
    bool ShowStartupPrompts() override { return false; }
    bool HasActiveEvent() const override { return false; }
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override { return false; }
    bool ShowPromptForDeal() override { return false; }
    void UpdateActiveEventStatusIfNeeded() override {}
    void OnGameWon() override {}
    // Counts the taps that reach the event, so a test can tell a forwarded tap from one that only
    // closed the bubble.
    void HandleToolbarButtonClicked() override { ++clicks; }
    std::string GetToolbarMessageText() override { return text; }
    bool ShouldShowToolbar() const override { return false; }
    void ConfigureResultsScreen(const KVT::Common::KVTGameWonResult*,
                                KVT::Common::KVTResultsView&) override {}
    void PopulatePlayerData(KVT::Common::KVTPlayerData&) const override {}
    int clicks = 0;
    // The bubble's message; a test empties it to get a toolbar with no bubble.
    std::string text = "Race on!";
};

TEST(TimedEventToolbar, ButtonSideFollowsTheHandAndTheBubbleOpensOnce) {
    for (bool rightHand : {true, false}) {
        BarsFixture fx;
        FakeTimedEvents events;
        // Set before the toolbar is built and initialised, so the side is already known when the
        // button is placed.
        fx.widgetsHost.isRightHandMode = [rightHand] { return rightHand; };
        auto* bar = fx.Make<KVTTimedEventToolbarController>("shell/widgets/KVTTimedEventToolbar");
        ASSERT_NE(bar, nullptr);
        bar->Init();
        KVTTimedEventToolbarElements* e = bar->currentlyDisplayedElement;
        // The button goes to the side opposite the playing hand: on the left for a right-handed
        // player.
        EXPECT_EQ(e->currentButtonParent.Get(),
                  rightHand ? e->buttonPositionLeft.Get() : e->buttonPositionRight.Get());
        // The side is changed by moving the button's container under the chosen position object,
        // not by shifting coordinates.
        EXPECT_EQ(e->timedEventPlayfieldButtonContainer->GetObject().Parent(),
                  &e->currentButtonParent->GetObject());
        // Called by hand with a step of 0.05 s; this first update shows the toolbar and fills in
        // the message.
        bar->DoUpdate({0.05f, 0.05f});
        EXPECT_TRUE(bar->shown);
        EXPECT_EQ(e->buttonMessageText->GetText(), "Race on!");
        // The mask grows away from the button: pivot 0 keeps its left edge fixed for a button on
        // the left, pivot 1 its right edge for one on the right.
        EXPECT_EQ(e->messageMaskContainer->Pivot().x, rightHand ? 0.0f : 1.0f);
        fx.Steps(20, 0.05f);  // 1 s: open
        const float open = e->messageMaskContainer->SizeDelta().x;
        // Fully open means that the mask is as wide as the message container, so none of the text
        // is cut off.
        EXPECT_FLOAT_EQ(open, e->buttonMessageContainer->Size().x);
        // A tap forwards to the event and closes the bubble at once.
        e->messageButton->onClick.Invoke();
        EXPECT_EQ(events.clicks, 1);
        // Checked without a step in between, so the bubble must close within the tap and not
        // through an animation.
        EXPECT_FLOAT_EQ(e->messageMaskContainer->SizeDelta().x, 0.0f);
        EXPECT_FALSE(e->animating);
    }
}

TEST(TimedEventToolbar, NoTextNoBubbleAndSlidesOnlyInPortrait) {
    BarsFixture fx;
    FakeTimedEvents events;
    // Must be empty before the first update, which is when the text is asked for.
    events.text.clear();
    auto* bar = fx.Make<KVTTimedEventToolbarController>("shell/widgets/KVTTimedEventToolbar");
    ASSERT_NE(bar, nullptr);
    bar->Init();
    bar->DoUpdate({0.05f, 0.05f});
    // The toolbar counts as shown even without a message; only the bubble's animation is left out.
    EXPECT_TRUE(bar->shown);
    EXPECT_FALSE(bar->currentlyDisplayedElement->animating);
    bar->toggleTravelDistance = 200.0f;
    int done = 0;
    bar->TogglePlayfieldToolbar(false, [&] { ++done; });
    bar->TogglePlayfieldToolbar(true, [&] { ++done; });  // dropped, still completes
    // The one completion so far belongs to the second, dropped call. The first adds its own when
    // the slide ends, giving 2 after 0.4 s.
    EXPECT_EQ(done, 1);
    fx.Steps(8, 0.05f);
    EXPECT_EQ(done, 2);
    auto* rect = RectTransform::Of(bar->currentlyDisplayedElement->GetObject());
    // Hiding moves the element down by the whole travel distance, and the dropped request to show
    // it has left no trace.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -200.0f);
    // Turning interaction off deactivates the button's object, so it disappears as well as
    // ignoring taps.
    bar->SetButtonsInteraction(false);
    EXPECT_FALSE(
        bar->currentlyDisplayedElement->timedEventPlayfieldButton->GetObject().IsActiveSelf());

    // A second world with a landscape screen, independent of the portrait one above.
    BarsFixture wide(1920, 1080);
    auto* landscape =
        wide.Make<KVTTimedEventToolbarController>("shell/widgets/KVTTimedEventToolbar");
    ASSERT_NE(landscape, nullptr);
    landscape->toggleTravelDistance = 200.0f;
    int landscapeDone = 0;
    landscape->TogglePlayfieldToolbar(false, [&] { ++landscapeDone; });
    // In landscape the callback runs inside the call and the element stays at 0, so callers can
    // use the same code in both orientations. Another toggle is possible straight away, since no
    // slide is running.
    EXPECT_EQ(landscapeDone, 1);
    EXPECT_TRUE(landscape->CanTogglePlayfieldBar());
    EXPECT_FLOAT_EQ(
        RectTransform::Of(landscape->currentlyDisplayedElement->GetObject())->AnchoredPosition().y,
        0.0f);
}

// --- card-game widgets -------------------------------------------------------

TEST(CurtainTransition, CoversCallsBackAndTimesOut) {
    BarsFixture fx;
    Engine::Object* root = fx.Build("shell/widgets/TBXCurtainTransition");
    ASSERT_NE(root, nullptr);
    // Added after the curtain's root, so the root is no longer the last child and the order check
    // below shows that closing moves it there.
    Engine::Object& other = fx.world.CreateObject("Other", *fx.canvasObject);
    (void)other;
    auto* curtain = root->FindChild("curtain")->Find<TBX::UI::TBXCurtainTransitionView>();
    ASSERT_NE(curtain, nullptr);
    std::vector<bool> closed;
    curtain->CloseCurtain([&](bool interrupted) { closed.push_back(interrupted); });
    // The callback has already run once when the call returns, with false for not interrupted.
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_TRUE(curtain->GetObject().IsActiveSelf());
    const auto children = fx.canvasObject->Children();
    // Later siblings draw on top, so the curtain must be last to cover the rest of the canvas.
    EXPECT_EQ(&children[children.size() - 1], root);
    EXPECT_EQ(curtain->transitionHoldSeconds(), 0.0f);
    fx.Steps(40, 0.1f);  // 4 s: still closed
    EXPECT_TRUE(curtain->GetObject().IsActiveSelf());
    // With the 4 s before, this makes 5.5 s. Without the timer, a curtain that nobody opens would
    // cover the screen for good.
    fx.Steps(15, 0.1f);  // past 5 s: the safety timer hides it
    EXPECT_FALSE(curtain->GetObject().IsActiveSelf());
    int opened = 0;
    // Opening a curtain that is already hidden still answers at once, leaves it hidden and starts
    // no new timer.
    curtain->OpenCurtain([&](bool) { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(curtain->GetObject().IsActiveSelf());
    EXPECT_FALSE(curtain->IsSafetyTimerRunning());
}

TEST(MultiPathFill, FillsThePathsInTurnAndTheHandleRides) {
    BarsFixture fx;
    Engine::Object* root = fx.Build("shell/widgets/TBXMultiPathFill");
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    auto* meter = root->Find<TBX::UI::TBXMultiPathFill>();
    ASSERT_NE(meter, nullptr);
    // Without weights the three paths share the range equally, so 0.5 means one and a half paths:
    // 1, 0.5 and 0.
    meter->weightedPaths.clear();
    meter->SetFillValue(0.5f);
    EXPECT_FLOAT_EQ(meter->fillPaths[0]->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(meter->fillPaths[1]->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(meter->fillPaths[2]->FillAmount(), 0.0f);
    EXPECT_EQ(meter->highestFilledPath(), meter->fillPaths[1].Get());
    meter->SetFillValue(0.0f);
    // At zero no path is filled, and the meter keeps the last highest path instead of going back
    // to the first or to none.
    EXPECT_EQ(meter->highestFilledPath(), meter->fillPaths[1].Get());
    meter->SetAlphaVisibility(0.25f);
    EXPECT_FLOAT_EQ(meter->GetAlphaVisibility(), 0.25f);
    // A horizontal path: the handle travels between the half-height insets.
    meter->SetFillValue(1.0f / 6.0f);
    // The layout must be current before the handle is placed, as the expected position is worked
    // out from the path's corners. One sixth of the range is half of the first of three paths.
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    meter->PlaceHandle();
    auto* path = RectTransform::Of(meter->fillPaths[0]->GetObject());
    const auto c = path->GetWorldCorners();
    // Corner 0 is the bottom left, 1 the top left and 3 the bottom right.
    const float width = c[3].x - c[0].x, height = c[1].y - c[0].y;
    const float x = path->GetObject().GetTransform().Position().x;
    // For a path 300 wide and 20 high the handle travels from 10 to 290, so halfway it stands at
    // 10 + 140 = 150 from the path's start.
    EXPECT_NEAR(meter->handleRectTransform->GetObject().GetTransform().Position().x,
                x + height / 2 + (width - height) * 0.5f, 0.01f);
}

TEST(CardGameWidgets, ScaleOverrideMaskPaddingAndCornerAnchor) {
    BarsFixture fx(1920, 1080);
    Engine::Object& holder = fx.world.CreateObject("Scaled", *fx.canvasObject);
    holder.Add<RectTransform>();
    auto& scaler = holder.Add<TBX::UI::TBXOverrideCanvasScaler>();
    scaler.targetMatchWidthOrHeight = 0.0f;  // height in landscape
    fx.Step();
    const auto c = RectTransform::Of(*fx.canvasObject)->GetWorldCorners();
    // With the match on height, the scale is the canvas height in world units over the reference
    // height of 2048.
    const float expected = (c[1].y - c[0].y) / 2048.0f;
    EXPECT_NEAR(scaler.GetScaleForScreen(), expected, 1e-4f);

    Engine::Object& masked = fx.world.CreateObject("Mask", *fx.canvasObject);
    masked.Add<RectTransform>();
    auto& mask = masked.Add<TBX::UI::TBXScalableRectMask2D>();
    mask.scalablePadding = {10, 20, 30, 40};
    // The padding follows this object's scale, not that of the mask's own object.
    mask.referenceScalingTransform = &holder;
    holder.GetTransform().SetLocalScale({2, 0.5f, 1});
    fx.Step();
    // The horizontal entries double and the vertical ones halve: 10 and 30 become 20 and 60, 20
    // and 40 become 10 and 20.
    EXPECT_EQ(mask.Padding(), (Engine::Vector4{20, 10, 60, 20}));

    Engine::Object& widget = fx.world.CreateObject("Widget", *fx.canvasObject);
    auto& widgetRect = widget.Add<RectTransform>();
    auto& positioner = widget.Add<TBX::UI::TBXPlayfieldWidgetPositioner>();
    TBX::UI::TBXPlayfieldWidgetPositionerParameters p;
    // For the lower right corner, x is counted back from the right edge of the inner area and y up
    // from its bottom.
    p._widgetCorner = TBX::UI::TBXPlayfieldWidgetPositionerParameters::Corner::LowerRight;
    p._widgetAnchorX.entries = {{1.0f, 0.5f}};
    p._widgetAnchorY.entries = {{1.0f, 1.0f}};
    p._widgetScale.entries = {{1.0f, 0.8f}};
    positioner.PositionWithParameters(p, {0, 0, 200, 100}, {20, 10, 160, 80}, {0, 0, 10, 20});
    // The inner area ends at 20 + 160 = 180; 10 less is 170, which is 0.85 of the full width of
    // 200.
    EXPECT_FLOAT_EQ(widgetRect.AnchorMin().x, (180.0f - 10.0f) / 200.0f);
    // The area starts at 10, and 20 more gives 30, which is 0.3 of the full height of 100.
    EXPECT_FLOAT_EQ(widgetRect.AnchorMin().y, (10.0f + 20.0f) / 100.0f);
    // Equal anchors pin the widget to a point, so it keeps its size instead of stretching with the
    // parent.
    EXPECT_EQ(widgetRect.AnchorMin(), widgetRect.AnchorMax());
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalScale().x, 0.8f);
}

}  // namespace
}  // namespace ShellWidgetsTest
