/*
 * Drives weekly events from queueing through start to expiry under a clock the tests set. A
 * manager turns the latest time it has seen into a week number counted from its anchor, picks a
 * definition by that number and builds an instance spanning the week. Its checks keep the instance
 * in the upcoming, active or expired list and note each queueing, start and expiry in a shared
 * log. Definitions supply art and rewards, instances create the rewards status, and archives copy
 * the progress. Definitions must be set before the checks run, since without them no new event is
 * created.
 */
#pragma once
// A test event kind built on the framework's bases: one event a week from an
// anchor Monday (definitions taken in turn by week), a set number of levels,
// a badge reward whose status is earned from a set progress, and a manager
// whose status checks follow the pattern every kind follows. Times come from
// the app clock, which the tests drive (TestClock).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/KVTEventArchive.h"
#include "events/framework/KVTEventArchiveCollection.h"
#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventInstance.h"
#include "events/framework/KVTEventManagerBase.h"
#include "events/framework/KVTEventRewards.h"
#include "events/framework/KVTIEventAssets.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Testing {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// A deal of a given type.
class TestDeal : public Common::KVTDealBase {
public:
    // The deal date is fixed, so two test deals differ only by their type.
    explicit TestDeal(Type type) : KVTDealBase(type, DateTime(2026, 6, 1, 0, 0, 0)) {}
    std::string GetAnalyticsNameForLayout() const override { return "Test"; }
    const Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// The app clock at a local time, in a pinned zone (UTC by default).
class TestClock {
public:
    explicit TestClock(const char* zone = "UTC0");
    ~TestClock();
    // Not copyable, because the destructor resets the process-wide time source and the TZ
    // variable; a second copy would undo both while the first was still in use.
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;
    void Set(DateTime local);
    // Moves on from the last local time set, not from real time. From 10 June 12:00, a span of two
    // days gives 12 June 12:00.
    void Advance(TimeSpan span) { Set(now_ + span); }
    DateTime Now() const { return now_; }

private:
    std::string savedZone_;
    // Tells a TZ that was unset from one that was set but empty, so that the destructor can choose
    // between restoring and unsetting it.
    bool hadZone_ = false;
    // The local time as last set; the UTC value is derived from it and isn't kept here.
    DateTime now_;
};

// The art of a test event: pictures named after the event in a folder.
struct TestAssets : KVTIEventAssets {
    std::string name = "Test";
    std::string artFolder = "EventsTest/";
    // With the defaults this gives "EventsTest/Test_hub_icon"; a definition puts its own name in
    // place of "Test".
    std::string eventHubIcon() const override { return artFolder + name + "_hub_icon"; }
    std::string eventHubIconCompleted() const override {
        return artFolder + name + "_hub_icon_done";
    }
    std::string eventHubIconShadow() const override { return shadow; }
    std::string eventHubLockedOverlay() const override { return overlay; }
    std::string eventHubBackground() const override { return artFolder + "event_card_background"; }
    std::string playfieldButtonIcon() const override {
        // A test can replace the derived path by filling buttonIcon; left empty, it falls back to
        // the name in the folder.
        return buttonIcon.empty() ? artFolder + name + "_button_icon" : buttonIcon;
    }
    std::string eventPromptIcon() const override { return artFolder + name + "_prompt_icon"; }
    std::string eventHubIconBarEmptyIcon() const override { return emptyBarIcon; }
    std::string GetEventHubBarIcon(int argIndex) const override {
        // Only the sign of the index matters: a negative one gives no picture, while 0 and 7 give
        // the same one.
        return argIndex < 0 ? std::string() : artFolder + name + "_button_icon";
    }
    std::string shadow, overlay, emptyBarIcon, buttonIcon;
};

struct TestBadge : KVTIEventBadgeRewardDefinition {
    std::string GetBadgeSprite(const KVTIEventDefinition*,
                               const KVTIEventRewardsStatus*) const override {
        return "Images/Events/event_badge";
    }
    std::string GetBadgeBorderSprite(const KVTIEventDefinition*,
                                     const KVTIEventRewardsStatus*) const override {
        return border;
    }
    Engine::Color GetBadgeColor(const KVTIEventDefinition*,
                                const KVTIEventRewardsStatus*) const override {
        return color;
    }
    Engine::Color GetBadgeBorderColor(const KVTIEventDefinition*,
                                      const KVTIEventRewardsStatus*) const override {
        return borderColor;
    }
    KVTBadgeAspectMode GetBadgeIconAspectRatioMode() const override {
        return KVTBadgeAspectMode::FitInParent;
    }
    float GetBadgeIconAspectRatioScale() const override { return 1.0f; }
    Engine::Vector3 GetBadgeBorderRectTransformScale() const override { return {1.1f, 1.1f, 1}; }
    std::string border = "Images/Events/event_badge_border";
    Engine::Color color{0.9f, 0.6f, 0.1f, 1}, borderColor{1, 1, 1, 1};
};

// The badge pointer is returned even when hasBadge is false, so turning the flag off tests whether
// callers ask hasBadgeReward first. The badge is a member and lives exactly as long as these
// rewards.
struct TestRewards : KVTEventRewards {
    bool hasBadgeReward() const override { return hasBadge; }
    const KVTIEventBadgeRewardDefinition* badgeReward() const override { return &badge; }
    bool hasBadge = true;
    TestBadge badge;
};

// Another kind's rewards, for the type test of an instance's rewards.
struct OtherRewards : KVTEventRewards {};

struct TestDefinition : KVTEventDefinitionSO {
    // The name serves as both text key and picture name. It is copied into the key first, because
    // the move into art leaves the parameter unspecified.
    TestDefinition(int id, std::string name) {
        _definitionId = id;
        eventName.kvtKey = name;
        art.name = std::move(name);
    }
    const KVTIEventAssets* assets() const override { return &art; }
    const KVTEventRewards* rewards() const override { return rewardsObject.get(); }
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override {
        return theme;
    }
    TestAssets art;
    // Replaceable by a test, for instance with OtherRewards or null. rewards() hands out a raw
    // pointer into this object, so a swap can leave earlier pointers dangling.
    std::shared_ptr<KVTEventRewards> rewardsObject = std::make_shared<TestRewards>();
    std::optional<KVTEventHubWidgetThemeDefinition> theme;
};

struct TestDefinitions : KVTEventDefinitionCollectionSO<TestDefinition> {};

// Earned at a set value; saved under its writer's prefix.
class TestRewardsStatus : public KVTIEventRewardsStatus {
public:
    // Earned follows from the value alone and is independent of newlyEarned and the date: 0 is not
    // earned, 1 is.
    bool IsRewardEarned() const override { return value > 0; }
    std::int32_t GetCurrentRewardStatusValue() const override { return value; }
    bool IsNewlyEarned() const override { return newlyEarned; }
    void SetNewlyEarned(bool argNewReward) override { newlyEarned = argNewReward; }
    DateTime GetRewardEarnedDateTime() const override { return earned; }
    void SetRewardEarnedDateTime(DateTime argEarnedDate) override { earned = argEarnedDate; }
    void SaveMyData(Common::KVTIStorageWriter& w) override {
        w.SetInt("Value", value);
        w.SetBool("New", newlyEarned);
        w.SetDateTime("Earned", earned);
    }
    void LoadMyData(Common::KVTIStorageReader& r) override {
        // The keys must match those in SaveMyData. The defaults stand for a status never earned,
        // so a record without these keys loads as unearned.
        value = r.GetInt("Value", 0);
        newlyEarned = r.GetBool("New", false);
        earned = r.GetDateTime("Earned", DateTime());
    }
    // Earns the reward now.
    void Earn(std::int32_t v = 1) {
        // The value decides whether the reward counts as earned, so Earn(0) marks it new and dates
        // it while IsRewardEarned stays false.
        value = v;
        newlyEarned = true;
        earned = Common::KVTDateTime::Now();
    }
    std::int32_t value = 0;
    bool newlyEarned = false;
    DateTime earned{};
};

class TestInstance : public KVTEventInstance<TestDefinition, TestRewards, TestRewardsStatus> {
public:
    using Base = KVTEventInstance<TestDefinition, TestRewards, TestRewardsStatus>;
    // Takes a definition already at hand; the other constructor passes the base a lookup instead,
    // leaving it to the base to find the definition.
    explicit TestInstance(std::shared_ptr<TestDefinition> definition, std::int32_t levels = 5)
        : levels_(levels) {
        InitWithDefinition(std::move(definition));
    }
    explicit TestInstance(DefinitionLookup lookup, std::int32_t levels = 5)
        : Base(std::move(lookup)), levels_(levels) {}
    std::int32_t GetNumberOfLevelsInEvent() const override { return levels_; }
    bool ShouldShowPlayfieldButtonDuringSuppression() const override {
        return showDuringSuppression;
    }
    bool ShouldShowPlayfieldButtonDuringFTUE() const override { return showDuringTutorial; }
    bool ShouldShowPlayfieldButtonForWinSequence() const override { return showForWinSequence; }
    std::int32_t GetPlayfieldButtonBadgeNumber() const override { return badgeNumber; }
    std::int32_t GetEventHubBadgeNumber() const override { return badgeNumber; }
    bool ShouldShowIconProgressBarInEventsHub() const override { return iconBar; }
    std::int32_t GetMaxNumberOfIconsToDisplayInEventsHub() const override { return iconBarMax; }
    // The started-prompt flag, as a kind saves it after the base.
    void SaveMyData(Common::KVTIStorageWriter& w) override {
        Base::SaveMyData(w);
        w.SetBool("HasSeenStarted", hasSeenEventStartedPopup);
    }
    void LoadMyData(Common::KVTIStorageReader& r) override {
        // The base reads its own data first, mirroring the order in SaveMyData. A record without
        // the flag loads as not yet seen.
        Base::LoadMyData(r);
        hasSeenEventStartedPopup = r.GetBool("HasSeenStarted", false);
    }
    void MarkStartedPopupSeen() { hasSeenEventStartedPopup = true; }
    void MarkEndedPopupSeen() { hasSeenEventEndedPopup = true; }
    std::int32_t statusFactoryCalls() const { return statusFactoryCalls_; }

