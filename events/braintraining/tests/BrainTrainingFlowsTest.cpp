// The player-facing flows: the event page opened once with its pending
// badge and invalid points handed over, its controls, the first-time
// overlay, the prompts, the toast spacing, the reminder, the page music,
// the restore link, the player data and the support data.
#include <gtest/gtest.h>

#include "events/braintraining/KVTBrainTrainingEventsMusicProviderSO.h"
#include "events/braintraining/KVTBrainTrainingSupportSource.h"
#include "events/braintraining/tests/BrainTrainingFixture.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

class BrainTrainingFlows : public BrainTrainingFixture {};

TEST_F(BrainTrainingFlows, PageOpensOnceAndTakesOverTheBadgeAndInvalidPoints) {
    auto& m = Running();
    auto a = m.activeEvent();
    a->hasPendingBadgeAnimation = true;
    a->cardGamePendingInvalidPoints = 3;
    auto* p = m.ShowEventPage("EventHub", false, {}, true);
    ASSERT_EQ(p, &*page);
    EXPECT_TRUE(page->configuredWithPendingBadge);
    // The page must receive the 3 invalid points before the manager clears them; together with the
    // 0 below this fixes the order of configuring first and clearing second.
    EXPECT_EQ(page->pendingCardInvalidAtConfigure, 3);
    EXPECT_FALSE(a->hasPendingBadgeAnimation);
    EXPECT_EQ(a->cardGamePendingInvalidPoints, 0);
    // The exact list also fixes the order: the page's opening sound, then the overlay's.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sagaMapOpen", "brainEventPageFTUEShown"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "overlay"), 1);
    EXPECT_TRUE(m.hasViewedFTUEOverlay());
    auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "OpenedBrainTrainingEventPage"), 1);
    // A second opening returns the open page and does nothing else.
    a->cardGamePendingInvalidPoints = 2;
    // Emptied so that a sound from the second opening could not hide among those of the first.
    sounds.clear();
    EXPECT_EQ(m.ShowEventPage("EventHub", false, {}, true), p);
    EXPECT_EQ(page->configured, 1);
    EXPECT_TRUE(sounds.empty());
    // The new invalid points stay on the event, because the page already open is not configured
    // again and so could not take them over.
    EXPECT_EQ(a->cardGamePendingInvalidPoints, 2);
    // Each frame: the time left and the interactivity.
    Tick(m, DateTime(2024, 1, 10, 16, 0, 0));
    // From 16:00 on the 10th to midnight at the start of the 12th is 8 + 24 = 32 hours.
    EXPECT_EQ(page->lastSeconds, 32 * 3600);
    EXPECT_EQ(page->lastTimeText, "2d 9h");
    EXPECT_GE(page->interactivityRefreshes, 1);
}

TEST_F(BrainTrainingFlows, DismissCatchesTheAnimationStartPointsUp) {
    auto& m = Running();
    auto a = m.activeEvent();
    m.ShowEventPage("EventHub", false, {}, true);
    // The points change behind the open page without any flight, so only the dismissal can bring
    // the start points level with them.
    a->cardGamePoints = 4;
    a->miniGamePoints = 1;
    // The recording view finishes the dismissal at once, so the closed page and the displayed hub
    // can be checked right after the press.
    page->back();
    EXPECT_EQ(a->cardGameAnimationStartPoints, 4);
    EXPECT_EQ(a->miniGameAnimationStartPoints, 1);
    EXPECT_EQ(m.eventPageController(), nullptr);
    EXPECT_TRUE(hub->displayed);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "page dismissed"), calls.end());
}

