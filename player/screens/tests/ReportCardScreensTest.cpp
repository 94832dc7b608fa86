// The report card on screen: the statistic cards (labels paired with
// records, parentheses, description, awards), the highlights popup's reveal
// with its sounds, skip and end state, its end-of-game step, and the profile
// page's cards when the game has a report card.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/reportcard/RummyReportCardStatisticsDefinition.h"
#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/TBXReportCardHighlightsAnimationSequence.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"
#include "player/statistics/RummyStatistics.h"

namespace PlayerScreensTest {
namespace {

using namespace TBX::ReportCard;
using Rummy::ReportCard::RummyReportCardGameFacts;
using Rummy::ReportCard::RummyReportCardStatisticsDefinition;
using Stat = RummyReportCardStatisticsDefinition::ModelStat;
using T = TBXReportCardTimeframe;

// Overriding this factory is what gives the game a report card; CardFixture creates its profile
// manager from this type.
struct WithReportCard : TBX::Profile::TBXPlayerProfileManager {
    std::unique_ptr<TBXReportCardManager> MakeReportCardManager(
        TBXReportCardConfiguration c) override {
        return std::make_unique<TBXReportCardManager>(std::move(c));
    }
};

// The English texts of the timeframe labels, from the game's text catalogue.
std::map<std::string, std::string> EnglishTimeframeTexts() {
    std::map<std::string, std::string> texts;
    // Reads the game's own catalogue from the source tree. If it cannot be opened the loop ends at
    // once and the map stays empty, which the caller's check for seven texts catches.
    std::ifstream in(RUMMY_SOURCE_DIR "/assets/localization/catalogue.csv");
    const std::string prefix = "TBX,REPORTCARD_TIMEFRAME_";
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 can match only at the start of the line, so this keeps the lines
        // that begin with the prefix.
        if (line.rfind(prefix, 0) != 0) continue;
        // 4 is the length of "TBX,", so the search finds the comma that ends the key. From
        // "TBX,REPORTCARD_TIMEFRAME_LIFETIME,All time: {0}" the key is
        // REPORTCARD_TIMEFRAME_LIFETIME and the text is everything behind that comma, further
        // commas included.
        const auto comma = line.find(',', 4);
        texts[line.substr(4, comma - 4)] = line.substr(comma + 1);
    }
    return texts;
}

// Builds the whole chain from statistics to card: definitions go into a configuration, the
// configuration into a profile manager that owns the report card, and the report card generates
// the records of a statistics manager. The derived members are destroyed before those of
// ScreensFixture, so stats, whose callbacks hold a plain pointer to the report card, goes before
// the profile manager that owns it.
struct CardFixture : ScreensFixture {
    std::optional<RummyReportCardGameFacts> game =
        RummyReportCardGameFacts{{35, 40}, 75, true, true};
    // Shares its objects with the configuration, so a change made through defs reaches the
    // definitions that the report card uses.
    StatisticList defs;
    std::unique_ptr<Rummy::Stats::RummyStatistics> stats;
    std::vector<std::string> sounds;
    TBXReportCardHighlightsServices services;

