// The weekly events' prompt, badge widget and badge tile on the shipped
// templates, with offscreen renders (written when WEEKLY_SHOTS names a
// folder); and the shipped data asset read whole.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/weekly/KVTEventBadgeTile.h"
#include "events/weekly/KVTWeeklyEventsDataReader.h"
#include "events/weekly/KVTWeeklyEventsPromptController.h"
#include "events/weekly/KVTWeeklyEventsTypes.h"
#include "events/weekly/tests/WeeklyFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::WeeklyTesting {
namespace {

using Badge = KVTWeeklyEventBadgeStatus;

// The asset is named without its extension; the reader adds .json to it.
std::shared_ptr<KVTWeeklyEventsData> ShippedData() {
    return KVTWeeklyEventsDataReader::ReadFile(std::string(RUMMY_SOURCE_DIR) + "/assets",
                                               "weekly/KVTWeeklyEventsData");
}

TEST(WeeklyShippedData, TheDataAssetHoldsEveryWeekAndItsLevels) {
    // Created before the data is read, so that the closing check on errors covers the reading, the
    // goals and the metadata alike.
    KVT::Testing::LogCapture log;
    auto data = ShippedData();
    // One definition for each week of the longest year. In a year of 53 weeks, such as 2023, the
    // last index is 52, which a shorter list could not serve.
    ASSERT_EQ(data->eventDefinitions.size(), 53u);
    // Every location is a catalogue text.
    for (const auto& d : data->eventDefinitions) EXPECT_TRUE(d->locationName.IsValid());
    Content::LocKey::Type type{};
    // FirstKey fills in the type that GetKeyName needs next, so the two calls must stay in this
    // order.
    const std::int32_t first = data->eventDefinitions[0]->locationName.FirstKey(type);
    EXPECT_EQ(Content::LocString::GetKeyName(first, type), "WEEKLY_EVENTS_LOCATION_LISBON");
    ASSERT_NE(data->eventDefinitions[5]->GetHeaderTheme(), nullptr);
    EXPECT_EQ(data->objectiveGoalsLibrary.size(), 5u);
    // With a single objective type, 0 is the only type index used in the calls below.
    ASSERT_EQ(data->GetObjectiveTypeCount(), 1);
    EXPECT_EQ(data->GetAllDealObjectives(0)->size(), 530u);
    EXPECT_EQ(data->GetEasyDealObjectives(0)->size(), 60u);
    EXPECT_EQ(data->GetMaxObjectivesPerWeek(0), 20);
    EXPECT_EQ(data->objectiveGoalsWithoutAutoComplete.size(), 2u);
    EXPECT_EQ(data->GetSagaMapBadgeNodeConfig().sagaMapBadgeConfigs.size(), 5u);
    // An objective whose goal id is not in the library is dropped when a saved game is loaded, so
    // each shipped one must find its goal.
    for (const auto& o : *data->GetAllDealObjectives(0))
        EXPECT_NE(data->GetObjectiveGoalFromGoalID(o.goalId), nullptr) << o.ToString();
    for (const auto& goal : data->objectiveGoalsLibrary)
        EXPECT_NE(goal->objectiveHeaderDisplaySO, nullptr);
    // The deal metadata is loaded by a call of its own, which must come before HasMetadata and
    // GetMetadata are asked.
    data->LoadDealMetadata();
    const int deal = (*data->GetAllDealObjectives(0))[3].dealNumber;
    ASSERT_TRUE(data->HasMetadata(deal, 0));
    auto moves =
        data->objectiveGoalsLibrary[0]->ParseSolutionFromMetadata(data->GetMetadata(deal, 0), deal);
    // Stops the test when no solution could be parsed, since the next line looks inside the
    // result.
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 3u);
    EXPECT_TRUE(log.errors.empty());
}

TEST(WeeklyShippedData, ALocationIsATextKeyOrShowsAsWritten) {
    KVT::Testing::LogCapture log;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("weekly-locations-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the reader opens it.
    std::ofstream(root / "data.json") << R"({"eventDefinitions": [
        {"locationName": "WEEKLY_EVENTS_LOCATION_KYOTO"}, {"locationName": "Nowhere"}]})";
    const auto data = KVTWeeklyEventsDataReader::ReadFile(root, "data");
    // Removed before the first assertion, since a failing ASSERT leaves the test at once and would
    // leave the folder behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(data->eventDefinitions.size(), 2u);
    Content::LocKey::Type type{};
    const auto& key = data->eventDefinitions[0]->locationName;
    ASSERT_TRUE(key.IsValid());
    EXPECT_EQ(Content::LocString::GetKeyName(key.FirstKey(type), type),
              "WEEKLY_EVENTS_LOCATION_KYOTO");
    // A name outside the catalogue gives no valid key. The written text then serves as both the
    // shown and the English name.
    EXPECT_FALSE(data->eventDefinitions[1]->locationName.IsValid());
    EXPECT_EQ(data->eventDefinitions[1]->GetEventLocationName(), "Nowhere");
    EXPECT_EQ(data->eventDefinitions[1]->GetEnglishEventLocationName(), "Nowhere");
}

