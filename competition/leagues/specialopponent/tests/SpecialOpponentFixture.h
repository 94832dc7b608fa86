/*
 * Lets tests drive the real special-opponent manager by way of a test leagues manager, with the
 * time, the reward store and the remote values replaced by plain fields. SetNow moves the server
 * clock and the app's UTC source together, so code that reads either one sees the same moment. A
 * test fills config first and then calls Make, which builds new leagues, has them create the
 * manager over that config, loads the given storage and last runs the remote callback. Each Make
 * discards the former leagues, so references and archive pointers taken earlier, and remote values
 * set earlier, are gone.
 */
#pragma once
// A leagues manager with a special opponent over a small ladder and a few
// opponents: a server clock the test sets and trusts or not, a visual
// reward store that unlocks by key, recording leagues screens, and a clock
// in UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"

namespace SpecialOpponentTest {

using KVT::System::DateTime;
using TBX::Leagues::SpecialOpponentRewardType;
using TBX::Leagues::TBXSpecialOpponentDefinition;
using TBX::Leagues::TBXSpecialOpponentMonth;
using TBX::Leagues::TBXSpecialOpponentProgressArchive;
using TBX::Leagues::TBXSpecialOpponentRewardDefinition;
using TBX::Leagues::TBXSpecialOpponentSystemConfiguration;

struct ServerClock : KVT::Common::KVTServerTimeManager {
    DateTime currentTime() const override { return now; }
    // The action runs at once, inside the call, even when the time is not trusted. Trust is only
    // passed along as its second argument, so the action itself has to decide whether to go on.
    void PerformTimeDependentAction(TimeDependentAction action) override {
        if (action) action(now, trusted);
    }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    // Only counts the request. The completion callback is dropped, so no answer ever arrives and
    // trust changes only when a test sets it.
    void FetchLatestTime(TimeRequestCompleted) override { ++fetches; }
    // The answer comes from the flag and not from any elapsed time. The interval asked for is
    // noted in a mutable field, since the method is const, so that a test can check it.
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float minutes) const override {
        lastAskedMinutes = minutes;
        return enoughTimePassed;
    }
    DateTime now = DateTime(2026, 3, 20, 12, 0, 0);
    bool trusted = true;
    bool enoughTimePassed = true;
    int fetches = 0;
    // A negative value means that nobody has asked yet.
    mutable float lastAskedMinutes = -1;
};

// Unlocks by key; `refuse` makes every unlock fail.
struct RewardStore : KVT::Common::KVTIVisualCustomizationUnlockableRewards {
    bool IsRewardUnlocked(const std::string& key) const override { return unlocked.count(key) > 0; }
    // The refusal comes before the insertion, so a failed unlock leaves the set as it was.
    // Unlocking a key that is already held succeeds again.
    bool UnlockRewardWithKey(const std::string& key) override {
        if (refuse) return false;
        unlocked.insert(key);
        return true;
    }
    // From here on the answers are fixed: nothing needs to be seen, and no other way of unlocking
    // has an effect.
    bool DoesDefinitionNeedToBeSeen(std::int32_t) const override { return false; }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t, bool) override {}
    void AttemptToUnlockDynamicReward(KVT::Common::KVTVisualCustomizationRewardType,
                                      const std::string&) override {}
    bool AttemptToUnlockCardBackReward(const std::string&, bool) override { return false; }
    bool AttemptRewardRestoreAFromUrl(const std::string&, const std::string&) override {
        return false;
    }
    // Tests also assign this set directly, to make a cosmetic count as granted without playing for
    // it.
    std::set<std::string> unlocked;
    bool refuse = false;
};

// The equip-reward popup of a cosmetic goes to the leagues screens, as the
// app wires it.
inline std::shared_ptr<const TBX::Rewards::TBXRewardKindServices> PopupServices() {
    auto services = std::make_shared<TBX::Rewards::TBXRewardKindServices>();
    services->showEquipRewardPopup = [](TBX::Rewards::TBXEquipRewardPopupContent content) {
        // The leagues are looked up when the popup is shown, not when the services are made:
        // rewards are often built before Make has created any leagues, and a later Make replaces
        // them.
        auto* leagues =
            KVT::Common::KVTSingletonBehaviour<TBX::Leagues::TBXLeaguesManager>::instance();
        auto* ui = leagues ? leagues->GetUIManager() : nullptr;
        // Without screens nobody could answer the popup, so it completes at once. Otherwise a
        // chain of steps waiting for onComplete would stop here. Nothing is equipped in that case.
        if (ui == nullptr) {
            if (content.onComplete) content.onComplete();
            return;
        }
        ui->ShowSpecialOpponentEquipRewardPopup(content.rewardTypeName, content.alternateRewardText,
                                                std::move(content.onEquip),
                                                std::move(content.onComplete));
    };
    return services;
}