    explicit CardFixture(int count = 3) {
        TBXReportCardConfiguration config;
        const Stat kinds[] = {Stat::BestRoundScore, Stat::ExcellentRounds, Stat::TotalScoreBlowout,
                              Stat::GameWonByPlayer};
        // The kinds repeat after four, while ids and titles are numbered by i and stay unique for
        // any count.
        for (int i = 0; i < count; ++i) {
            auto d = std::make_shared<RummyReportCardStatisticsDefinition>(kinds[i % 4]);
            d->statisticId = "S" + std::to_string(i);
            d->titleText = "TITLE_" + std::to_string(i);
            d->descriptionText = "DESC {0}";
            d->descriptionSingularText = "DESC_ONE";
            // Three timeframes are asked for, but only BestEver may earn a comparison award.
            d->statisticCriteria = {T::Lifetime, T::BestEver, T::ThisGame};
            d->allowedComparisonAwards = {T::BestEver};
            // Reads game at each call, so a test can change the facts later, or reset them to
            // stand for no game at all.
            d->getAppModel = [this] { return game; };
            config.statistics.push_back(d);
            defs.push_back(d);
        }
        // The profile manager that owns this report card.
        profile.reset();
        // The manager made by the base fixture is released before this one is created, so the two
        // never exist side by side. config is moved from here on; its definitions remain reachable
        // through defs.
        profile = TBX::Profile::TBXPlayerProfileManager::Create<WithReportCard>(std::move(config));
        auto* card = profile->GetReportCardManager();
        stats = Rummy::Stats::RummyStatistics::CreateStatisticsManager(
            {}, [card](const AvailableLinkedStats& l) {
                return card->GenerateAllRequiredStatistics(l);
            });
        // Set before LoadMyData, so that the report card takes part in the load. The storage is
        // empty, so no saved values come in.
        stats->onLoadStatistics = [card](TBX::Stats::TBXStatistics& s) {
            card->OnLoadStatistics(s);
        };
        KVT::Common::KVTDictionaryStorage empty;
        stats->LoadMyData(empty);
        services.playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        // The angle brackets show that a text went through the lookup: a label reading "TITLE_0"
        // without them would have skipped it.
        services.lookUpText = [](const std::string& key) { return "<" + key + ">"; };
    }
    // Gives a single card without a popup: it instantiates the highlights template on the canvas
    // and returns its first card. No popup fills in the lookup, so it is set here. Each call makes
    // another object, and the caller does not own it.
    TBXReportCardStatisticView* Card() {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(
            "player/TBXReportCardHighlightsElement");
        Engine::Object* o = world.Instantiate(*t, canvasObject);
        auto* e = o->Find<TBXReportCardHighlightsElement>();
        auto* view = e->statisticViews[0].Get();
        view->lookUpText = services.lookUpText;
        return view;
    }
};

// The card shows its statistic's icon picture; a statistic without one, or
// whose picture is missing, shows no icon.
TEST(ReportCardScreens, CardShowsTheStatisticsIcon) {
    CardFixture fx;
    auto* card = fx.Card();
    ASSERT_NE(card->statImage.Get(), nullptr) << "the template names the icon";
    auto& def = *fx.defs[0];
    def.statisticIcon = "reportcard/icons/best_round_score.png";
    card->Populate(def, false);
    EXPECT_TRUE(card->statImage->GetObject().IsActiveSelf());
    ASSERT_TRUE(card->statImage->GetSprite().has_value());
    // The width shows that the real picture was loaded and not just some sprite set.
    EXPECT_EQ(card->statImage->GetSprite()->GetTexture()->Width(), 128);
    // The card is showing an icon when the loop starts, so Populate has to hide it actively and
    // cannot rely on the template's state.
    for (const char* icon : {"", "reportcard/icons/missing.png"}) {
        def.statisticIcon = icon;
        card->Populate(def, false);
        EXPECT_FALSE(card->statImage->GetObject().IsActiveSelf()) << icon;
    }
}

TEST(ReportCardScreens, CardPairsRecordsWithLabelsAndShowsItsAward) {
    CardFixture fx;
    auto& best = *fx.defs[0];
    // The casts state which kind of record each timeframe has: a cumulative one for the lifetime
    // and a maximum for the best ever. The 40 equals the higher of the two scores 35 and 40 in the
    // fixture's game, which makes it a best reached in this game.
    dynamic_cast<KVT::Stats::CumulativeRecord*>(best.GetRecordByTimeframe(T::Lifetime))->Update(7);
    best.GetRecordByTimeframe(T::BestEver);
    dynamic_cast<KVT::Stats::MaximumRecord*>(best.GetRecordByTimeframe(T::BestEver))->Update(40);
    auto* card = fx.Card();
    card->Populate(best, true);
    // Two records on three labels: the first and the third, the third in parentheses.
    EXPECT_TRUE(card->orderedStatLabels[0]->GetObject().IsActiveSelf());
    EXPECT_FALSE(card->orderedStatLabels[1]->GetObject().IsActiveSelf());
    EXPECT_TRUE(card->orderedStatLabels[2]->GetObject().IsActiveSelf());
    EXPECT_EQ(card->orderedStatLabels[0]->GetText(), "<REPORTCARD_TIMEFRAME_LIFETIME>");
    EXPECT_EQ(card->orderedStatLabels[2]->GetText(), "(<REPORTCARD_TIMEFRAME_BEST_EVER>)");
    EXPECT_EQ(card->titleLabel->GetText(), "<TITLE_0>");
    // The value display hides the description area.
    EXPECT_TRUE(card->statsContainer->IsActiveSelf());
    EXPECT_FALSE(card->descriptionContainer->IsActiveSelf());
    // A best ever reached this game earns the comparison award only.
    EXPECT_TRUE(card->comparisonAwardContainers[0]->IsActiveSelf());
    EXPECT_EQ(card->comparisonAwardLabel->GetText(), "<REPORTCARD_COMPARISON_BEST_EVER>");
    EXPECT_FALSE(card->emphasisAwardContainers[0]->IsActiveSelf());

    // With the game's English texts every value label shows its record's value.
    const auto english = EnglishTimeframeTexts();
    // Also fails when the catalogue could not be read, before the labels are compared with texts
    // that are not there.
    ASSERT_EQ(english.size(), 7u);
    // An unknown key comes back as it is, without the brackets of the fixture's lookup.
    card->lookUpText = [&](const std::string& key) {
        const auto it = english.find(key);
        return it == english.end() ? key : it->second;
    };
    card->Populate(best, true);
    EXPECT_EQ(card->orderedStatLabels[0]->GetText(), "All time: 7");
    EXPECT_EQ(card->orderedStatLabels[2]->GetText(), "(All-time best: 40)");
    // A text without the placeholder would still look right on screen while dropping the number,
    // so every timeframe text is checked, including those this card does not use.
    for (const auto& [key, text] : english)
        EXPECT_NE(text.find("{0}"), std::string::npos) << key << " hides its value";
    // The expectations below are written with the bracketed keys again.
    card->lookUpText = fx.services.lookUpText;

    // Without awards and with the description shown instead of the values.
    card->useStatDisplay = false;
    card->Populate(*fx.defs[2], false);
    EXPECT_FALSE(card->comparisonAwardContainers[0]->IsActiveSelf());
    EXPECT_TRUE(card->descriptionContainer->IsActiveSelf());
    EXPECT_EQ(card->descriptionText->GetText(), "<DESC 75>") << "the total score formats in";
    // A value of exactly 1 selects the singular text, which has no placeholder.
    fx.game->humanTotalScore = 1;
    card->Populate(*fx.defs[2], false);
    EXPECT_EQ(card->descriptionText->GetText(), "<DESC_ONE>");
    fx.game.reset();
    // ThisWeek is not among the three timeframes in the definitions' criteria, so there is no
    // record to take a value from; the game is gone as well.
    fx.defs[1]->descriptionTimeframe = T::ThisWeek;
    card->Populate(*fx.defs[1], false);  // no record of the timeframe: -1 hides it
    EXPECT_FALSE(card->descriptionContainer->IsActiveSelf());
}

// Adds the popup itself. Open makes it from its template, fills it and only then shows it; the
// other helpers use popup without a null check and are valid only after Open. closed counts how
// often the popup reported its closing.
struct PopupFixture : CardFixture {
    using CardFixture::CardFixture;
    TBXReportCardHighlightsController* popup = nullptr;
    int closed = 0;
    void Open(const StatisticList& list) {
        popup = KVT::UI::InstantiateMultiLayoutUI<TBXReportCardHighlightsController>(
            *ui, world, "player/TBXReportCardHighlights");
        ASSERT_NE(popup, nullptr);
        popup->PopulateWithStatistics(
            *ui, list, [this] { ++closed; }, services);
        ui->ShowView(popup, nullptr, {}, false, true);
    }
    TBXReportCardHighlightsElement& Shown() { return *popup->currentlyDisplayedElement; }
    // Next and Skip stand for the two phases of the popup: Skip is shown while the cards are
    // revealed and Next once they have settled.
    bool Next() { return Shown().nextButton->GetObject().IsActiveSelf(); }
    bool Skip() { return Shown().tapToSkipButton->GetObject().IsActiveSelf(); }
    // Seconds of frames.
    void Wait(float seconds) { Steps(static_cast<int>(seconds / 0.05f + 0.5f)); }
};

TEST(ReportCardScreens, RevealOneCardASecondWithSoundsThenTheNextButton) {
    PopupFixture fx(4);
    fx.Open(fx.defs);
    auto& e = fx.Shown();
    EXPECT_EQ(e.NumberAnimatingStats(), 3) << "three slots for four statistics";
    EXPECT_TRUE(fx.Skip());
    EXPECT_FALSE(fx.Next());
    // Start delay 0.5 s, then a card a second: the first has no sound.
    fx.Wait(0.7f);
    EXPECT_TRUE(e.statisticViews[0]->hasBeenPopulated);
    EXPECT_FALSE(e.statisticViews[1]->hasBeenPopulated);
    EXPECT_TRUE(fx.sounds.empty());
    // Now 1.7 s in, past the second card at 1.5 s; the next wait ends at 2.7 s, past the third at
    // 2.5 s. The 0.2 s to spare keep the checks clear of frame rounding.
    fx.Wait(1.0f);
    EXPECT_EQ(fx.sounds, std::vector<std::string>{"reportCardStatTwoSlideIn"});
    fx.Wait(1.0f);
    EXPECT_EQ(fx.sounds,
              (std::vector<std::string>{"reportCardStatTwoSlideIn", "reportCardStatThreeSlideIn"}));
    // The last card has appeared but has not settled, so the player can still only skip.
    EXPECT_FALSE(fx.Next());
    // Settled at 0.5 + 2 + 3 seconds.
    fx.Wait(3.0f);
    // 2.7 + 3.0 = 5.7 s, just past the 5.5 s at which the popup settles.
    EXPECT_TRUE(fx.Next());
    EXPECT_FALSE(fx.Skip());
    // The next button closes the popup and marks the highlights as seen.
    e.nextButton->onClick.Invoke();
    EXPECT_EQ(fx.closed, 1);
    EXPECT_TRUE(fx.profile->HasSeenPlayerProfileGameHighlights());
    // The completion came with the click, but the view needs frames to leave the screen.
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsShowingUI<TBXReportCardHighlightsController>());
    EXPECT_EQ(fx.sounds.back(), "reportCardPopupClosed");
}

