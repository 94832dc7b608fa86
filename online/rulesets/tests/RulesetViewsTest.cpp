// The ruleset views on small test templates, rendered headless: the picker's
// cells and arrows, its clamp and slides, the cards' buttons, the close, the
// unlock presentation, the next-game line with its badge, and the versus
// banner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/tests/FakeTournamentWinners.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "online/rulesets/TBXLeaguesRulesetEditMenu.h"
#include "online/rulesets/TBXLeaguesRulesetNextGameView.h"
#include "online/rulesets/TBXLeaguesRulesetPlayfieldVSController.h"
#include "online/rulesets/TBXRulesetScreensTypes.h"
#include "online/rulesets/tests/RulesetsFixture.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace RulesetsTest {
namespace {

// A picker of 300-unit cards in a 700-unit carousel (the padding cells could
// reach the centre), and the next-game line.
constexpr const char* kTemplate = R"({"objects": [{"name": "Rulesets", "components": [
 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
 {"type": "Image", "color": [0.1, 0.12, 0.25, 1]}], "children": [
 {"name": "Menu", "id": "menu", "components": [
   {"type": "RectTransform", "anchorMin": [0, 0.35], "anchorMax": [1, 0.85], "sizeDelta": [0, 0]},
   {"type": "TBXLeaguesRulesetEditMenu", "closeButton": "close", "cardCarousel": "carousel",
    "cardPrefab": "card", "arrowLeft": "left", "arrowRight": "right", "buttonLeft": "left",
    "buttonRight": "right"}], "children": [
   {"name": "Carousel", "id": "carousel", "components": [
     {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [700, 440]},
     {"type": "Image", "color": [0, 0, 0, 0.2]}, {"type": "RectMask"},
     {"type": "KVTCarouselScroller", "content": "content", "scrollDirection": 1, "spacing": 0,
      "padding": [0, 0]}], "children": [
     {"name": "Content", "id": "content", "components": [{"type": "RectTransform",
       "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}]}]},
   {"name": "Card", "id": "card", "active": false, "components": [
     {"type": "RectTransform", "sizeDelta": [300, 420]},
     {"type": "TBXLeaguesRulesetCardView", "cardButton": "cardContent", "saveButton": "save",
      "parent": "cardContent", "lockIcon": "lock", "icon": "icon", "background": "bg",
      "textHeader": "header", "textRuleset": "rules", "textSelected": "selected"}], "children": [
     {"name": "Content", "id": "cardContent", "components": [
       {"type": "RectTransform", "anchorMin": [0.05, 0.02], "anchorMax": [0.95, 0.98], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [0.95, 0.92, 0.8, 1]}, {"type": "Button", "targetGraphic": "cardContent"}],
      "children": [
       {"name": "Background", "id": "bg", "components": [{"type": "RectTransform",
         "anchorMin": [0.05, 0.55], "anchorMax": [0.95, 0.95], "sizeDelta": [0, 0]},
         {"type": "Image", "color": [0.3, 0.5, 0.8, 1]}]},
       {"name": "Icon", "id": "icon", "components": [{"type": "RectTransform",
         "anchorMin": [0.3, 0.62], "anchorMax": [0.7, 0.88], "sizeDelta": [0, 0]},
         {"type": "Image", "color": [1, 0.85, 0.3, 1]}]},
       {"name": "Header", "id": "header", "components": [{"type": "RectTransform",
         "anchorMin": [0, 0.45], "anchorMax": [1, 0.55], "sizeDelta": [0, 0]},
         {"type": "Label", "text": "", "color": [0.6, 0.1, 0.1, 1], "fontSize": 30, "horizontalAlignment": 1}]},
       {"name": "Rules", "id": "rules", "components": [{"type": "RectTransform",
         "anchorMin": [0.05, 0.22], "anchorMax": [0.95, 0.45], "sizeDelta": [0, 0]},
         {"type": "Label", "text": "", "color": [0.1, 0.1, 0.2, 1], "fontSize": 30, "horizontalAlignment": 1}]},
       {"name": "Lock", "id": "lock", "components": [{"type": "RectTransform",
         "anchorMin": [0.4, 0.68], "anchorMax": [0.6, 0.82], "sizeDelta": [0, 0]},
         {"type": "Image", "color": [0.2, 0.2, 0.2, 1]}]},
       {"name": "Save", "id": "save", "components": [{"type": "RectTransform",
         "anchorMin": [0.15, 0.03], "anchorMax": [0.85, 0.18], "sizeDelta": [0, 0]},
         {"type": "Image", "color": [0.2, 0.6, 0.3, 1]}, {"type": "Button", "targetGraphic": "save"}],
        "children": [{"name": "Selected", "id": "selected", "components": [{"type": "RectTransform",
         "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Label", "text": "", "color": [1, 1, 1, 1], "fontSize": 34, "horizontalAlignment": 1,
          "verticalAlignment": 1}]}]}]}]},
   {"name": "Left", "id": "left", "components": [{"type": "RectTransform", "anchorMin": [0.02, 0.45],
     "anchorMax": [0.1, 0.55], "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 1, 1, 1]},
     {"type": "Button", "targetGraphic": "left"}]},
   {"name": "Right", "id": "right", "components": [{"type": "RectTransform", "anchorMin": [0.9, 0.45],
     "anchorMax": [0.98, 0.55], "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 1, 1, 1]},
     {"type": "Button", "targetGraphic": "right"}]},
   {"name": "Close", "id": "close", "components": [{"type": "RectTransform", "anchorMin": [0.85, 0.88],
     "anchorMax": [0.97, 0.98], "sizeDelta": [0, 0]}, {"type": "Image", "color": [0.8, 0.2, 0.2, 1]},
     {"type": "Button", "targetGraphic": "close"}]}]},
 {"name": "NextGame", "components": [
   {"type": "RectTransform", "anchorMin": [0.05, 0.1], "anchorMax": [0.95, 0.25], "sizeDelta": [0, 0]},
   {"type": "Image", "color": [0.2, 0.25, 0.45, 1]},
   {"type": "TBXLeaguesRulesetNextGameView", "rulesetDescription": "description",
    "rulesetMenuButton": "menuButton", "badgeParent": "menuButton", "tooltipView": "tooltip",
    "tooltipBounds": "tooltipBounds"}], "children": [
   {"name": "TooltipBounds", "id": "tooltipBounds", "components": [{"type": "RectTransform",
     "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 400]}]},
   {"name": "Tooltip", "id": "tooltip", "active": false, "components": [
     {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [620, 200],
      "pivot": [0.5, 0]}, {"type": "CanvasGroup"}, {"type": "Image", "color": [0.12, 0.14, 0.3, 0.96]},
     {"type": "TBXTooltipView", "tooltipGroup": "tooltip", "label": "tooltipText",
      "presentationTarget": "tooltip",
      "present": {"duration": 0.2, "easing": 0, "type": 0, "from": 0, "to": 0},
      "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 0, "to": 0}}], "children": [
     {"name": "Text", "id": "tooltipText", "components": [{"type": "RectTransform",
       "anchorMin": [0.05, 0.05], "anchorMax": [0.95, 0.95], "sizeDelta": [0, 0]},
       {"type": "Label", "text": "", "color": [1, 1, 1, 1], "fontSize": 40, "horizontalAlignment": 1,
        "verticalAlignment": 1}]}]},
   {"name": "Description", "id": "description", "components": [{"type": "RectTransform",
     "anchorMin": [0.03, 0], "anchorMax": [0.7, 1], "sizeDelta": [0, 0]},
     {"type": "Label", "text": "", "color": [1, 1, 1, 1], "fontSize": 40, "verticalAlignment": 1}]},
   {"name": "MenuButton", "id": "menuButton", "components": [{"type": "RectTransform",
     "anchorMin": [0.72, 0.15], "anchorMax": [0.97, 0.85], "sizeDelta": [0, 0]},
     {"type": "Image", "color": [0.9, 0.7, 0.2, 1]}, {"type": "Button", "targetGraphic": "menuButton"}]}]}]}]})";

// The rulesets on the leagues' own screens manager, with a leagues game
// that may be in progress.
class ScreensRulesetLeagues : public RulesetLeagues {
public:
    // Only references are kept, so the UI manager and the world have to outlive this object.
    ScreensRulesetLeagues(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world)
        : ui_(ui), world_(world) {}
    // Gives the tests a real screens manager, because the next-game line shows and dismisses its
    // tooltip through TBXLeaguesUIManager::Current() and its ui().
    std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> MakeUIManager() override {
        return std::make_unique<TBX::Leagues::TBXLeaguesUIManager>(ui_, world_, &table_,
                                                                   tournamentWinners_);
    }
    bool IsLeaguesGameActive() const override { return gameActive; }
    // Tests flip this between taps. It is read at each call, so a change counts at the next tap
    // without another Populate.
    bool gameActive = false;

private:
    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    TBX::UI::TBXLeaguesLazyLoadingDefinitions table_;
    LeaguesTest::FakeTournamentWinners tournamentWinners_;
};

// A 1080 by 1920 world holding the template above, with three rulesets and a first-time player.
// The menu and line pointers refer to components that belong to the world's objects, and
// screensLeagues points into leagues; it stays null unless the fixture is built with
// onLeaguesScreens.
struct ViewsFixture : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    std::unique_ptr<RulesetLeagues> leagues;
    TBXLeaguesRulesetEditMenu* menu = nullptr;
    TBXLeaguesRulesetNextGameView* line = nullptr;
    ScreensRulesetLeagues* screensLeagues = nullptr;

    // The order matters: the component types are registered before the template that names them is
    // instantiated, and the leagues exist before the views, which look up the current ruleset
    // manager when they fill themselves.
    explicit ViewsFixture(bool onLeaguesScreens = false) : ControlsFixture(1080, 1920) {
        Engine::RegisterRenderTypes(world);
        RegisterRulesetScreensTypes(world);
        TBX::Leagues::RegisterLeaguesScreensTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        // The world may already have its services; a second set is not installed, and in both
        // cases they are pointed at the fixture's fonts.
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        if (onLeaguesScreens) {
            auto made = std::make_unique<ScreensRulesetLeagues>(*ui, world);
            // Taken before the move, which leaves made empty. The leagues pointer has the base
            // type and would not give access to gameActive.
            screensLeagues = made.get();
            leagues = std::move(made);
        } else {
            leagues = std::make_unique<RulesetLeagues>();
        }
        // Both configurations are in place before Create. Loading an empty store afterwards gives
        // the state of a first-time player, with "classic", card 0, selected.
        leagues->leaguesConfiguration = LeaguesTest::Ladder("AAB");
        leagues->rulesetConfiguration = ThreeRulesets();
        leagues->Create();
        KVT::Common::KVTDictionaryStorage empty;
        leagues->LoadMyData(empty);
        auto t = Engine::ObjectTemplate::FromText(kTemplate, "rulesets-test.json");
        Engine::Object* root = world.Instantiate(*t, canvasObject);
        menu = root->FindInChildren<TBXLeaguesRulesetEditMenu>(true);
        line = root->FindInChildren<TBXLeaguesRulesetNextGameView>(true);
        // One frame for the new components before Init, and another after it for the cells that
        // Init brings.
        Step();
        menu->Init();
        Step();
    }
    std::vector<int> VisibleCards() const {
        std::vector<int> v;
        for (const auto& c : menu->cardCarousel->ActiveCellViews()) v.push_back(c->dataIndex);
        return v;
    }
    // Cell 0 is padding, so a card's data index is one higher than its card index: cards 0, 1 and
    // 2 are cells 1, 2 and 3. Only active cells are searched, so a card scrolled out of view gives
    // null and callers must bring it into view first.
    TBXLeaguesRulesetCardView* Card(int cardIndex) const {
        for (const auto& c : menu->cardCarousel->ActiveCellViews())
            if (c->dataIndex == cardIndex + 1)
                return dynamic_cast<TBXLeaguesRulesetCardView*>(c.Get());
        return nullptr;
    }
    // Draws the world in software. The picture is saved only when the environment variable names a
    // folder, but the drawing runs either way, so a failure in it shows up in a plain test run as
    // well.
    void Render(const std::string& name) {
        // Applies layout and text changes made since the last step, so that the picture shows the
        // present state.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("LEAGUES_SCREENS_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
};

TEST(RulesetViews, ThePickerCentresTheSelectedRulesetAndDimsTheArrowsAtTheEnds) {
    ViewsFixture f;
    ASSERT_EQ(f.menu->CardCount(), 3);
    // Three cards and a padding cell at either end. A 300-unit card centred in 700 units has 200
    // units on each side, and for the first and last card one of those sides holds no other card.
    EXPECT_EQ(f.menu->GetNumberOfCells(*f.menu->cardCarousel), 5);
    f.menu->JumpToSelectedRuleset();
    f.Step();
    EXPECT_EQ(f.menu->lastKnownCardIndex, 0);
    EXPECT_EQ(f.menu->GetCurrCardIndexFromCarousel(), 0);
    // An alpha of 0.4 marks the arrow that leads nowhere, and 1.0 the one that can be used.
    EXPECT_FLOAT_EQ(f.menu->arrowLeft->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(f.menu->arrowRight->GetColor().a, 1.0f);
    f.menu->SlideCarouselToNextCard(-1);
    EXPECT_EQ(f.menu->lastKnownCardIndex, 0) << "no move past the first card";
    f.menu->SlideCarouselToNextCard(+1);
    // Lets the slide from card 0 to card 1 finish before the next one begins.
    f.Steps(10);
    f.menu->SlideCarouselToNextCard(+1);
    f.Steps(10);
    EXPECT_EQ(f.menu->lastKnownCardIndex, 2);
    EXPECT_EQ(f.menu->GetCurrCardIndexFromCarousel(), 2);
    EXPECT_FLOAT_EQ(f.menu->arrowRight->GetColor().a, 0.4f);
    // Dragged past the end, the scroll springs back to the last card.
    f.menu->cardCarousel->SetScrollPosition(f.menu->cardCarousel->ScrollSize());
    // Makes sure that the scroll really lies beyond the last card; if it did not, the check after
    // the step would pass without any spring-back.
    ASSERT_GT(f.menu->cardCarousel->ScrollPosition(), f.menu->GetScrollPositionForCardIndex(2));
    f.Step();
    EXPECT_FLOAT_EQ(f.menu->cardCarousel->ScrollPosition(),
                    f.menu->GetScrollPositionForCardIndex(2));
    // The same at the other end: position 0 is the start of the leading padding cell, ahead of the
    // first card's resting place.
    f.menu->cardCarousel->SetScrollPosition(0.0f);
    f.Step();
    EXPECT_FLOAT_EQ(f.menu->cardCarousel->ScrollPosition(),
                    f.menu->GetScrollPositionForCardIndex(0));
}

// The picker's arrows and its sounding moves play the card game's carousel
// hooks of the shipped sound table.
TEST(RulesetViews, TheArrowsAndTheSoundingMovesPlayTheCarouselHooks) {
    ViewsFixture f;
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
        << error;
    auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
    // The audio manager takes ownership in the next statement, so this pointer is good only while
    // audio lives.
    auto* backend = silent.get();
    Rummy::Audio::RummyAudioManager audio(std::move(silent), std::move(hooks));
    // Reduces each played path to its bare name, so "sounds/tick_1.wav" would become "tick_1" and
    // folders and formats do not matter. The list keeps growing, so each later expectation repeats
    // the earlier sounds.
    const auto heard = [&] {
        std::vector<std::string> clips;
        for (const auto& p : backend->Played())
            clips.push_back(std::filesystem::path(p.path).stem().string());
        return clips;
    };
    f.menu->JumpToSelectedRuleset();
    f.Step();
    f.menu->SlideCarouselToNextCard(-1);
    EXPECT_TRUE(heard().empty()) << "no move past the first card, no sound";
    f.menu->SlideCarouselToNextCard(+1);
    f.Steps(10);
    EXPECT_EQ(heard(), std::vector<std::string>{"button_1"}) << "the arrow's tap";
    // The arrow has left the carousel on card 1, so this is a move of one card. The last argument
    // asks for sound; the jump to the selected card at the start made none.
    f.menu->JumpToIndex(0, 0.25f, TBXLeaguesRulesetEditMenu::TweenEasing::Linear, true);
    f.Steps(10);
    f.menu->SetLastKnownCardIndex(2, true);
    EXPECT_EQ(heard(), (std::vector<std::string>{"button_1", "tick_1", "tick_1"}))
        << "a tick for the card passed and one for the card taken";
}

TEST(RulesetViews, CardsOfferSelectingOnlyForAnUnlockedRulesetNeitherSelectedNorNew) {
    ViewsFixture f;
    auto* rulesets = f.leagues->rulesets;
    // Sets the flag directly. SetUnlockConditionMet would also mark the ruleset as newly unlocked,
    // and the card would then not offer selecting.
    rulesets->configuration->GetRulesetById("jokers")->isUnlockConditionMet = true;
    // With card 1 in the middle, 200 units remain on each side for its 300-unit neighbours. All
    // three cards are then partly in view, and Card() can find them.
    f.menu->JumpToIndex(1, 0.0f, TBXLeaguesRulesetEditMenu::TweenEasing::Linear, false);
    f.Step();
    auto* classic = f.Card(0);
    auto* jokers = f.Card(1);
    auto* online = f.Card(2);
    ASSERT_TRUE(classic && jokers && online);
    EXPECT_FALSE(classic->saveButton->Interactable()) << "selected";
    EXPECT_EQ(classic->textSelected->GetText(), "Selected");
    EXPECT_TRUE(jokers->saveButton->Interactable());
    EXPECT_EQ(jokers->textSelected->GetText(), "Select");
    // The third ruleset was never unlocked, so besides the disabled button it shows the lock icon
    // and the "Locked" header.
    EXPECT_FALSE(online->saveButton->Interactable()) << "locked";
    EXPECT_TRUE(online->lockIcon->GetObject().IsActiveSelf());
    EXPECT_EQ(online->textHeader->GetText(), "Locked");
    f.Render("ruleset_picker");
    // Invoking the listeners stands for a tap on "Select", which must reach the manager and not
    // only the card.
    jokers->saveButton->onClick.Invoke();
    EXPECT_EQ(rulesets->selectedRuleset->GetId(), "jokers");
}

TEST(RulesetViews, TheCloseButtonResetsToTheSelectedRulesetAndOnlyRaisesTheChange) {
    ViewsFixture f;
    int changes = 0;
    f.leagues->rulesets->onSelectedRulesetChanged += [&] { ++changes; };
    // Moves to card 2 without selecting it, so that the return to card 0 can be seen.
    f.menu->JumpToIndex(2, 0.0f, TBXLeaguesRulesetEditMenu::TweenEasing::Linear, false);
    f.menu->closeButton->onClick.Invoke();
    EXPECT_EQ(changes, 1);
    // Checked without a step in between: the index is reset within the click itself, not at the
    // end of a slide.
    EXPECT_EQ(f.menu->lastKnownCardIndex, 0);
    EXPECT_EQ(f.leagues->rulesets->selectedRuleset->GetId(), "classic");
}

// Follows the presentation in step counts: after 3 steps card 1 is centred, after 12 more it is
// unlocked and still in view, and after another 25 the carousel is back on card 0. Changing the
// durations of the slides or pauses means changing these counts.
TEST(RulesetViews, ANewlyUnlockedRulesetIsShownLockedThenUnlockedThenTheSelectedOneReturns) {
    ViewsFixture f;
    auto* rulesets = f.leagues->rulesets;
    auto jokers = rulesets->configuration->GetRulesetById("jokers");
    jokers->SetUnlockConditionMet();
    ASSERT_TRUE(jokers->IsUnlockedRecently());
    f.menu->JumpToSelectedRuleset();
    // Starts the presentation, which puts the lock back at once so that the player can watch it
    // open.
    f.menu->OnViewWasShown();
    EXPECT_TRUE(jokers->IsLocked()) << "drawn locked first";
    f.Steps(3);
    EXPECT_EQ(f.menu->GetCurrCardIndexFromCarousel(), 1);
    f.Steps(12);  // the slide and, without an unlock clip, the same again
    EXPECT_FALSE(jokers->IsLocked());
    EXPECT_FALSE(jokers->IsUnlockedRecently());
    EXPECT_EQ(f.menu->GetCurrCardIndexFromCarousel(), 1) << "it stays in view";
    f.Steps(25);
    EXPECT_EQ(f.menu->GetCurrCardIndexFromCarousel(), 0);
    // This is the count that the next-game line's badge shows, so seeing the presentation also
    // clears the badge at the line's next refresh.
    EXPECT_EQ(rulesets->GetNumberOfRulesetsUnlockedRecently(), 0);
}

// Takes the count of new rulesets from 0 to 1 and back to 0. The badge pointer must follow: null,
// set, and null again.
TEST(RulesetViews, TheNextGameLineNamesTheRulesetAndCountsNewOnes) {
    ViewsFixture f;
    f.line->Populate();
    EXPECT_EQ(f.line->rulesetDescription->GetText(), "Next game: classic rules");
    EXPECT_EQ(f.line->badge, nullptr);
    f.leagues->rulesets->configuration->GetRulesetById("jokers")->SetUnlockConditionMet();
    // The line does not watch the count, so it has to be populated again before the badge appears.
    f.line->Populate();
    ASSERT_NE(f.line->badge, nullptr);
    f.Step();
    f.Render("ruleset_next_game_line");
    // Clears only the mark for being new; the ruleset stays unlocked, and the badge must still go.
    f.leagues->rulesets->configuration->GetRulesetById("jokers")->ToggleUnlockedRecently(false);
    f.line->Populate();
    EXPECT_EQ(f.line->badge, nullptr);
}

// While a leagues game is in progress the picker stays shut: a tap on the
// line's button explains why in the tooltip for two seconds, a second tap
// while it shows changes nothing, and each tap is reported; a layout change
// closes the tooltip at once. With the picker free the tap opens it.
TEST(RulesetViews, WhileALeaguesGameIsOnTheTooltipExplainsForTwoSeconds) {
    ViewsFixture f(true);
    // With the capability off, a tap would return before it reached the tooltip or the analytics
    // event, so the switch is turned on and checked first.
    f.leagues->remote["leagues_ruleset_enabled"] = "true";
    f.leagues->rulesets->LoadFirebaseRemoteCallback(false);
    ASSERT_TRUE(f.leagues->rulesets->isRulesetCapabilityEnabled());
    f.screensLeagues->gameActive = true;
    f.line->Populate();
    auto* tooltip = f.line->tooltipView.Get();
    ASSERT_NE(tooltip, nullptr);
    const auto clicks = [&] {
        // The comparison adds 1 for each event of that name, so other events do not disturb the
        // count.
        int n = 0;
        for (const auto& e : f.analytics.events) n += e.name == "RuleSetClicked";
        return n;
    };
    f.line->rulesetMenuButton->onClick.Invoke();
    // Six steps take about 0.3 s, longer than the 0.2 s presentation set in the template.
    f.Steps(6);
    EXPECT_TRUE(tooltip->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(tooltip->label->GetText(), TBX::Leagues::LeaguesText("LEAGUES_GAME_RESUME"));
    f.Render("ruleset_tooltip");
    // OnClickRuleset finds the tooltip active and starts no second countdown, so the times below
    // still run from the first tap.
    f.line->rulesetMenuButton->onClick.Invoke();
    EXPECT_EQ(clicks(), 2) << "the second tap is reported too";
    f.Steps(26);  // 1.6 s of the tooltip's two
    EXPECT_TRUE(tooltip->GetObject().IsActiveInHierarchy()) << "still up at 1.9 s";
    // Twelve more steps are about 0.7 s, which brings the total to roughly 2.6 s and leaves room
    // for the 0.2 s dismissal.
    f.Steps(12);
    EXPECT_FALSE(tooltip->GetObject().IsActiveInHierarchy()) << "gone after two seconds";

    f.line->rulesetMenuButton->onClick.Invoke();
    f.Steps(6);
    ASSERT_TRUE(tooltip->GetObject().IsActiveInHierarchy());
    // No step follows before the check, because the line dismisses the tooltip immediately and
    // without an animation.
    f.line->HandleScreenSizeChanged(KVT::UI::KVTLayout());
    EXPECT_FALSE(tooltip->GetObject().IsActiveInHierarchy()) << "closed at once";

    f.screensLeagues->gameActive = false;
    f.line->rulesetMenuButton->onClick.Invoke();
    f.Steps(6);
    // The template has no hub panel above the line, so there is no opening animation to check.
    // What can be seen is that the tooltip stays away.
    EXPECT_FALSE(tooltip->GetObject().IsActiveInHierarchy());
    // Two taps in the first part, one before the layout change and one with the picker free make
    // four.
    EXPECT_EQ(clicks(), 4);
}

// Builds a lone element instead of the whole banner. Its logo handle stays unset, so this also
// covers Populate without a logo.
TEST(RulesetViews, TheVersusBannerJoinsTheRuleLines) {
    ViewsFixture f;
    auto& element = f.world.CreateObject("Element").Add<TBXLeaguesRulesetPlayfieldVSElement>();
    auto& label = element.GetObject().Add<Engine::UI::Label>();
    // Sets by hand the handle that a template would fill through "rulesetText".
    element.rulesetText = Engine::Handle<Engine::UI::Label>(&label);
    element.Populate(*f.leagues->rulesets->configuration->GetRulesetById("jokers"));
    // Two rules with one break between them, and none before or after.
    EXPECT_EQ(label.GetText(), "Line one of jokers\nLine two");
}

}  // namespace
}  // namespace RulesetsTest