TEST_F(BrainTrainingFlows, ControlsOfARunningAndOfACompletedEvent) {
    struct Case {
        const char* name;
        bool completed;
        const char* control;
        // The expected analytics names that begin with "Clicked", in order; a completed event must
        // send none.
        std::vector<std::string> events;
        // What the manager's lastKnownEntryPoint must hold after the press. It stays empty for the
        // card image, which reports through the setLastEntryPoint service instead.
        const char* entryPoint;
        bool rewardCollection;
    } cases[] = {
        {"play",
         false,
         "play",
         {"ClickedBrainTrainingEventPlayMiniGameButton"},
         "PlayMiniGameButton",
         false},
        {"mini image",
         false,
         "mini",
         {"ClickedBrainTrainingEventMiniGameIcon"},
         "MiniGameIcon",
         false},
        {"card image", false, "card", {"ClickedBrainTrainingEventCardIcon"}, "", false},
        {"completed play", true, "play", {}, "", true},
        {"completed mini image", true, "mini", {}, "", false},
        {"completed card image", true, "card", {}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        entryPoints.clear();
        // A new manager for each case, so an entry point or an open page left by the case before
        // cannot satisfy this one.
        auto& m = Running();
        // Done before the page opens, so the opening and the press both see a completed event.
        if (c.completed) Complete(m);
        m.ShowEventPage("EventHub", false, {}, false);
        // Drops the events sent by starting and opening, leaving those of the press.
        analytics.events.clear();
        // Made a std::string so that the comparisons below look at the characters and not at
        // pointers.
        const std::string control = c.control;
        (control == "play"   ? page->playMiniGame
         : control == "mini" ? page->miniGameImage
                             : page->cardGameImage)();
        // Only the click events are compared, so other analytics sent by the same press do not
        // disturb the case.
        std::vector<std::string> clicked;
        for (const auto& e : EventNames())
            if (e.rfind("Clicked", 0) == 0) clicked.push_back(e);
        EXPECT_EQ(clicked, c.events);
        EXPECT_EQ(m.lastKnownEntryPoint(), c.entryPoint);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "reward collection"),
                  c.rewardCollection ? 1 : 0);
        // The card image of a running event leads back to the card game: it notes the entry point
        // and closes the page. On a completed event the press sends no click event.
        if (control == "card" && !c.completed) {
            EXPECT_EQ(entryPoints, std::vector<std::string>{"CardIcon"});
            EXPECT_EQ(m.eventPageController(), nullptr);
        }
        if (control == "play" && !c.completed) {
            // Pressing play is what marks the event attempted, the mark on which the ended prompt
            // depends.
            EXPECT_TRUE(m.activeEvent()->HasEventBeenAttempted());
            EXPECT_EQ(analytics.events.back().parameters.at("parameter_mini_game"), "memory");
        }
    }
}

TEST_F(BrainTrainingFlows, OverlayWaitsWhilePointsAnimate) {
    auto& m = Running();
    // The flag is set by hand because the recording points display never animates. The overlay is
    // held back while it is set and due again as soon as it clears.
    m.activeEvent()->areCardGamePointsAnimating = true;
    EXPECT_FALSE(m.ShouldShowFTUEOverlay());
    m.activeEvent()->areCardGamePointsAnimating = false;
    EXPECT_TRUE(m.ShouldShowFTUEOverlay());
    // With false the info button's sound is heard, not the one of the first opening. Showing the
    // overlay this way also counts as having viewed it, so it is not due again.
    m.ShowFTUEOverlay(false);
    EXPECT_EQ(sounds.back(), "brainEventPageInfoButtonPressed");
    EXPECT_FALSE(m.ShouldShowFTUEOverlay());
}

TEST_F(BrainTrainingFlows, NewEventPromptOnceThenThePage) {
    auto& m = Running();
    EXPECT_TRUE(m.AttemptToShowStartupPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "BrainTrainingEventFirstPrompt");
    EXPECT_EQ(prompts[0].image, "brain/prompt");
    EXPECT_TRUE(prompts[0].showTimer);
    // Refused although neither button was pressed yet: showing the prompt is what uses it up, not
    // the player's answer.
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt());
    // The entry point is made of "TryNow_" and the popup's name, so the source of the visit can be
    // told from it; the event page opens in the same press.
    prompts[0].playAction();
    EXPECT_EQ(entryPoints, std::vector<std::string>{"TryNow_BrainTrainingEventFirstPrompt"});
    EXPECT_NE(m.eventPageController(), nullptr);
    prompts[0].closeAction();
    EXPECT_EQ(calls.back(), "play menu");
}