// A card's icon plays its empty clip when the card appears, its show clip
// the icon delay later and its idle clip once the popup settles.
TEST(ReportCardScreens, TheIconPlaysItsEmptyShowAndIdleClipsInTurn) {
    PopupFixture fx(1);
    fx.Open(fx.defs);
    auto* card = fx.Shown().statisticViews[0].Get();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->statImage.Get(), nullptr);
    // The component is added while the start delay still runs, so it is there when the card
    // appears. Automatic playing is off so that only the card starts a clip.
    auto& clips = card->statImage->GetObject().Add<Engine::Anim::ClipAnimationComponent>();
    clips.playAutomatically = false;
    for (const char* name : {"Empty", "Show", "Idle"}) {
        auto clip = std::make_shared<Engine::Anim::AnimationClip>(name);
        // Far longer than the 3.7 s this test runs, so no clip ends by itself and IsPlaying tells
        // which one was started last.
        clip->SetLength(10.0f);
        clips.Player().AddClip(clip);
    }
    // The card appears at 0.5 s, its icon shows 2 s later, and the popup
    // settles at 3.5 s.
    fx.Wait(0.7f);
    EXPECT_TRUE(clips.Player().IsPlaying("Empty"));
    fx.Wait(2.0f);
    EXPECT_TRUE(clips.Player().IsPlaying("Show"));
    EXPECT_FALSE(fx.Next());
    // Now 3.7 s in. With a single card no further reveals are added, so the popup settles at 0.5 +
    // 3 = 3.5 s.
    fx.Wait(1.0f);
    EXPECT_TRUE(fx.Next());
    EXPECT_TRUE(clips.Player().IsPlaying("Idle"));
}

