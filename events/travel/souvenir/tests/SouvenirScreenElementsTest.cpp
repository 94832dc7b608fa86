// The souvenir map screen's elements on the shipped templates: the
// scrapbook made for a badge status in every layout, the souvenir flying in
// from its node, the slide-in with its sparkle, a layout change ending it
// all in its end state, the event-completed banner (once, with its
// confetti), the close into the rewards button through the genie effect
// (the layout off screen closes at once, uncalled), the airplane's view of
// its model, the reward collection's entry, and the footer buttons' drawn
// icons on a phone held either way. Frames are written as PNG files into SOUVENIR_SHOTS
// when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/tests/EventsMapFixture.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "events/travel/souvenir/KVTTravelSouvenirRewardCollectionReward.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirAirplaneView.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/controls/tests/DrawnIconCheck.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using Controller = UI::KVTTravelSouvenirEventsHubSagaMapScreenController;
// Each use appends a template name straight to this prefix, so the trailing slash has to stay.
constexpr const char* kScreens = "travel/souvenir/screens/";

// The layout on a definition of the test's own and recording the end of
// the badge-earned flow, under the shipped layouts' component name.
class TestSouvenirLayout : public KVTTravelSouvenirEventsHubSagaMapScreenElements {
public:
    // The subclass adds no fields of its own. It passes its table on to the shipped class seen as
    // a base, so the same fields are described whichever of the two classes the registry makes.
    static void DescribeFields(Engine::FieldTable<TestSouvenirLayout>& t) {
        auto base = t.template As<KVTTravelSouvenirEventsHubSagaMapScreenElements>();
        KVTTravelSouvenirEventsHubSagaMapScreenElements::DescribeFields(base);
    }
    // Static because the world makes the layouts from templates and the test has no constructor
    // call through which to hand them anything. It points at the fixture's own definition, so it
    // is valid only while a fixture lives.
    static inline const KVTTravelSouvenirEventDefinition* definition = nullptr;
    // One counter for all layouts together. A layout change may add more than one to it, which is
    // why the test that reads it asks for at least one.
    static inline int badgeFlowsEnded = 0;

protected:
    // Returns null once the fixture has let go of its definition.
    const KVTTravelSouvenirEventDefinition* ActiveEventDefinition() const override {
        return definition;
    }
    void OnBadgeEarnedAnimationCompleted() override { ++badgeFlowsEnded; }
};