// An event that has ended prompts only if the player started it and did not finish it; the table
// takes away one condition at a time.
TEST_F(BrainTrainingFlows, EndedPromptOnlyForAnAttemptedUnfinishedEvent) {
    struct Case {
        const char* name;
        bool attempted, completed, shown;
    } cases[] = {
        {"attempted", true, false, true},
        {"never attempted", false, false, false},
        {"completed", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // The case before left the clock on 12 January, so it goes back before the new manager is
        // placed; otherwise there would be no active event to prepare.
        clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
        auto& m = Running();
        if (c.attempted) m.activeEvent()->MarkEventAttempted();
        if (c.completed) Complete(m);
        // One hour past the end at midnight. Tick's second frame matters here, since the first
        // still judges the event by the earlier time.
        Tick(m, DateTime(2024, 1, 12, 1, 0, 0));
        ASSERT_TRUE(m.expiredEvent());
        EXPECT_EQ(prompts.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(prompts[0].popupName, "BrainTrainingEventHasEnded");
            // The event itself remembers that the prompt was shown, so asking again is refused
            // although it is still the expired event.
            EXPECT_TRUE(m.expiredEvent()->HasSeenEventEndedPopup());
            EXPECT_FALSE(m.AttemptToShowEventExpiredPrompt());
        }
    }
}

TEST_F(BrainTrainingFlows, ToastOncePerTwoDealsUnlessATierCompletes) {
    auto& m = Running();
    // Five card points fill the first tier's card half, 5 of 5, while its mini-game half is at 0
    // of 3. The toast therefore sends the player to the mini game.
    for (int i = 0; i < 5; ++i) m.AttemptToAwardCardPoint();
    m.ShowPlayfieldButtonToast();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("BRAIN_TRAINING_EVENT_PLAY_MINIGAME_TO_PROGRESS"), std::string::npos);
    // Three attempts in a row, of which none shows a toast: right after the first toast, and again
    // after a single deal, the count has not run out.
    m.ShowPlayfieldButtonToast();
    m.OnEventGameDealt();
    m.ShowPlayfieldButtonToast();
    EXPECT_EQ(toasts.size(), 1u);
    m.OnEventGameDealt();
    m.OnEventGameDealt();  // never below zero
    EXPECT_EQ(m.numDealsUntilNextToastShown, 0);
    m.ShowPlayfieldButtonToast();
    EXPECT_EQ(toasts.size(), 2u);
    // A completed tier lets it show at once; the new tier's card half is empty.
    m.AttemptToAwardMiniGamePoints(3);
    EXPECT_EQ(m.numDealsUntilNextToastShown, 0);
    // Validity is a separate condition from the spacing: the count allows a toast, but the second
    // tier has no card points yet, so there is nothing to announce.
    EXPECT_FALSE(m.ToastStillValid());
    m.ShowPlayfieldButtonToast();
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(BrainTrainingFlows, ReminderAtNoonOfTheQueuedStartDay) {
    // Exists before the manager is placed, so the manager can register with it as a provider.
    KVT::Testing::RecordingNotificationManager notifications;
    auto& m = Running();
    EXPECT_EQ(notifications.providers.size(), 1u);
    EXPECT_TRUE(m.GetLocalNotificationsToSchedule().empty());  // notifications off
    notifications.permissionStatus = Common::KVTINotificationManager::PermissionStatus::Allowed;
    auto list = m.GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 1u);
    // The next event starts on Tuesday 16 January, a week after the running one of the 9th, and
    // the reminder falls at noon of that day.
    EXPECT_EQ(list[0].fireDate, DateTime(2024, 1, 16, 12, 0, 0));
    EXPECT_EQ(list[0].requestCode, 41);
    EXPECT_EQ(list[0].notificationChannelID, "BrainTrainingEventNotificationChannelID");
    EXPECT_EQ(list[0].badgeCount, 0);
    ASSERT_TRUE(list[0].userInfo);
    EXPECT_EQ(std::get<bool>(list[0].userInfo->at("isBrainTrainingEventReminder")), true);
    // One second past the reminder's time. The clock moves without a frame, so the queued event is
    // not activated and only the elapsed time can empty the list.
    clock.Set(DateTime(2024, 1, 16, 12, 0, 1));
    m.upcomingEvents.front()->SetEventStartTime(DateTime(2024, 1, 16, 0, 0, 0));
    EXPECT_TRUE(m.GetLocalNotificationsToSchedule().empty());
    // The manager ends here, ahead of the local notification manager, and must take itself off the
    // provider list.
    manager.reset();
    EXPECT_TRUE(notifications.providers.empty());
}