TEST(ReportCardScreens, LayoutChangeAndSkipJumpToTheEnd) {
    PopupFixture fx(1);
    fx.Open(fx.defs);
    // Still inside the 0.5 s start delay, so no card has appeared when the layout change comes.
    fx.Wait(0.1f);
    fx.popup->HandleScreenSizeChanged(fx.ui->currentLayout());
    EXPECT_TRUE(fx.Shown().SequenceWasCancelled());
    EXPECT_TRUE(fx.Shown().statisticViews[0]->hasBeenPopulated) << "cards jump to their end";
    EXPECT_TRUE(fx.Next());
    // Longer than the 3.5 s the whole reveal would take, so a cancelled sequence that went on
    // running would have had time to act.
    fx.Wait(4.0f);
    EXPECT_TRUE(fx.sounds.empty()) << "one card: no slide-in sound";

    PopupFixture skipped(2);
    skipped.Open(skipped.defs);
    skipped.Wait(0.1f);
    // Two taps without a frame between them must end with the popup closed exactly once.
    skipped.Shown().tapToSkipButton->onClick.Invoke();
    skipped.Shown().tapToSkipButton->onClick.Invoke();
    EXPECT_EQ(skipped.closed, 1);
}

TEST(ReportCardScreens, EndOfGameStepCompletesOnceWhenClosed) {
    PopupFixture fx(2);
    int completed = 0;
    TBXReportCardHighlightsAnimationSequence step(
        *fx.ui, fx.world, "player/TBXReportCardHighlights", fx.defs, false, fx.services);
    EXPECT_FALSE(step.canBeSkipped());
    // Close to the largest float: the step has no length of its own and ends when the popup is
    // closed, not by time.
    EXPECT_GT(step.GetDuration(), 1e38f);
    step.StartSequence([&] { ++completed; });
    ASSERT_NE(step.Popup(), nullptr);
    EXPECT_EQ(fx.sounds, std::vector<std::string>{"reportCardPopupShown"});
    ASSERT_FALSE(fx.analytics.events.empty());
    EXPECT_EQ(fx.analytics.events.back().name, "PopupShown");
    EXPECT_EQ(fx.analytics.events.back().parameters.at("parameter_popup_name"), "Game_Highlight");
    fx.Wait(0.2f);
    EXPECT_TRUE(step.Popup()->HandleBackButtonPressed());
    // The back key has already completed the step, so cancelling it afterwards must not call the
    // completion a second time.
    step.CancelSequence(true, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(step.Popup(), nullptr);

    // Without its template the step completes at once.
    TBXReportCardHighlightsAnimationSequence missing(*fx.ui, fx.world, "player/NoSuchPopup",
                                                     fx.defs, false, fx.services);
    // The counter is shared with the first step, so 2 means one more completion, and it comes
    // without any frame.
    missing.StartSequence([&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

// A tap on the popup's dimmer closes it as the back key does: the step
// completes once and the popup goes.
TEST(ReportCardScreens, ATapOnTheDimmerClosesThePopupAndCompletesTheStep) {
    PopupFixture fx(2);
    int completed = 0;
    TBXReportCardHighlightsAnimationSequence step(
        *fx.ui, fx.world, "player/TBXReportCardHighlights", fx.defs, false, fx.services);
    step.StartSequence([&] { ++completed; });
    ASSERT_NE(step.Popup(), nullptr);
    fx.Wait(0.2f);
    // A handle and not a plain pointer, because it is read again after the popup is destroyed and
    // must then give null.
    Engine::Handle<TBXReportCardHighlightsController> popup(step.Popup());
    auto* dim = popup->bgDim.Get();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->isVisible());
    dim->OnEventTriggerClicked();
    EXPECT_EQ(completed, 1);
    // The step lets go of the popup at once, while the popup itself lives on until its dismissal
    // has run its frames.
    EXPECT_EQ(step.Popup(), nullptr);
    fx.Wait(1.0f);
    EXPECT_EQ(popup.Get(), nullptr) << "dismissed by the tap, the popup is destroyed";
    EXPECT_FALSE(fx.ui->IsViewDisplayed());
}

// The end-of-game queue lets go of a step once it completes, so the step may
// be freed inside its own completion; the progression bar still hides.
TEST(ReportCardScreens, AStepFreedByItsCompletionStillHidesTheProgressionBar) {
    PopupFixture fx(2);
    int completed = 0, hidden = 0;
    auto owner = std::make_shared<TBXReportCardHighlightsAnimationSequence>(
        *fx.ui, fx.world, "player/TBXReportCardHighlights", fx.defs, true, fx.services);
    owner->hideProgressionUI = [&] { ++hidden; };
    // The completion resets owner, so the later call needs a pointer that does not go through it.
    // After CancelSequence this pointer is dangling, and only local variables are checked.
    auto* step = owner.get();
    step->StartSequence([&] {
        ++completed;
        owner.reset();
    });
    ASSERT_NE(step->Popup(), nullptr);
    fx.Wait(0.2f);
    // The step is destroyed while this call is still running. Whatever it does after calling the
    // completion cannot rest on its own members, yet hideProgressionUI must have been called once.
    step->CancelSequence(true, true);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hidden, 1);
}

TEST(ReportCardScreens, ProfilePageShowsOneCardPerStatisticBeforeTheNotice) {
    CardFixture fx(3);
    // Only the second statistic gets a priority, so it moves to the front; the two left at 0
    // follow in their original order, giving 1, 0, 2.
    fx.defs[1]->profilePagePriority = 1;
    for (const auto& d : fx.defs) d->statisticIcon = "reportcard/icons/games_won.png";
    TBX::Profile::TBXPlayerProfilePageServices s;
    s.lookUpText = fx.services.lookUpText;
    TBX::Profile::TBXPlayerProfilePages pages(*fx.ui, fx.world, "player/TBXPlayerProfilePage", s);
    auto* page = pages.ShowPlayerProfilePage("", {}, false, false);
    ASSERT_NE(page, nullptr);
    auto& e = *page->currentlyDisplayedElement;
    Engine::Object* container = e.statisticsContainer.Get();
    ASSERT_TRUE(container->IsActiveSelf());
    std::vector<std::string> titles;
    const Engine::Object* last = nullptr;
    // last follows every child, active or not, because the notice has to be the final one. Titles
    // are collected only from active children that hold a card.
    for (Engine::Object& child : container->Children()) {
        last = &child;
        auto* view = child.Find<TBXReportCardStatisticView>();
        if (view && child.IsActiveSelf()) titles.push_back(view->titleLabel->GetText());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"<TITLE_1>", "<TITLE_0>", "<TITLE_2>"}))
        << "priority order, 0 last";
    EXPECT_EQ(last, e.statisticsResetNotice.Get());
    // Cards on the page carry no award, and show their icon.
    for (Engine::Object& child : container->Children()) {
        if (auto* view = child.Find<TBXReportCardStatisticView>(); view && child.IsActiveSelf()) {
            EXPECT_FALSE(view->comparisonAwardContainers[0]->IsActiveSelf());
            // Asks for the whole chain of parents to be active, so an icon inside a hidden
            // container would not pass.
            EXPECT_TRUE(view->statImage->GetObject().IsActiveInHierarchy());
        }
    }
    fx.Steps(20);
    fx.Render("profile_cards");
}

}  // namespace
}  // namespace PlayerScreensTest
