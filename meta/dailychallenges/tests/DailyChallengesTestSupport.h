/*
 * Lets daily challenge tests run the real manager logic against a scripted game and a clock they
 * control. DealDaily puts a deal in play and passes it to the manager, whose questions about the
 * game are then answered from plain public members that a test can change between calls. SetNow
 * moves the app clock and the server time together, so code reading either one sees the same
 * moment. The fixture changes process-wide state (the TZ variable, the analytics instance and the
 * UTC source), and its destructor undoes this so that tests don't affect one another.
 */
#pragma once
// A concrete daily challenges manager for tests (server deals are plain daily
// deals, the game in play is scripted), a settable server time, and a fixture
// that pins the clock and zone and registers the recording services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "foundations/time/KVTDateTime.h"
#include "game/base/data/tests/DataTestSupport.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingServerTimeManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace DailyChallengesTest {

using KVT::Common::KVTDealBase;
using KVT::System::DateTime;
using DealType = KVTDealBase::Type;
using Status = KVT::Common::KVTDailyChallengeStatus;

class TestDailyChallenges : public KVT::Common::KVTDailyChallengesManager {
public:
    std::string GetWinningDealsKey() const override { return "DCDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DCDealCount"; }
    DealPtr CreateGameDeal() override {
        // Deals are handed the address of the deck member, so keep this manager alive for as long
        // as a deal may use its deck.
        return std::make_shared<KVT::Testing::PlainDeal>(DealType::Daily, &deck);
    }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVTDealBase&) const override { return 0; }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult& result,
                                       DateTime date) override {
        auto deal = std::make_shared<KVT::Testing::PlainDeal>(DealType::Daily, &deck, date);
        deal->gameId = result.gameId;
        return deal;
    }
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo& info) override {
        const DateTime d = info.date;
        // Month, day and year are written without zero padding, so 15 March 2024 becomes
        // "3-15-2024".
        return QueryDictionary{{"date", std::to_string(d.Month()) + "-" + std::to_string(d.Day()) +
                                            "-" + std::to_string(d.Year())}};
    }
    bool doesGameSupportPerfectGames() const override { return perfectGames; }

    // The scripted game: no game logic, a deal when one is dealt.
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }
    // Null until the first DealDaily or until a test sets the deal itself.
    const KVTDealBase* currentDeal() const override { return deal.get(); }
    bool IsGameInProgress() const override { return inProgress; }
    bool HintFoundNoUsefulMove() const override { return noUsefulMove; }
    std::int32_t NumGamesEverWon() const override { return gamesWon; }

    // Deals a daily challenge of the day (with a how-to-win view) and tells
    // the manager.
    KVTDealBase& DealDaily(DateTime day, bool isReplay = false) {
        // The deal, its solution and the progress flag are set before OnGameDealt, so a handler
        // that asks for currentDeal() or IsGameInProgress() already sees the new game. The next
        // DealDaily replaces the shared pointer, so don't keep the returned reference beyond that
        // without holding the deal too.
        deal = std::make_shared<KVT::Testing::PlainDeal>(DealType::Daily, &deck, day);
        deal->solution = "s";
        inProgress = true;
        OnGameDealt(*deal, isReplay);
        return *deal;
    }

    KVT::Testing::PlainDeck deck;
    std::shared_ptr<KVT::Testing::PlainDeal> deal;
    bool inProgress = false;
    bool noUsefulMove = false;
    bool perfectGames = false;
    std::int32_t gamesWon = 0;
};

struct SettableServerTime : KVT::Testing::RecordingServerTimeManager {
    DateTime now;
    bool trusted = true;
    DateTime currentTime() const override { return now; }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    // The action runs at once on the caller's stack, even when the time is untrusted; it learns
    // this from its second argument.
    void PerformTimeDependentAction(TimeDependentAction action) override { action(now, trusted); }
};

// UTC as the local zone, the app clock and the server time at one moment
// that a test moves, and the recording services registered.
class DailyChallengesFixture : public ::testing::Test {
protected:
    DailyChallengesFixture() {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. An
        // unset TZ leaves savedZone_ without a value, and the destructor then unsets the variable
        // again.
        if (const char* old = std::getenv("TZ")) savedZone_ = old;
        setenv("TZ", "UTC", 1);
        tzset();
        SetNow(DateTime(2024, 3, 15, 12, 0, 0));
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    }
    ~DailyChallengesFixture() override {
        // The destructor body runs before the members are destroyed, so the global analytics
        // pointer is cleared while the recorder still exists.
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void SetNow(DateTime local) {
        serverTime.now = local;
        // SpecifyKind relabels the time without converting it: 12:00 local becomes 12:00 UTC. The
        // two agree only because the constructor has made UTC the local zone.
        const DateTime utc = DateTime::SpecifyKind(local, KVT::System::DateTimeKind::Utc);
        // The lambda holds its own copy of the time, so it stays valid after SetNow returns.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    bool Logged(std::string_view name) const {
        for (const auto& e : analytics.events) {
            if (e.name == name) return true;
        }
        return false;
    }

    KVT::Platform::RecordingAnalyticsManager analytics;
    SettableServerTime serverTime;
    KVT::Testing::RecordingUIManager ui;
    KVT::Testing::RecordingNotificationManager notifications;
    KVT::Testing::RecordingAdManager ads;

private:
    std::optional<std::string> savedZone_;
};

}  // namespace DailyChallengesTest