TEST(WeeklyShippedData, AManagerOnTheShippedDataGivesEveryLevelItsGoal) {
    TestWeeklyEventsManager manager;
    manager.weeklyEventsData = ShippedData();
    Common::KVTDictionaryStorage empty;
    manager.LoadMyData(empty);
    manager.DoFirstUpdate();
    // The shipped data opens with an event of three deals, unlike the fixture's data with its ten,
    // so the length comes from the definition in use.
    EXPECT_EQ(manager.dealsInCurrentEvent, 3);  // the tutorial event first
    ASSERT_TRUE(manager.currentDealObjective);
    EXPECT_NE(manager.currentDealObjective->backingGoal(), nullptr);
}

struct WidgetFixture : ControlsTest::ControlsFixture {
    // The types must be registered before a template that uses them is instantiated. The members
    // below are already built when this body runs, so the data and the manager are ready to be
    // joined here.
    WidgetFixture() {
        Engine::RegisterRenderTypes(world);
        UI::RegisterWeeklyEventsTypes(world);
        fonts.AddDefaultFont();
        // An instance already installed in the world is reused; a new one is made only when there
        // is none.
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        manager.weeklyEventsData = data;
        Common::KVTDictionaryStorage empty;
        manager.LoadMyData(empty);
        manager.DoFirstUpdate();
        // Gives the countdown its starting value. The prompt test then lowers that number by hand
        // instead of moving the clock.
        manager.UpdateApproxSecondsToRefreshTime();
        // Bundles are not built here: the badges come from their project paths.
        for (auto& d : data->eventDefinitions) {
            auto& r = *d->eventResources;
            Preload(r.badgeResource, r.badgeResourceDefinition.assetPath());
            Preload(r.grayscaleBadgeResource, r.grayscaleBadgeResourceDefinition.assetPath());
        }
    }
    void Preload(Assets::KVTAssetBundleResource<Engine::Texture>& resource,
                 const std::string& path) {
        resource.asset = world.GetResources().Load<Engine::Texture>(path);
        // A path that yields no texture leaves the resource marked as not loaded, so code that
        // asks isLoaded does not take a null texture for a ready one.
        resource.isLoaded = resource.asset != nullptr;
    }
    // Layout is forced first, because changes made since the last step would otherwise be drawn in
    // their old places. The scene is drawn on every call, so the drawing code runs even when no
    // picture is saved.
    void Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("WEEKLY_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    UI::KVTWeeklyEventsPromptController* Prompt() {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("weekly/KVTWeeklyEventsPrompt");
        auto* object = world.Instantiate(*t, canvasObject);
        auto* prompt = object->Find<UI::KVTWeeklyEventsPromptController>();
        // Init gives the prompt its layouts and comes before Configure and ShowView in both tests.
        prompt->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        return prompt;
    }
    UI::KVTWeeklyEventsPromptElements& Shown(UI::KVTWeeklyEventsPromptController& p) {
        // The cast gives null when nothing is displayed or the element is of another type, and the
        // result is used unchecked. Call this only after ShowView and the steps that bring the
        // prompt up.
        return *dynamic_cast<UI::KVTWeeklyEventsPromptElements*>(p.currentlyDisplayedElement);
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    Events::Testing::KeyTexts texts;
    // The manager shares this object, so a change a test makes to an event's resources here is
    // also what the manager's events see.
    std::shared_ptr<KVTWeeklyEventsData> data = ShippedData();
    TestWeeklyEventsManager manager;
};

TEST(WeeklyPrompt, TheNewEventPromptWithItsCountdownAndRefresh) {
    WidgetFixture fx;
    auto* prompt = fx.Prompt();
    UI::KVTWeeklyEventsPromptController::Config config;
    config.title = "New event in Lisbon";
    config.mainText = "Play the week's deals and earn its badge.";
    config.button1Text = "PLAY NOW";
    config.button2Text = "TRY LATER";
    config.showTimer = true;
    config.eventDefinition = fx.manager.GetCurrentEventDefinition();
    int played = 0;
    // The counter is captured by reference, so it has to live until the button has been pressed at
    // the end of the test.
    config.onPlay = [&] { ++played; };
    // The config is moved into the prompt and must not be read afterwards.
    prompt->Configure(std::move(config));
    fx.ui->ShowView(prompt);
    fx.Steps(8);
    auto& e = fx.Shown(*prompt);
    EXPECT_TRUE(e.closeButton->GetObject().IsActiveInHierarchy());
    EXPECT_NE(e.badge->badgeImage()->GetTexture(), nullptr);
    // The text changes only when the whole seconds left change.
    fx.manager.approxSecondsToRefreshTime -= 0.5f;
    fx.Step(0);
    const std::string first = e.textCountdownTimer->GetText();
    EXPECT_FALSE(first.empty());
    // Starting from a whole number N, the steps give N-0.5 and then N-0.7, which share the same
    // whole second, so the text stays. Taking off one more gives N-1.7 and the text must change.
    fx.manager.approxSecondsToRefreshTime -= 0.2f;
    fx.Step(0);
    EXPECT_EQ(e.textCountdownTimer->GetText(), first);
    fx.manager.approxSecondsToRefreshTime -= 1.0f;
    fx.Step(0);
    EXPECT_NE(e.textCountdownTimer->GetText(), first);
    fx.Render("weekly_prompt_new_event");
    // A refresh while open turns it into the new event's announcement.
    fx.manager.RefreshEventIfNeeded(true);
    EXPECT_EQ(e.titleText->GetText(), "<SPECIAL_EVENTS_POP_UP_ACTIVE_EVENT_TITLE>");
    // The play action was given to Configure before the refresh. It must still be attached after
    // the prompt has changed its text, and it must run once per press.
    e.playButton->onClick.Invoke();
    EXPECT_EQ(played, 1);
}

TEST(WeeklyPrompt, AnEmptyCloseTextHidesTheButtonAndAPictureNameLoadsFromImages) {
    WidgetFixture fx;
    auto* prompt = fx.Prompt();
    UI::KVTWeeklyEventsPromptController::Config config;
    config.title = "Level 4";
    config.mainText = "Come back tomorrow or watch a video.";
    config.button1Text = "WATCH";
    // No event definition is set here, so the picture comes from this name alone. The second
    // button's text and the timer are left at their defaults, which hides both the button and the
    // countdown.
    config.imagePath = "Weekly/weekly_badge_locked";
    config.showPlayButtonDecoration = true;
    prompt->Configure(std::move(config));
    fx.ui->ShowView(prompt);
    fx.Steps(8);
    auto& e = fx.Shown(*prompt);
    EXPECT_FALSE(e.closeButton->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(e.playButtonDecoration->GetObject().IsActiveInHierarchy());
    EXPECT_NE(e.badge->badgeImage()->GetTexture(), nullptr);  // Images/Weekly/...png
    EXPECT_FALSE(e.textCountdownTimer->GetObject().IsActiveInHierarchy());
    fx.Render("weekly_prompt_blocker");
}

TEST(WeeklyBadgeTile, GreyBelowTheThirdBadgeWhenTheEventHasAGreyBadge) {
    WidgetFixture fx;
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>("weekly/KVTEventBadgeTile");
    auto* tile = fx.world.Instantiate(*t, fx.canvasObject)->Find<UI::KVTEventBadgeTile>();
    // A reference into the shared data, so clearing the grey definition further down changes what
    // the tile finds for definition 1.
    auto& resources = *fx.data->eventDefinitions[1]->eventResources;
    struct Case {
        Badge status;
        bool grey;
    } cases[] = {{Badge::SecondBadge, true}, {Badge::ThirdBadge, false}};
    // Both weeks go to the same tile, so the second round also shows that the colour badge
    // replaces the grey one. Two badges still give grey; the third is the one that brings the
    // colour.
    for (const auto& c : cases) {
        KVTWeeklyEventsWeekArchive week;
        week.definitionId = 1;
        week.startDate = DateTime(2022, 1, 9);
        week.badgeEarnedStatus = c.status;
        tile->SetEvent(week);
        EXPECT_EQ(tile->badgeWidget->badgeImage()->GetTexture(),
                  c.grey ? resources.grayscaleBadgeTexture() : resources.badgeTexture());
        EXPECT_EQ(tile->eventNameText->GetText(), "Kyoto");
        // The year is read from the archive's start date, 9 January 2022.
        EXPECT_EQ(tile->badgeWidget->yearLabel->GetText(), "2022");
    }
    fx.Step(0);
    fx.Render("weekly_badge_tile");
    // Without a grey badge the first badge shows in colour.
    resources.grayscaleBadgeResourceDefinition = {};
    KVTWeeklyEventsWeekArchive week;
    week.definitionId = 1;
    week.badgeEarnedStatus = Badge::FirstBadge;
    tile->SetEvent(week);
    // Only the definition was cleared; the grey texture the fixture loaded is still there. The
    // choice of badge therefore follows the definition and not what happens to be loaded.
    EXPECT_EQ(tile->badgeWidget->badgeImage()->GetTexture(), resources.badgeTexture());
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