// The card game's kinds with an option id and a picture of their own (no
// catalogue and no asset bundles here).
template <typename Kind>
struct WithOption : Kind {
    WithOption() : Kind(PopupServices()) {}
    // The same id for every reward, so tests have to tell rewards apart by their keys.
    std::optional<std::int32_t> CorrespondingOptionUniqueId() const override { return 7; }
    // Each call builds a new sprite, so two results can be compared by content but not by pointer.
    std::shared_ptr<Engine::Sprite> GetRewardSprite() const override {
        return std::make_shared<Engine::Sprite>(
            Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2)));
    }
};

// Leaves the reward type at its default; it is the option that makes the reward a cosmetic. Boost
// below does the opposite and sets the type but no option.
inline std::shared_ptr<TBXSpecialOpponentRewardDefinition> Cosmetic(
    std::shared_ptr<TBX::Rewards::TBXVisualCustomizationReward> option, int wins) {
    auto r = std::make_shared<TBXSpecialOpponentRewardDefinition>();
    r->numberRequiredWins = wins;
    r->customizationOption = std::move(option);
    return r;
}
// Emotes made without an id share 1301, so a test that depends on ids has to pass its own.
inline std::shared_ptr<TBXSpecialOpponentRewardDefinition> Emote(const std::string& key, int wins,
                                                                 int emoteId = 1301) {
    auto e = std::make_shared<WithOption<TBX::Rewards::TBXEmoteReward>>();
    e->_rewardKey = key;
    e->emoteID = emoteId;
    return Cosmetic(e, wins);
}
inline std::shared_ptr<TBXSpecialOpponentRewardDefinition> Hat(const std::string& key, int wins) {
    auto h = std::make_shared<WithOption<TBX::Rewards::TBXOnlineHatsReward>>();
    h->_rewardKey = key;
    return Cosmetic(h, wins);
}
// Without an option there is no key to look up in the store. Whether boosts were handed out shows
// in the archive's totalConsumablesGranted instead.
inline std::shared_ptr<TBXSpecialOpponentRewardDefinition> Boost(int wins) {
    auto r = std::make_shared<TBXSpecialOpponentRewardDefinition>();
    r->numberRequiredWins = wins;
    r->rewardType = SpecialOpponentRewardType::XPBoost;
    return r;
}

// The month is cast without a check, so pass 1 to 12. The opponent starts with no emote and no
// rewards; a test adds what it needs before Make.
inline std::shared_ptr<TBXSpecialOpponentDefinition> Opponent(int id, int month, int year,
                                                              const std::string& name) {
    auto d = std::make_shared<TBXSpecialOpponentDefinition>();
    d->participantDefinition =
        std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(id, name);
    d->monthToAppear = static_cast<TBXSpecialOpponentMonth>(month);
    d->yearToAppear = year;
    return d;
}

// The real manager, with the questions it would put to the running game answered by public fields
// that a test may change at any time.
class TestSpecialOpponentManager : public TBX::Leagues::TBXSpecialOpponentManager {
public:
    using TBXSpecialOpponentManager::TBXSpecialOpponentManager;
    // Seat 1 of the match, so a seated opponent is found at activeLeaguesPlayers[1].
    std::int32_t GetSpecialOpponentIndexInMatch() const override { return 1; }
    // Kept apart from the result of the leagues game, so a test can lose the one and win the
    // other.
    bool DidPlayerDefeatSpecialOpponent() const override { return playerWins; }
    DateTime GetDateOfFirstGlobalAvailability() const override { return DateTime(2024, 10, 15); }
    std::vector<std::int32_t> GetCurrentDealPlayerUniqueIds() const override { return dealIds; }
    bool IsCurrentMatchARematch() const override { return rematch; }
    bool supportsRetroactiveCosmeticRewards() const override { return retroactive; }
    bool supportsNotifications() const override { return notifications; }
    bool playerWins = true;
    bool rematch = false;
    bool retroactive = true;
    bool notifications = true;
    std::vector<std::int32_t> dealIds;
};

