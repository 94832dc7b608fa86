/*
 * Builds a leagues manager whose rematch, seasons, game logic and frame loop are steered by plain
 * flags and watched through counters. Make creates the manager with its ladder, connects the
 * shared game logic and loads an empty store, and Restart carries the state over to a second
 * manager through a store. Work that the manager puts off until the next frame waits in a queue
 * until the test calls RunFrame. The time zone and the clock source are shared by the whole
 * process, so the fixture sets both and puts them back when it goes.
 */
#pragma once
// A leagues manager with its rematch and seasons, a game logic that says
// whether a leagues deal is on the table, restores that wait for the next
// frame, notifications switched on, the clock driven in local time and the
// zone pinned to one with daylight saving.
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesRematchManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"

namespace LeaguesTest {

// A deal of no kind in particular, for the leagues' decisions about a deal.
struct AnyDeal : KVT::Common::KVTDealBase {
    // The deal has a null deck and no solution moves, so it suits only code that asks about the
    // deal as such and does not look at its cards.
    AnyDeal() : KVTDealBase(Type::Random, {}) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// Sets the TZ variable for the lifetime of the object and restores the former state afterwards,
// including the case that it was not set at all.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone) {
        // The text is copied because the pointer from getenv may no longer hold after setenv. The
        // flag tells a variable that was set but empty from one that was missing.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again now, since not every local time function does so by
        // itself.
        tzset();
    }
    ~PinnedZone() {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

// Two flags hold the whole state: a game is in progress while a leagues deal is on the table and
// not completed. Dealing sets the first and clears the second, and cleaning takes the deal away
// but leaves the completed flag as it was.
struct FakeLeaguesLogic : TBX::Leagues::TBXILeaguesGameLogic,
                          TBX::Leagues::TBXILeaguesSuspendGameLogic {
    bool IsLeaguesDeal() const override { return leaguesDeal; }
    void DealNewLeaguesGame() override {
        ++gamesDealt;
        leaguesDeal = true;
        completed = false;
    }
    void DealNewLeaguesRound() override {}
    bool DoesCurrentDealSupportLeaguesPoints() const override { return leaguesDeal; }
    bool IsGameInProgress() const override { return leaguesDeal && !completed; }
    bool IsRoundInProgress() const override { return leaguesDeal && !completed; }
    bool IsGameCompleted() const override { return completed; }
    void SuspendLeaguesGame() override {}
    // Reports that no suspended game was resumed, so the caller takes its path for that case.
    bool ResumeSuspendedLeaguesGame() override { return false; }
    void CleanGameLogicBeforeResumingSuspendedLeaguesGame() override {
        ++cleaned;
        leaguesDeal = false;
    }
    bool leaguesDeal = false;
    bool completed = false;
    int gamesDealt = 0;
    int cleaned = 0;
};

// Replaces the questions about the last game with flags that a test sets directly, so no game has
// to be played to reach a rematch decision.
class TestRematch : public TBX::Leagues::TBXLeaguesRematchManager {
public:
    using TBXLeaguesRematchManager::TBXLeaguesRematchManager;
    bool IsLastGamePlayedALoss() const override { return lost; }
    bool IsLastGamePlayedRematch() const override { return wasRematch; }
    bool IsGameResultsShowing() const override { return resultsShowing; }
    bool lost = false;
    bool wasRematch = false;
    bool resultsShowing = true;
};

// The card-game seasons, or the Rummy choices (requirement 1, no reset,
// no first-time popup).
class TestSeasons : public TBX::Leagues::TBXLeaguesSeasonsManager {
public:
    // The choice is fixed when the object is made, so changing rummySeasons on the manager later
    // does not affect seasons that already exist.
    TestSeasons(TBX::Leagues::TBXLeaguesManager& leagues, bool rummy)
        : TBXLeaguesSeasonsManager(leagues), rummy_(rummy) {}
    std::int32_t defaultInAppTierRequirement() const override { return rummy_ ? 1 : 4; }
    bool suppressLeaguesSeasonsFTUEPrompt() const override { return rummy_; }
    bool suppressLeaguesSeasonsResets() const override { return rummy_; }
    bool supportsResetRemovalMigrationPopup() const override { return false; }

private:
    bool rummy_;
};

// Supplies the test versions of the rematch and seasons through the factory methods and turns
// actions on the app, such as dismissing views or forfeiting, into counters.
class FeatureLeaguesManager : public TestLeaguesManager {
public:
    std::unique_ptr<TBX::Leagues::TBXLeaguesRematchManager> MakeRematch() override {
        return std::make_unique<TestRematch>(*this);
    }
    std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> MakeSeasons() override {
        return std::make_unique<TestSeasons>(*this, rummySeasons);
    }
    bool supportsNotifications() const override { return notifications; }
    bool IsGameManagerInitialized() const override { return initialized; }
    void RunNextFrame(std::function<void()> action) override { nextFrame.push_back(action); }
    void DismissAllViewsForRestore() override { ++viewsDismissed; }
    std::string GetAppTitleForNotifications() const override { return "Rummy"; }
    bool CanForfeitLeaguesGame() const override { return true; }
    void ForfeitLeaguesGame() override { ++forfeits; }
    // The queue is taken over before it runs, so an action that asks for another frame is left for
    // the next call. If A queues B, the first call runs A and the second runs B.
    void RunFrame() {
        auto actions = std::move(nextFrame);
        nextFrame.clear();
        for (auto& a : actions) a();
    }
    // The cast holds because MakeRematch creates nothing but a TestRematch. The rematch manager
    // must exist before this is called.
    TestRematch& rematch() { return static_cast<TestRematch&>(*GetRematchManager()); }
    TBX::Leagues::TBXLeaguesSeasonsManager& seasons() { return *GetSeasonsManager(); }

    bool rummySeasons = true;
    bool notifications = true;
    bool initialized = true;
    std::deque<std::function<void()>> nextFrame;
    int viewsDismissed = 0;
    int forfeits = 0;
};

struct LeaguesFeaturesFixture : LeaguesManagerFixture {
    // The members are constructed before this body runs, so the zone is already pinned when the
    // local time is converted. Noon in New York on that day is in daylight saving time, which
    // gives 16:00 UTC.
    LeaguesFeaturesFixture() { SetLocal(2026, 3, 10, 12); }
    ~LeaguesFeaturesFixture() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }

    // The clock at that local time (the pinned zone's offset applied).
    void SetLocal(int year, int month, int day, int hour, int minute = 0) {
        std::tm local{};
        // The C structure counts years from 1900 and months from 0, so March 2026 becomes 126 and
        // 2.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // A negative value lets mktime decide from the zone's rules whether daylight saving
        // applies on that date.
        local.tm_isdst = -1;
        const std::time_t t = std::mktime(&local);
        const auto utc = KVT::System::DateTime::UnixEpoch().AddSeconds(static_cast<double>(t));
        // The time is captured by value, so the clock stands still until the next call sets
        // another moment.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    // Hides the base fixture's method of the same name. The seasons choice and the ladder are set
    // before Create, and the game logic is connected before the load, so both steps find them in
    // place.
    std::unique_ptr<FeatureLeaguesManager> Make(TBX::Leagues::TBXLeaguesConfiguration ladder,
                                                bool rummySeasons = true) {
        auto m = std::make_unique<FeatureLeaguesManager>();
        m->rummySeasons = rummySeasons;
        m->leaguesConfiguration = std::move(ladder);
        m->Create();
        m->SetRandomSeed(5);
        m->SetLeaguesGameLogic(&logic);
        KVT::Common::KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
    // The manager's state written, the manager gone, and a new one loaded
    // from the store (a restart).
    void Restart(std::unique_ptr<FeatureLeaguesManager>& m,
                 KVT::Common::KVTDictionaryStorage* keep = nullptr) {
        // The ladder and the seasons choice are not read back from the store, so they are copied
        // before the old manager is destroyed. The new manager is not seeded, and its other
        // switches, such as notifications, are back at their defaults. A caller that passes a
        // store in `keep` gets a second copy of the saved state to inspect.
        KVT::Common::KVTDictionaryStorage store;
        m->SaveMyData(store);
        if (keep) m->SaveMyData(*keep);
        auto ladder = m->leaguesConfiguration;
        const bool rummy = m->rummySeasons;
        m.reset();
        m = std::make_unique<FeatureLeaguesManager>();
        m->rummySeasons = rummy;
        m->leaguesConfiguration = std::move(ladder);
        m->Create();
        m->SetLeaguesGameLogic(&logic);
        m->LoadMyData(store);
    }

    PinnedZone zone{"America/New_York"};
    // The manager is given the address of this object, so a test can change the deal's state at
    // any point after Make.
    FakeLeaguesLogic logic;
};

}  // namespace LeaguesTest