TEST_F(BrainTrainingFlows, MusicStopsWhileThePageAnimatesAndFollowsThePoints) {
    auto& m = Running();
    // With no points in the tier the warming-up track is chosen; a single mini-game point is
    // enough to change it.
    EXPECT_EQ(m.GetPageMusicTrack(), &m.warmingUpMusicTrack);
    m.activeEvent()->miniGamePoints = 1;
    EXPECT_EQ(m.GetPageMusicTrack(), &m.doingWellMusicTrack);
    // No music manager exists yet, so playing must end in a log entry and not in a crash; the load
    // that follows covers the missing provider in the same way.
    m.HandlePlayMusic();
    EXPECT_TRUE(Logged("KVTMusicManager is null") >= 1);
    m.LoadMusicProviderIfAny();
    EXPECT_GE(Logged("Music Provider was not assigned"), 1);
    // From here on the manager finds a music manager, and the same calls that were only logged
    // before take effect.
    Audio::KVTMusicManager music(nullptr);
    m.musicProvider = std::make_shared<OneSong>();
    m.LoadMusicProviderIfAny();
    // Both tracks are still without a clip, so there is no track name to give even though the
    // provider has a song.
    EXPECT_EQ(m.GetMusicTrack(), std::nullopt);  // the tracks hold no clip
    m.HandlePlayMusic();
    EXPECT_TRUE(music.isPlaying());
    // A badge animation silences the page music; the flag is cleared again below so that the audio
    // setting is tested alone.
    m.activeEvent()->isBadgeAnimating = true;
    m.HandlePlayMusic();
    EXPECT_FALSE(music.isPlaying());
    m.activeEvent()->isBadgeAnimating = false;
    audioOn = false;
    m.HandlePlayMusic();
    // The music had already stopped for the badge, so this checks that it is not started again
    // while audio is off.
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(BrainTrainingFlows, MusicProviderFollowsTheTierPoints) {
    KVTBrainTrainingEventsMusicProviderSO provider;
    // Asked before any manager is placed, the provider answers with no song and volume 0 instead
    // of failing.
    EXPECT_EQ(provider.GetNextSong(), nullptr);
    EXPECT_EQ(provider.GetNextVolume(), 0.0f);
    auto& m = Running();
    m.warmingUpMusicTrack = {std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{"warm", 1}),
                             0.4f};
    m.doingWellMusicTrack = {std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{"well", 1}),
                             0.8f};
    EXPECT_EQ(provider.GetNextSong()->path, "warm");
    // One card point moves the provider from the warming-up clip to the other one, just as a
    // mini-game point does in the test above; the volume changes along with the clip, from 0.4 to
    // 0.8.
    m.AttemptToAwardCardPoint();
    EXPECT_EQ(provider.GetNextSong()->path, "well");
    EXPECT_EQ(provider.GetNextVolume(), 0.8f);
    EXPECT_EQ(m.GetMusicTrack(), std::optional<std::string>("well"));
    EXPECT_FALSE(provider.NoSongsLeftBeforeLooping());
}

// The value is a number of past weeks. More than 53 is cut to 53, so 100 restores 53, while 0 and
// text that is no integer are refused with a log entry and add nothing.
TEST_F(BrainTrainingFlows, RestoreRecreatesPastWeeksAsArchives) {
    struct Case {
        const char* value;
        bool handled;
        std::size_t weeks;
        const char* message;
    } cases[] = {
        {"3", true, 3, nullptr},
        {"100", true, 53, nullptr},
        {"0", false, 0, "out of range. Restore weeks = 0."},
        {"abc", false, 0, "is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto& m = Started();
        m.brainTrainingEventArchiveCollection();
        // Counted before the restore so that the case measures only the weeks it adds.
        const auto before = m.brainTrainingEventArchiveCollection()->GetEventArchivesTyped().size();
        EXPECT_EQ(m.HandleMultiRestoreParameters({{"brain", c.value}}), c.handled);
        const auto& list = m.brainTrainingEventArchiveCollection()->GetEventArchivesTyped();
        EXPECT_EQ(list.size() - before, c.weeks);
        if (c.message) {
            EXPECT_GE(Logged(c.message), 1);
        }
        if (c.weeks == 3) {
            // Weeks count back from the running event of 9 January, newest first: 2 January, 26
            // December, 19 December. Each lasts three days, like the live event.
            EXPECT_EQ(list[0]->startTime(), DateTime(2024, 1, 2, 0, 0, 0));
            EXPECT_EQ(list[0]->endTime(), DateTime(2024, 1, 5, 0, 0, 0));
            EXPECT_EQ(list[1]->startTime(), DateTime(2023, 12, 26, 0, 0, 0));
            EXPECT_EQ(list[2]->startTime(), DateTime(2023, 12, 19, 0, 0, 0));
            // Kept as given: the last badge without completion; mini games 30 / 12.
            EXPECT_EQ(list[0]->highestBadgeTierCompleted(), Tier::Fourth);
            EXPECT_FALSE(list[0]->eventCompleted());
            EXPECT_EQ(list[0]->miniGamesCompleted(), 2);
            // Restoring again leaves the stored weeks as they were.
            EXPECT_TRUE(m.HandleMultiRestoreParameters({{"brain", "3"}}));
            // The list is a reference to the collection's own, so it reflects the second restore
            // too; a repeat that stored the weeks again would make it 6.
            EXPECT_EQ(list.size(), 3u);
        }
        if (c.weeks == 53) {
            // The last of 53 weeks starts 53 x 7 = 371 days before 9 January 2024, which is 3
            // January 2023.
            EXPECT_EQ(list.back()->startTime(), DateTime(2023, 1, 3, 0, 0, 0));
        }
    }
    auto& m = Started();
    // A link without the "brain" key is left to others: it is not handled, and the number is not
    // looked at.
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"travel", "3"}}));
}