class SpecialLeagues : public LeaguesTest::TestLeaguesManager {
public:
    // Called by the leagues to get their manager. The config is handed over here, so it has to be
    // set before that happens.
    std::unique_ptr<TBX::Leagues::TBXISpecialOpponentManager> MakeSpecialOpponentManager()
        override {
        TBX::Leagues::TBXSpecialOpponentManager::Services services;
        // Captures the leagues and not the values, so each question reads the map as it is then. A
        // key that is not in the map returns the caller's fallback, which lets the tests see the
        // manager's own defaults.
        services.remoteInt = [this](std::string_view key, std::int32_t fallback) {
            // The map compares std::string keys, so the view has to be turned into a string for
            // the lookup.
            const auto it = remoteInts.find(std::string(key));
            return it == remoteInts.end() ? fallback : it->second;
        };
        services.remoteBool = [this](std::string_view key, bool fallback) {
            const auto it = remoteBools.find(std::string(key));
            return it == remoteBools.end() ? fallback : it->second;
        };
        services.versionFull = [] { return std::string("1.4.0"); };
        services.appTitle = [] { return std::string("Rummy"); };
        services.updateGoalsButtonBadge = [this] { ++goalsBadgeRefreshes; };
        auto m = std::make_unique<TestSpecialOpponentManager>(*this, config, std::move(services));
        // A plain pointer for the tests; ownership goes to the caller with the return, so it is
        // valid only as long as the leagues keep the manager.
        special = m.get();
        return m;
    }
    std::shared_ptr<TBXSpecialOpponentSystemConfiguration> config;
    std::map<std::string, std::int32_t> remoteInts;
    std::map<std::string, bool> remoteBools;
    TestSpecialOpponentManager* special = nullptr;
    int goalsBadgeRefreshes = 0;
};

struct SpecialOpponentFixture : ::testing::Test {
    SpecialOpponentFixture() {
        // The C library reads TZ again at tzset, so the two calls belong together. In UTC, local
        // and universal time agree, and a date written in a test means the same on every machine.
        setenv("TZ", "UTC", 1);
        tzset();
        config = std::make_shared<TBXSpecialOpponentSystemConfiguration>();
        // Zero lifts the tier requirement, so no test has to climb the ladder first.
        config->minimumLeaguesTierRequirement = 0;
        SetNow(DateTime(2026, 3, 20, 12, 0, 0));
    }
    // The time source is static and would outlive the fixture; the empty function takes the test's
    // one away again.
    ~SpecialOpponentFixture() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }

    // The source captures a copy, so time stands still until the next call. SpecifyKind only
    // labels the value as UTC and does not shift it, which keeps both clocks on the same reading.
    void SetNow(DateTime now) {
        clock.now = now;
        const DateTime utc = DateTime::SpecifyKind(now, KVT::System::DateTimeKind::Utc);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    // The leagues over a small ladder with the configured opponents, loaded
    // from `store` (empty: the first start) and with the remote values read.
    SpecialLeagues& Make(const KVT::Common::KVTDictionaryStorage* store = nullptr) {
        // The old leagues have to go first. Assignment alone would build the new ones while the
        // old still exist, and code such as the popup services looks the leagues up as a single
        // instance.
        leagues.reset();
        leagues = std::make_unique<SpecialLeagues>();
        leagues->config = config;
        leagues->leaguesConfiguration = LeaguesTest::Ladder("AAB");
        leagues->Create();
        // A fixed seed makes the draws of the ladder and the matches repeatable.
        leagues->SetRandomSeed(5);
        KVT::Common::KVTDictionaryStorage empty;
        leagues->LoadMyData(store ? const_cast<KVT::Common::KVTDictionaryStorage&>(*store) : empty);
        // The remote maps of new leagues are empty, so this first reading yields the defaults. To
        // try a value, fill the map after Make and run the manager's callback again.
        leagues->LoadFirebaseRemoteCallback(true);
        return *leagues;
    }
    TestSpecialOpponentManager& special() { return *leagues->special; }
    LeaguesTest::RecordingLeaguesUI& ui() { return *leagues->recordingUI; }
    // Runs the open hub's steps as the hub chain would at depth 0.
    bool OpenHub() {
        // Counts the openings, while hubContinued counts how often the manager passed control on.
        // The result is true when an announcement took place; merely seating the opponent returns
        // false.
        ++hubContinues;
        return special().AttemptToDoSpecialOpponentActionsWhileHubIsOpen([this] { ++hubContinued; },
                                                                         0, 0);
    }
    // Counts the opponent's rows in the tier and passes over empty places. It reads the leagues'
    // list directly, so Make has to come first.
    int SpecialRows() const {
        int n = 0;
        for (const auto& row : leagues->sortedParticipantsInTier)
            if (row && TBX::Leagues::IsSpecialOpponentDefinition(row->participantDefinition.get()))
                ++n;
        return n;
    }

    // Members are destroyed in reverse order, so the clock and the store, declared before the
    // leagues, are still there while the leagues are torn down.
    ServerClock clock;
    RewardStore store;
    std::shared_ptr<TBXSpecialOpponentSystemConfiguration> config;
    std::unique_ptr<SpecialLeagues> leagues;
    int hubContinues = 0;
    int hubContinued = 0;
};

}  // namespace SpecialOpponentTest