    bool showDuringSuppression = false, showDuringTutorial = false, showForWinSequence = false;
    bool iconBar = false;
    std::int32_t iconBarMax = 0;
    std::int32_t badgeNumber = 0;

protected:
    std::unique_ptr<TestRewardsStatus> CreateRewardsStatus() const override {
        // Counts how often the base asks for a status, so that a test can check when one is
        // created. The counter is mutable because the factory is const.
        ++statusFactoryCalls_;
        return std::make_unique<TestRewardsStatus>();
    }

private:
    std::int32_t levels_;
    mutable std::int32_t statusFactoryCalls_ = 0;
};

class TestArchive : public KVTEventArchive<TestInstance> {
public:
    void SetDataTyped(const TestInstance& e) override {
        // The base copies its part first; the progress is then copied as a plain number, so later
        // progress on the instance doesn't change the archive.
        KVTEventArchive<TestInstance>::SetDataTyped(e);
        levelsCompleted = e.GetEventProgress();
    }
    void SaveMyData(Common::KVTIStorageWriter& w) override {
        KVTEventArchive<TestInstance>::SaveMyData(w);
        w.SetInt("EventProgress", levelsCompleted);
    }
    void LoadMyData(Common::KVTIStorageReader& r) override {
        KVTEventArchive<TestInstance>::LoadMyData(r);
        levelsCompleted = r.GetInt("EventProgress", 0);
    }
    using KVTEventArchive<TestInstance>::SetEventCompleted;
    std::int32_t levelsCompleted = 0;

protected:
    std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const override {
        // Makes the same status type as TestInstance, so an archived status reads and writes the
        // same keys as a live one.
        return std::make_unique<TestRewardsStatus>();
    }
};

class TestArchives : public KVTEventArchiveCollection<TestArchive, TestInstance> {
public:
    using KVTEventArchiveCollection::KVTEventArchiveCollection;
    // The spelling of this name has to match the base's virtual method, or the override no longer
    // compiles.
    std::shared_ptr<TestArchive> CreatEventArchive() const override {
        return std::make_shared<TestArchive>();
    }
};

// The kind: a manager of its own singleton type per tag, so that tests can
// place two kinds at once.
template <int Tag>
class TestEventsManagerOf : public KVTEventManagerBase<TestEventsManagerOf<Tag>, TestInstance,
                                                       TestDefinition, TestArchive> {
public:
    using Base =
        KVTEventManagerBase<TestEventsManagerOf<Tag>, TestInstance, TestDefinition, TestArchive>;
    using Base::activeEvents;
    using Base::expiredEvents;
    using Base::upcomingEvents;

    explicit TestEventsManagerOf(DateTime anchorMonday, std::string prefix = "TestEvents")
        : anchor_(anchorMonday), prefix_(std::move(prefix)) {
        // Runs last, once the anchor, the prefix and the defaults below are set, because virtual
        // calls made from here already reach this class's overrides. The definitions are still
        // null at this point; the test assigns them afterwards.
        this->OnCreate();
    }

    // --- What the tests steer
    std::int32_t levels = 5;
    bool featureEnabled = true;
    bool viewDisplayed = false;
    bool hidesPlayfieldButton = false;
    bool queueUpcoming = true;
    bool startupPromptShows = false;
    // Event deals are the deals of this type.
    int dealType = -1;
    // The log of what happened, in order, with the definition id where there is one, such as
    // "started 12" or "queued 13".
    std::vector<std::string> calls;

    bool IsFeatureEnabled() const override { return featureEnabled; }
    bool IsEventDeal(const Common::KVTDealBase* deal) const override {
        return deal != nullptr && static_cast<int>(deal->type) == dealType;
    }
    Common::KVTIEventManager::InstancePtr GetEventForCurrentDeal() const override {
        // Null unless an event deal is being played, even while an event is active.
        return this->IsPlayingEventDeal() ? Active() : nullptr;
    }
    bool IsEventInProgress() const override {
        auto a = Active();
        // Asks for an active event that isn't completed, without looking at the time; the
        // instance's own method of the same name is the one used for the start check.
        return a && !a->IsEventCompleted();
    }
    bool IsEventViewDisplayed() const override { return viewDisplayed; }
    bool ShouldHidePlayfieldButton() const override { return hidesPlayfieldButton; }
    bool AttemptToShowStartupPrompt() override {
        // Logged even when startupPromptShows is false, so a test can tell an attempt that showed
        // nothing from no attempt.
        calls.push_back("startup prompt");
        return startupPromptShows;
    }
    void DoFirstUpdate() override {
        Base::DoFirstUpdate();
        // The status check comes straight after the base's first update, so a test needn't call
        // RunStatusCheck to get its first events.
        this->CheckEventsStatus();
    }

    std::shared_ptr<TestInstance> Active() const { return Base::GetEventAtIndex(activeEvents, 0); }
    std::shared_ptr<TestInstance> Upcoming() const {
        return Base::GetEventAtIndex(upcomingEvents, 0);
    }
    std::shared_ptr<TestInstance> Expired() const {
        return Base::GetEventAtIndex(expiredEvents, 0);
    }
    TestArchives& archives() {
        // The cast holds because CreateEventArchives builds a TestArchives. The collection must
        // already exist.
        return static_cast<TestArchives&>(*this->eventArchiveCollectionTyped);
    }
    KVTEventPopupSuppression& suppression() { return *this->mutableEventPopupSuppression(); }
    void RunStatusCheck() { this->CheckEventsStatus(); }
    // The prompt operations the kinds call.
    using Base::CanShowEventEndingSoonPrompt;
    using Base::CanShowEventExpiredPrompt;
    using Base::CanShowNewEventPrompt;
    using Base::HandleEventPromptsCheckBoxToggle;
    using Base::HandleExpiredEventResultScreen;
    using Base::hasShownCloudSavePopup;
    using Base::IsEventEndingSoonPromptEnabled;
    using Base::lastUpdateTime;
    using Base::NewEventPromptPlayNowPressed;
    using Base::NewEventPromptTryLaterPressed;
    using Base::RecordEventArchive;
    using Base::ResetEventPopupSuppression;
    using Base::ShouldShowEventExpiredPromptAtStartup;
    using Base::ShouldShowEventPromptCheckBoxContainer;
    using Base::timeElapsed;
    // Adds an event of definition `index` running from start to end to a list.
    std::shared_ptr<TestInstance> Make(std::size_t index, DateTime start, DateTime end) const {
        // Needs definitions to be set; at() throws when the index is past the list. The event is
        // built and returned, and the caller puts it into a list itself.
        auto e = std::make_shared<TestInstance>(definitions->eventDefinitions.at(index), levels);
        e->SetEventStartTime(start);
        e->SetEventEndTime(end);
        return e;
    }
    std::shared_ptr<TestDefinitions> definitions;

protected:
    std::string EVENTS_TYPE_PREFIX() const override { return prefix_; }

    void CheckForExpiredEvents() override {
        auto active = Active();
        if (!active || !active->IsEventExpired()) return;
        // The expired list is emptied first, so it holds just the event that expired last. The
        // local shared pointer keeps the event alive while it changes lists.
        expiredEvents.clear();
        expiredEvents.push_back(active);
        activeEvents.erase(activeEvents.begin());
        calls.push_back("expired " + std::to_string(active->eventDefinitionId()));
        // Called after both lists are updated, so a handler already finds the event expired and no
        // longer active.
        this->HandleEventExpired(*active);
    }
    void CheckForActiveEvents() override {
        auto active = Active();
        if (active && active->IsEventInProgress()) return;
        // A queued event whose time has come takes precedence over building a new one. The same
        // instance moves over, so whatever was set on it while it waited is kept, and the week
        // doesn't get a second event.
        if (auto upcoming = Upcoming(); upcoming && upcoming->IsEventInProgress()) {
            activeEvents.clear();
            activeEvents.push_back(upcoming);
            upcomingEvents.erase(upcomingEvents.begin());
            calls.push_back("started " + std::to_string(upcoming->eventDefinitionId()));
            this->HandleEventStarted(*upcoming);
            return;
        }
        // An active event that isn't in progress still holds the place, so no new one is made
        // beside it.
        if (active) return;
        SeeNow();
        const std::int64_t week = WeekOf(latestSeen_);
        const DateTime start = WeekStart(week), end = WeekStart(week + 1);
        // Both bounds are exclusive. With the anchor at Monday 1 June 2026, 10 June 12:00 falls in
        // week 1, from 8 to 15 June, and starts the second definition. At exactly 8 June 00:00
        // nothing is created here; a check one tick later does it.
        if (!(latestSeen_ > start && latestSeen_ < end) || !DefinitionFor(week)) return;
        auto e = Create(week);
        activeEvents.push_back(e);
        calls.push_back("started " + std::to_string(e->eventDefinitionId()));
        this->HandleEventStarted(*e);
    }
    void CheckForUpcomingEvents() override {
        // Drops events that are no longer upcoming, which makes room for the next one. Clearing
        // queueUpcoming stops new entries but not this removal.
        std::erase_if(upcomingEvents, [](const auto& e) { return !e->IsEventUpcoming(); });
        if (!upcomingEvents.empty() || !queueUpcoming) return;
        SeeNow();
        // Queues the week after the latest seen one. In the week before the anchor that is -1 + 1
        // = 0, so the first event can be queued although none can be active yet.
        const std::int64_t week = WeekOf(latestSeen_) + 1;
        if (!DefinitionFor(week)) return;
        auto e = Create(week);
        upcomingEvents.push_back(e);
        calls.push_back("queued " + std::to_string(e->eventDefinitionId()));
        this->HandleEventQueued(*e);
    }
    std::shared_ptr<TestInstance> CreateEventInstance(
        std::shared_ptr<TestDefinition> definition) const override {
        return std::make_shared<TestInstance>(std::move(definition), levels);
    }
    std::shared_ptr<TestInstance> CreateEventInstance(
        TestInstance::DefinitionLookup lookup) const override {
        return std::make_shared<TestInstance>(std::move(lookup), levels);
    }
    std::unique_ptr<typename Base::ArchiveCollection> CreateEventArchives(
        const std::string& prefix) const override {
        return std::make_unique<TestArchives>(prefix);
    }
    void HandleEventSelectedTyped(const std::shared_ptr<TestInstance>& e) override {
        calls.push_back("selected " + std::to_string(e->eventDefinitionId()));
    }
    void ShowEventView(const std::string& entryPoint) override {
        calls.push_back("view " + entryPoint);
    }
    void ShowCloudSavePopup() override { calls.push_back("cloud save popup"); }

private:
    void SeeNow() {
        // The latest time seen never goes back. If the clock moves from 10 June to 3 June, the
        // week is still worked out from 10 June, so no event of an earlier week is created.
        const DateTime now = Common::KVTDateTime::Now();
        if (now > latestSeen_) latestSeen_ = now;
    }
    std::int64_t WeekOf(DateTime t) const {
        const std::int64_t d = (t - anchor_).Ticks();
        const std::int64_t w = TimeSpan::TicksPerDay * 7;
        // Rounds down for times before the anchor too. One tick before it gives -((1 + w - 1) / w)
        // = -1, where plain division would give 0 and count that moment as the first week.
        return d >= 0 ? d / w : -((-d + w - 1) / w);
    }
    DateTime WeekStart(std::int64_t week) const {
        return anchor_.AddDays(7.0 * static_cast<double>(week));
    }
    std::shared_ptr<TestDefinition> DefinitionFor(std::int64_t week) const {
        // A negative week is refused before the cast below would turn it into a huge index, and an
        // empty list before the remainder would divide by zero.
        if (!definitions || definitions->eventDefinitions.empty() || week < 0) return nullptr;
        const auto& list = definitions->eventDefinitions;
        // The definitions repeat once used up: with three of them, weeks 0, 1, 2 and 3 give the
        // first, second, third and first again.
        return list[static_cast<std::size_t>(week) % list.size()];
    }
    std::shared_ptr<TestInstance> Create(std::int64_t week) const {
        // The week must have a definition; both callers check DefinitionFor before they get here.
        auto e = CreateEventInstance(DefinitionFor(week));
        e->SetEventStartTime(WeekStart(week));
        // The end is the very start of the next week, so consecutive events meet without a gap.
        e->SetEventEndTime(WeekStart(week + 1));
        return e;
    }

    DateTime anchor_;
    std::string prefix_;
    // Starts at the earliest DateTime, so the first reading of a later clock time replaces it.
    DateTime latestSeen_{};
};

using TestEventsManager = TestEventsManagerOf<0>;
using SecondTestEventsManager = TestEventsManagerOf<1>;

// Three definitions ids 11, 12, 13 named First, Second, Third.
std::shared_ptr<TestDefinitions> MakeTestDefinitions();

}  // namespace KVT::Events::Testing