// The name comes without an extension. The folder is not created here, so it has to exist before
// the run.
void Save(const Engine::Texture& t, const std::string& name) {
    if (const char* dir = std::getenv("SOUVENIR_SHOTS"))
        t.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

class SouvenirScreenElementsTest : public ::testing::Test,
                                   public ControlsTest::ControlsFixture,
                                   public Events::Testing::EventsMapRig {
protected:
    // The order matters: types are registered before the screen template is instantiated, and the
    // definition is filled before any layout can ask for it through the static pointer.
    SouvenirScreenElementsTest() {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        auto& r = world.Registry();
        // Registered under the shipped class's name, so the template's layouts come out as
        // TestSouvenirLayout and the dynamic_cast further down finds them.
        r.Register<TestSouvenirLayout>("KVTTravelSouvenirEventsHubSagaMapScreenElements");
        r.Register<KVTTravelSouvenirScrapbookElements>("KVTTravelSouvenirScrapbookElements");
        r.Register<KVTTravelSouvenirAirplaneView>("KVTTravelSouvenirAirplaneView");
        r.Register<KVTTravelSouvenirRewardCollectionReward>(
            "KVTTravelSouvenirRewardCollectionReward");
        auto& a = definition._travelSouvenirEventAssets;
        a.stickerResourceDefinition = "Images/Travel/Souvenir/sticker_4";
        a.stampsResourceDefinition = "Images/Travel/Souvenir/stamp_4";
        a.keychainResourceDefinition = "Images/Travel/Souvenir/keychain_4";
        TestSouvenirLayout::definition = &definition;
        // Statics outlive a test, so the count left by the previous one is cleared here.
        TestSouvenirLayout::badgeFlowsEnded = 0;
        Open(11);
        screen = KVT::UI::InstantiateMultiLayoutUI<Controller>(
            *ui, world, std::string(kScreens) + "KVTTravelSouvenirEventsHubSagaMapScreen");
        // A constructor cannot use the fatal ASSERT macros. On failure screen, shown and hidden
        // simply stay null, and the tests assert on them before use.
        if (!screen) return;
        screen->services.uiManager = ui.get();
        screen->Configure(map.get(), "Souvenirs", {}, nullptr);
        screen->GetObject().SetActive(true);
        // Sorts the layouts by whether they are the displayed one. With a single layout hidden
        // stays null, so tests guard its use; with several off screen the last one visited is
        // kept.
        screen->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements& e) {
            auto* s = dynamic_cast<TestSouvenirLayout*>(&e);
            if (!s) return;
            (&e == screen->currentlyDisplayedElement ? shown : hidden) = s;
        });
        // Lays the canvases out now, so that sizes and positions read by a test before its first
        // frame are already computed.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
    }
    // This body runs before the members and then the bases are destroyed. Clearing the pointer
    // here means a layout torn down later with the world sees null instead of a definition that is
    // already gone.
    ~SouvenirScreenElementsTest() override { TestSouvenirLayout::definition = nullptr; }

    // Counts frames of 0.05 s and adds one because the cast cuts the fraction off. For 1.3 s the
    // float division gives just under 26, which is cut to 25 and made 26 again; 0.3 s gives 6 and
    // so runs 7 frames. Times in the tests therefore leave a frame of slack.
    void Run(float seconds) { Steps(static_cast<int>(seconds / 0.05f) + 1); }
    // Draws the whole world in software at the screen's size. The canvases are updated first so
    // the picture shows the state of this moment, and the frame is returned for tests that read
    // pixels from it.
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        Engine::SceneRenderer renderer;
        renderer.Render(world, out);
        Save(*frame, name);
        return frame;
    }
    static bool Heard(const std::vector<std::string>& sounds, const std::string& hook) {
        return std::ranges::find(sounds, hook) != sounds.end();
    }

    // TestSouvenirLayout::definition points at this member; the reward entry test copies it
    // instead, since it needs a shared pointer.
    KVTTravelSouvenirEventDefinition definition;
    Controller* screen = nullptr;
    TestSouvenirLayout* shown = nullptr;
    TestSouvenirLayout* hidden = nullptr;
};