TEST_F(BrainTrainingFlows, PlayerDataOfTheActiveEvent) {
    auto& m = Running();
    Common::KVTPlayerData none;
    auto& a = *m.activeEvent();
    a.currentTier = Tier::Second;
    a.cardGamePoints = 4;
    a.rewardsStatus()->highestCompletedBadgeTier = Tier::First;
    a.totalMiniGamesCompleted = 2;
    // The current event is filled in beforehand by another kind, and the manager must leave that
    // entry as it is while adding its own.
    Common::KVTPlayerData data{{"parameter_current_event", std::string("Other")}};
    deal.emplace(Common::KVTDealBase::Type::Random);
    m.PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::string>(data.at("parameter_current_event")), "Other");
    EXPECT_EQ(std::get<std::string>(data.at("parameter_current_event_week")), "Week 1");
    EXPECT_EQ(std::get<std::string>(data.at("parameter_shuffle")), "BrainTrainingEvent");
    // Points earned run over all tiers: the 5 of the completed first tier plus 4 in the second
    // make 9. The 50 needed below is likewise the sum over all four tiers.
    EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_brain_training_event_card_point_earned")),
              9);
    EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_brain_training_event_card_point_needed")),
              50);
    // The badge tier is the highest one completed, 1, and not the current tier, which is 2.
    EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_brain_training_event_badge_tier")), 1);
    // Days count from Sunday as 0, so the Tuesday start gives 2; the 9th to the 12th gives the 3
    // days below.
    EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_brain_training_event_start_day_of_week")),
              2);
    EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_brain_training_event_num_of_days")), 3);
    EXPECT_EQ(std::get<std::int32_t>(data.at("stat_brain_training_badges ")), 1);
    EXPECT_EQ(std::get<std::int32_t>(data.at("stat_total_brain_training_event_deals_completed")),
              2);
    // Outside an event deal and the mini game only the numbers.
    deal.emplace(Common::KVTDealBase::Type::Daily);
    // A fresh container, so that an entry missing from it was not written for the daily deal.
    Common::KVTPlayerData plain;
    m.PopulatePlayerData(plain);
    EXPECT_FALSE(plain.contains("parameter_current_event"));
    EXPECT_TRUE(plain.contains("stat_total_brain_training_events_completed"));
    // The active mini game alone brings the event's entries back, although the deal is still the
    // daily one.
    miniGame.isActive = true;
    m.PopulatePlayerData(none);
    EXPECT_TRUE(none.contains("parameter_current_event"));
}

// The support data reads the kind through its source: "Off" without the
// manager; with it, the active event's tier and points against the tier's
// requirements.
TEST_F(BrainTrainingFlows, TheSupportDataShowsTheTierAndItsPoints) {
    // Builds the data centre anew on each call, so the same lambda shows the state before and
    // after the manager is placed.
    const auto entries = [] {
        Common::KVTServiceDataCenter::Sources sources;
        sources.eventsHubAvailable = [] { return true; };
        sources.brainTraining = BrainTrainingSupportSource();
        return Common::KVTServiceDataCenter(std::move(sources)).RetrieveHelpshiftData();
    };
    EXPECT_EQ(entries().at("Brain Training Events Enabled"), "Off");
    // Without the manager the progress entry is left out altogether, not written as an empty text.
    EXPECT_FALSE(entries().contains("Brain Training Event Progress"));
    EXPECT_EQ(SupportDetailedProgress(nullptr), std::nullopt);

    auto& m = Running();
    auto& a = *m.activeEvent();
    // Tiers unlike the fixture's own, with every requirement different, so the expected text shows
    // which tier and which half each number came from.
    a.SetBrainTrainingTiers(
        {{Tier::First, 10, 2}, {Tier::Second, 20, 4}, {Tier::Third, 30, 6}, {Tier::Fourth, 40, 8}});
    a.currentTier = Tier::Second;
    a.cardGamePoints = 7;
    a.miniGamePoints = 3;
    auto shown = entries();
    EXPECT_EQ(shown.at("Brain Training Events Enabled"), "On");
    // Progress is measured within the current tier: 7 of the second tier's 20 card points and 3 of
    // its 4 mini-game points, with nothing added for the first tier.
    EXPECT_EQ(shown.at("Brain Training Event Progress"), "Tier: Second, Card: 7/20, MiniGame: 3/4");
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