TEST_F(SouvenirScreenElementsTest, TheStampStatusShowsTheStickerAndLiftsTheStampOut) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(shown, nullptr);
    // The badge status counts from one and the slots from zero: status 2 makes slot 1, the stamp,
    // the new souvenir. Slot 0 was earned before and shows, slot 2 is still to come.
    screen->CreateScrapbook(2);
    auto* book = shown->scrapbookInstance();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->_rewardList.size(), 3u);
    EXPECT_FALSE(book->GetObject().IsActiveSelf()) << "made hidden";
    auto* sticker = book->_rewardList[0].Get();
    auto* stamp = book->_rewardList[1].Get();
    auto* keychain = book->_rewardList[2].Get();
    // A souvenir's parent is its slot, and the slot is what is switched on or off. The new stamp's
    // slot stays off too, since the stamp is still to fly in.
    EXPECT_TRUE(sticker->Parent()->IsActiveSelf());
    EXPECT_FALSE(stamp->Parent()->IsActiveSelf());
    EXPECT_FALSE(keychain->Parent()->IsActiveSelf());
    // The stamp's picture is set although its slot is hidden, because the flight needs it.
    EXPECT_EQ(book->book().slots[1].picture, "Images/Travel/Souvenir/stamp_4");
    EXPECT_TRUE(book->book().slots[2].picture.empty()) << "no keychain picture";
    // The page fits the layout: the smaller of the two factors.
    const auto size = book->scrapbookParentTransform->Size();
    // For example, a parent of 1000 by 2000 gives the factors 0.5 and 0.8, and the page takes 0.5
    // so that its width still fits.
    EXPECT_NEAR(book->book().scale, std::min(size.x / 2000.0f, size.y / 2500.0f), 1e-4f);
    EXPECT_EQ(book->animationConfig().scrapbookSlideInDuration, 0.45f) << "read from its asset";
    ASSERT_NE(book->animationConfig().badgeToScrapbookStampedScaleCurve, nullptr);

    // The flight lifts the stamp out of its slot onto the layout and grows
    // it from nothing at the node's place.
    const Engine::Vector3 target = stamp->GetTransform().Position();
    bool landed = false;
    shown->StartTravelSouvenirBadgeToScrapbookAnimation({0.2f, 0.3f}, [&] { landed = true; });
    // Both hold right after the call, before any frame has run: the new parent and the zero scale
    // are set at the start and not by the first animation step.
    EXPECT_EQ(stamp->Parent(), &shown->GetObject());
    EXPECT_EQ(stamp->GetTransform().LocalScale().x, 0.0f);
    Run(0.3f);
    EXPECT_FALSE(landed);
    EXPECT_GT(stamp->GetTransform().LocalScale().x, 0.0f);
    Run(1.3f);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(stamp->GetTransform().Position().x, target.x, 0.5f);
    EXPECT_NEAR(stamp->GetTransform().Position().y, target.y, 0.5f);
    // Back on the page it has exactly its slot's size.
    book->AttachEarnedBadgeToScrapbook();
    EXPECT_NEAR(stamp->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(SouvenirScreenElementsTest, SlidesInThenSparklesAndALayoutChangeEndsItAll) {
    ASSERT_NE(shown, nullptr);
    screen->CreateScrapbook(3);
    auto* book = shown->scrapbookInstance();
    ASSERT_NE(book, nullptr);
    int slid = 0, flown = 0;
    // The flight is started on the shown layout alone, while the slide-in goes through the screen
    // and so reaches every layout.
    shown->StartTravelSouvenirBadgeToScrapbookAnimation({0.5f, 0.5f}, [&] { ++flown; });
    screen->AnimateScrapbookSlideIn([&] { ++slid; });
    if (hidden) {
        ASSERT_NE(hidden->scrapbookInstance(), nullptr);
        EXPECT_TRUE(hidden->scrapbookInstance()->GetObject().IsActiveSelf())
            << "a layout off screen only shows its scrapbook";
    }
    // The call returns with the page still hidden, as the slide begins only after a delay.
    EXPECT_FALSE(book->GetObject().IsActiveSelf()) << "after its delay";
    // With a slide of 0.45 s after that delay, the page is by now visible but not yet at x = 0,
    // its end position.
    Run(0.7f);
    EXPECT_TRUE(book->GetObject().IsActiveSelf());
    const float x = book->scrapbookParentTransform->GetObject().GetTransform().LocalPosition().x;
    EXPECT_LT(x, 0.0f) << "still coming in from the left";
    EXPECT_TRUE(Heard(sounds, "travelSouvenirSagamapScrapbookSlideIn"));
    Render("souvenir_scrapbook_sliding");

    // A layout change: everything at its end, input back through the
    // manager's end of the flow.
    screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(slid, 1);
    EXPECT_EQ(flown, 1);
    EXPECT_GE(TestSouvenirLayout::badgeFlowsEnded, 1);
    EXPECT_TRUE(book->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(book->scrapbookParentTransform->GetObject().GetTransform().LocalPosition().x,
                    0.0f);
    EXPECT_NEAR(book->dimmer->GetColor().a, 0.75f, 0.005f);
    // Puts the keychain back under its slot, so that its scale can be compared with 1.
    book->AttachEarnedBadgeToScrapbook();
    EXPECT_NEAR(book->_rewardList[2]->GetTransform().LocalScale().x, 1.0f, 1e-4f)
        << "the keychain at its target";
    EXPECT_FALSE(book->_tokenParticle->IsPlaying()) << "the sparkle's countdown was stopped";
    // Long enough for the slide, the flight and the sparkle to have finished had they still been
    // running: a leftover timer would call back a second time or play the sound.
    Run(1.5f);
    EXPECT_EQ(slid, 1);
    EXPECT_FALSE(Heard(sounds, "travelSouvenirTokenShines"));
}

TEST_F(SouvenirScreenElementsTest, TheSparkleFollowsTheSlideInOnTheNewSouvenir) {
    ASSERT_NE(shown, nullptr);
    // Status 1 makes slot 0, the sticker, the new souvenir, and the sparkle's particles are hung
    // on it.
    screen->CreateScrapbook(1);
    auto* book = shown->scrapbookInstance();
    ASSERT_NE(book, nullptr);
    int slid = 0;
    screen->AnimateScrapbookSlideIn([&] { ++slid; });
    Run(1.0f);
    EXPECT_EQ(slid, 1);
    EXPECT_EQ(book->_tokenParticle->GetObject().Parent(), book->_rewardList[0].Get());
    // The slide is over but the sparkle waits on a countdown of its own, so no sound has played
    // yet. It has started by the end of the next run.
    EXPECT_FALSE(Heard(sounds, "travelSouvenirTokenShines"));
    Run(1.1f);
    EXPECT_TRUE(book->_tokenParticle->IsPlaying());
    EXPECT_TRUE(Heard(sounds, "travelSouvenirTokenShines"));
    auto frame = Render("souvenir_scrapbook");
    // The page's brown cover shows at the middle of the screen's left half.
    const auto c = frame->GetPixel(540, 960);
    // Summing the channels tests brightness and not an exact colour: about 67 for each channel is
    // enough to pass.
    EXPECT_GT(c.r + c.g + c.b, 200);
}

TEST_F(SouvenirScreenElementsTest, TheBannerPlaysOnceWithItsConfettiAndLeavesOnDismissal) {
    ASSERT_NE(shown, nullptr);
    screen->CreateScrapbook(3);
    int done = 0;
    shown->AnimateEventCompletedSequence([&] { ++done; });
    // The second call comes while the first still plays. Its callback is dropped, not queued, so
    // done ends at 1.
    shown->AnimateEventCompletedSequence([&] { ++done; });
    // The flag is set when the sequence starts, not when it ends; that is what turns the second
    // call away.
    EXPECT_TRUE(shown->hasPlayedEventCompletedAnimation());
    auto* banner = shown->eventCompletedContainer.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_FLOAT_EQ(shown->eventCompletedCanvasGroup->Alpha(), 0.0f);
    Run(0.4f);
    EXPECT_TRUE(shown->eventCompletedParticles->IsPlaying());
    EXPECT_TRUE(Heard(sounds, "travelSouvenirEventCompleted"));
    Run(2.0f);
    EXPECT_EQ(done, 1) << "once per elements";
    EXPECT_FLOAT_EQ(shown->eventCompletedCanvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(shown->eventCompletedText->GetObject().GetTransform().LocalScale().x, 1.0f);
    Render("souvenir_event_completed");

    // A layout missing a part of the banner plays nothing and calls nobody.
    if (hidden) {
        // Dropping one handle is enough to make this layout's banner incomplete. It is then not
        // marked as played either.
        hidden->eventCompletedText = nullptr;
        int missing = 0;
        hidden->AnimateEventCompletedSequence([&] { ++missing; });
        Run(2.5f);
        EXPECT_EQ(missing, 0);
        EXPECT_FALSE(hidden->hasPlayedEventCompletedAnimation());
    }

    // Remembered before the dismissal, which moves the banner under the UI root for the fade and
    // puts it back here afterwards.
    Engine::Object* parent = banner->Parent();
    shown->DismissEventCompleted();
    EXPECT_EQ(banner->Parent(), &ui->uiRoot->GetObject()) << "above everything while it fades";
    Run(0.3f);
    EXPECT_FALSE(banner->IsActiveSelf());
    EXPECT_EQ(banner->Parent(), parent);
}

TEST_F(SouvenirScreenElementsTest, AStatusWithoutASouvenirSlotCallsBackAtOnce) {
    ASSERT_NE(shown, nullptr);
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    // Status 4 would mean slot 3, one past the last of the three. The scrapbook is still made, but
    // without a new souvenir.
    screen->CreateScrapbook(4);
    ASSERT_TRUE(shown->HasScrapbook());
    int slid = 0, flown = 0;
    shown->StartTravelSouvenirBadgeToScrapbookAnimation({0.5f, 0.5f}, [&] { ++flown; });
    shown->SlideScrapbookIn([&] { ++slid; });
    // No frame has run since the calls, so both callbacks came from inside them. A flow waiting
    // for these callbacks goes on even with a bad status.
    EXPECT_EQ(flown, 1) << "nothing to move";
    EXPECT_EQ(slid, 1);
    EXPECT_TRUE(log.Contains("Badge index invalid"));
}

TEST_F(SouvenirScreenElementsTest, ClosingShrinksIntoTheRewardsButtonAndTheOtherLayoutGoesAtOnce) {
    ASSERT_NE(shown, nullptr);
    screen->CreateScrapbook(2);
    // A null callback is accepted here. Cancelling straight after puts the page at its end
    // position without running the slide.
    screen->AnimateScrapbookSlideIn(nullptr);
    screen->CancelScrapbookAnimations();
    auto* book = shown->scrapbookInstance();
    ASSERT_NE(book, nullptr);
    Engine::Object* stamp = book->_rewardList[1].Get();
    // The handles turn null once their object is destroyed, which lets the test ask for it after
    // the dismissal. A plain pointer would dangle.
    Engine::Handle<Engine::Object> bookObject(&book->GetObject());
    Engine::Handle<Engine::Object> otherBook(hidden && hidden->scrapbookInstance()
                                                 ? &hidden->scrapbookInstance()->GetObject()
                                                 : nullptr);
    Render("souvenir_scrapbook_stamp");
    int closed = 0;
    // The picture, the reparenting and the start of the genie all happen within this call, so the
    // checks below need no frame in between.
    screen->DismissScrapbook([&] { ++closed; });
    // The genie's picture is the page with its souvenirs at their places.
    auto* genie = canvasObject->FindInChildren<KVT::UI::KVTUIGenieEffect>(true);
    ASSERT_NE(genie, nullptr);
    ASSERT_NE(genie->renderedUITexture, nullptr);
    Save(*genie->renderedUITexture, "souvenir_scrapbook_genie_picture");
    // The stamp has to hang on the page's image before the picture is taken, or the genie would
    // shrink a page without it.
    EXPECT_EQ(stamp->Parent(), &book->scrapbookImageRectTransform->GetObject())
        << "the new souvenir joins the page";
    EXPECT_EQ(shown->rewardsButtonRect->GetObject().Parent(), shown->scrapbookParent.Get());
    EXPECT_TRUE(book->IsGenieRunning());
    EXPECT_FALSE(book->scrapbookImageRectTransform->GetObject().IsActiveSelf())
        << "the genie's picture stands in for the page";
    // One frame lets the destruction take effect.
    Step();
    EXPECT_EQ(otherBook.Get(), nullptr) << "destroyed at once";
    Run(0.5f);
    Render("souvenir_scrapbook_genie");
    // Still shrinking after about half a second. The callback waits for the effect's end, which
    // comes within the next run.
    EXPECT_EQ(closed, 0);
    Run(0.8f);
    EXPECT_EQ(closed, 1) << "only the layout on screen calls back";
    EXPECT_EQ(bookObject.Get(), nullptr);
    EXPECT_FALSE(shown->HasScrapbook());
    EXPECT_FALSE(screen->IsScrapbookShowing());
}

TEST_F(SouvenirScreenElementsTest, TheAirplaneShowsItsModelAndGoesWithIt) {
    for (bool landscape : {false, true}) {
        // Create returns the model, and the view is a component under the canvas that copies the
        // model's values in its update. Every change to plane below therefore needs a Step before
        // the view shows it.
        auto plane = KVTTravelSouvenirAirplaneView::Create(
            world, *canvasObject, std::string(kScreens) + "KVTTravelSouvenirAirplane");
        ASSERT_NE(plane, nullptr);
        auto* view = canvasObject->FindInChildren<KVTTravelSouvenirAirplaneView>(true);
        ASSERT_NE(view, nullptr);
        Engine::Handle<Engine::Object> object(&view->GetObject());
        EXPECT_GT(plane->canvasWidth, 0.0f);
        EXPECT_FALSE(view->mapBlocker->GetObject().IsActiveSelf()) << "hidden until it flies";
        plane->AttemptConfigureCloudParticlesLandscape(landscape);
        // Blocker as wide as the canvas: the moment at which the whole map is covered.
        plane->mapBlockerWidth = plane->canvasWidth;
        plane->visible = true;
        plane->anchoredX = 0.0f;
        Step();
        const auto& clouds = view->particles->GetObject().GetTransform();
        // Scale and emitter shape change together between the two orientations: 400 and 20 in
        // landscape, 100 and 4 in portrait.
        EXPECT_EQ(clouds.LocalScale().x, landscape ? 400.0f : 100.0f);
        EXPECT_EQ(view->particles->Settings().shapeSize.y, landscape ? 20.0f : 4.0f);
        EXPECT_TRUE(view->mapBlocker->GetObject().IsActiveSelf());
        EXPECT_FLOAT_EQ(view->mapBlocker->Size().x, plane->canvasWidth);
        if (!landscape) {
            Run(0.5f);
            auto frame = Render("souvenir_airplane");
            // Mid-flight the cloud band covers the middle of the screen.
            const auto c = frame->GetPixel(540, 700);
            // Three channels at 255 make 765, so a sum above 600 asks for nearly white cloud.
            EXPECT_GT(c.r + c.g + c.b, 600);
        }
        // The particles have a visibility of their own beside the plane's, so the clouds can go
        // while the rest is still fading out.
        plane->particles.visible = false;
        plane->alpha = 0.5f;
        Step();
        EXPECT_FALSE(view->particles->GetObject().IsActiveSelf());
        EXPECT_FLOAT_EQ(view->canvasGroup->Alpha(), 0.5f);
        // The view removes its own object once it reads this flag, so two frames pass before the
        // handle is checked. The second round also needs the first view gone, as it searches the
        // canvas for one.
        plane->destroyed = true;
        Step();
        Step();
        EXPECT_EQ(object.Get(), nullptr);
    }
}

TEST_F(SouvenirScreenElementsTest, TheRewardEntryShowsTheThreeSouvenirsOfACompletedEvent) {
    auto t = world.GetResources().Load<Engine::ObjectTemplate>(
        std::string(kScreens) + "KVTTravelSouvenirRewardCollectionReward");
    ASSERT_NE(t, nullptr);
    Engine::Object* object = world.Instantiate(*t, canvasObject);
    auto* reward = object->Find<KVTTravelSouvenirRewardCollectionReward>();
    ASSERT_NE(reward, nullptr);
    // The entry's data holds the definition through a shared pointer, so it gets a copy and not
    // the fixture's member.
    auto shared = std::make_shared<KVTTravelSouvenirEventDefinition>(definition);
    auto status = std::make_shared<KVTTravelSouvenirEventRewardsStatus>();
    status->badgeStatus = KVTTravelSouvenirEventBadgeStatus::ThirdBadge;
    reward->Init(KVTEventsRewardCollectionData(shared, status, System::DateTime(2024, 1, 9),
                                               System::DateTime(2024, 1, 12)));
    // One container for each number of souvenirs: ThirdBadge picks index 2 with its three images,
    // and the container for two stays hidden.
    ASSERT_EQ(reward->rewardContainersList.size(), 3u);
    EXPECT_FALSE(reward->rewardContainersList[1].root->IsActiveSelf());
    const auto& third = reward->rewardContainersList[2];
    EXPECT_TRUE(third.root->IsActiveSelf());
    ASSERT_EQ(third.rewardImagesList.size(), 3u);
    for (const auto& image : third.rewardImagesList) {
        ASSERT_TRUE(image->GetSprite().has_value());
        EXPECT_NE(image->GetSprite()->GetTexture(), nullptr);
    }
    // Compared by pointer, so this also relies on the resources handing out the same texture when
    // a path is loaded twice. The definition names the picture without the .png ending.
    EXPECT_EQ(third.rewardImagesList[2]->GetSprite()->GetTexture(),
              world.GetResources().Load<Engine::Texture>("Images/Travel/Souvenir/keychain_4.png"));
    Render("souvenir_reward_entry");
}

// The footer's home, settings, goals and rewards buttons wear the events
// map's drawn icons, each its own and no text, on a phone held either way.
TEST_F(SouvenirScreenElementsTest, TheFooterButtonsWearTheirDrawnIconsInBothOrientations) {
    ASSERT_NE(screen, nullptr);
    // The fixture's screen was made for the first screen size and would be drawn along with the
    // new ones. After this shown and hidden no longer point at live layouts, and this test leaves
    // them alone.
    Engine::Destroy(screen->GetObject());
    screen = nullptr;
    const std::string sprites = std::string(RUMMY_SOURCE_DIR) + "/assets/eventsmap/test/sprites/";
    // Coloured as the map's theme colours it: the home button is tinted too.
    UI::KVTEventsHubSagaMapScreenThemeConfig theme;
    theme.headerColor = theme.footerColor = {0.2f, 0.45f, 0.62f, 1};
    theme.homeButtonColor = {0.2f, 0.62f, 0.3f, 1};
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        // Resized before the screen is made, so that the layout is picked for the new orientation.
        ResizeScreen(width, height);
        auto* shownScreen = KVT::UI::InstantiateMultiLayoutUI<Controller>(
            *ui, world, std::string(kScreens) + "KVTTravelSouvenirEventsHubSagaMapScreen");
        ASSERT_NE(shownScreen, nullptr);
        shownScreen->services.uiManager = ui.get();
        shownScreen->Configure(map.get(), "Souvenirs", theme, nullptr);
        shownScreen->GetObject().SetActive(true);
        Step();
        const auto* e = shownScreen->currentlyDisplayedElement;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->layoutType().orientation,
                  width > height ? KVT::UI::KVTLayout::LayoutOrientations::Landscape
                                 : KVT::UI::KVTLayout::LayoutOrientations::Portrait);
        const auto frame = Render("souvenir_map_screen_icons_" + size);
        const struct {
            const char* icon;
            const Engine::Component* button;
        } cases[] = {
            {"eventsmap_icon_home.png", e->buttonHome.Get()},
            {"eventsmap_icon_settings.png", e->settingsButton.Get()},
            {"eventsmap_icon_goals.png", e->goalsButton.Get()},
            {"eventsmap_icon_rewards.png", e->rewardsButton.Get()},
        };
        for (const auto& c : cases)
            ControlsTest::ExpectWearsIcon(c.button, *frame, sprites + c.icon);
        // Destroyed with a frame to take effect, so the next orientation's picture holds a single
        // map screen.
        Engine::Destroy(shownScreen->GetObject());
        Step();
    }
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
