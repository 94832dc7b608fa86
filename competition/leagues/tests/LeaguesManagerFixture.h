/*
 * Gives tests a leagues manager that runs without screens or an app. Make builds it over the given
 * ladder, seeds it and loads an empty store. The manager asks its factory for a screens manager
 * and gets one that writes each shown popup into a list and finishes it at once or on request. The
 * fixture freezes the clock at a chosen day and removes that source at the end, because the source
 * is global and would otherwise reach the tests that follow.
 */
#pragma once
// A leagues manager over a small ladder, seeded, with a driven clock and a
// recording screens manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"

namespace LeaguesTest {

// Stands in for the leagues screens. Most requests become a line of text in `calls`, in the order
// they arrive, and the callbacks that the flow waits for run at once or are parked in `held`.
struct RecordingLeaguesUI : TBX::Leagues::TBXILeaguesUIManager {
    void InitUI() override { calls.push_back("InitUI"); }
    void ShowLeaguesHubUI(bool endGame, bool, bool) override {
        calls.push_back(endGame ? "ShowHub(endGame)" : "ShowHub");
        showing = true;
    }
    // Refreshes are only counted and not listed, so a test that looks at the last entry of `calls`
    // is not disturbed by them.
    void RefreshHubUI(bool, bool) override { ++refreshes; }
    void SetupLeaguesHubUIAnimation() override { calls.push_back("HubAnimation"); }
    // This popup does not heed `holdPopups`: its callback runs at once, so a promotion goes
    // through without a stop.
    void ShowLeaguesPromotedPopup(std::function<void()> done) override {
        calls.push_back("Promoted");
        if (done) done();
    }
    bool IsShowingHub() const override { return showing; }
    // Leaves no entry in `calls`; a test sees the dismissal by the flag alone, unlike that of the
    // mini hub.
    void DimissLeaguesHubUI(bool) override { showing = false; }
    bool IsShowingMiniLeagueHub() const override { return miniHubShowing; }
    void CallDismissalOfMiniPanelHubUI() override {
        calls.push_back("MiniHubDismissed");
        miniHubShowing = false;
    }
    bool miniHubShowing = false;
    // Popups close at once unless held (then `Close` closes the oldest).
    void Popup(std::string name, std::function<void()> done) {
        calls.push_back(std::move(name));
        if (holdPopups)
            held.push_back(std::move(done));
        else if (done)
            done();
    }
    // The callback is taken out of the queue before it runs, because it may open the next popup,
    // which is then held in turn. With A and B held, the first call finishes A and leaves B; with
    // nothing held the call does nothing.
    void Close() {
        if (held.empty()) return;
        auto done = std::move(held.front());
        held.erase(held.begin());
        if (done) done();
    }
    void ShowLeaguesMessagePopup(const TBX::Leagues::TBXLeaguesMessagePopup& popup,
                                 std::function<void()> done) override {
        Popup("Message:" + popup.title, std::move(done));
    }
    void ShowSeasonsFTUEPopup(std::function<void()> done) override {
        Popup("SeasonsFTUE", std::move(done));
    }
    void ShowSeasonCompletedText(KVT::System::DateTime, std::function<void()> done) override {
        Popup("SeasonCompleted", std::move(done));
    }
    void ShowSeasonsSummary(const TBX::Leagues::TBXLeaguesSeasonsMonthArchive&, std::int32_t, bool,
                            std::function<void()> done) override {
        Popup("SeasonSummary", std::move(done));
    }
    void ShowSeasonsBadgeAwardedPopup(const TBX::Leagues::TBXLeaguesSeasonsMonthArchive&,
                                      std::int32_t, bool withSummary,
                                      std::function<void()> done) override {
        Popup(withSummary ? "SummaryBadge" : "StartEndBadge", std::move(done));
    }
    void ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t month,
                                      std::function<void()> done) override {
        Popup("BadgeCollection:" + std::to_string(year) + "/" + std::to_string(month),
              std::move(done));
    }
    // A choice has no callback of its own here. The popup is kept whole, so the test can pick one
    // of its options from `lastChoice`.
    void ShowLeaguesChoicePopup(const TBX::Leagues::TBXLeaguesChoicePopup& popup) override {
        calls.push_back("Choice:" + popup.title);
        lastChoice = popup;
    }
    void ShowChampionsFirstTimePointsPromotionPopup(std::function<void()> done) override {
        Popup("ChampionsFirstTime", std::move(done));
    }
    void ShowChampionsInfoPopup(std::function<void()> done) override {
        Popup("ChampionsInfo", std::move(done));
    }
    void ShowChampionsTimeEndedPopup(
        std::int32_t placement, bool promote,
        const std::vector<std::shared_ptr<TBX::Leagues::TBXLeaguesParticipantData>>& bots,
        std::function<void()> done) override {
        // Packs the outcome into one line: second place, promoted, with three bots reads
        // "TimeEnded:2:promoted:3".
        Popup("TimeEnded:" + std::to_string(placement) + (promote ? ":promoted" : ":stayed") + ":" +
                  std::to_string(bots.size()),
              std::move(done));
    }
    void OnLeaguesHubPointsAnimationFinished() override { calls.push_back("AnimationFinished"); }
    void ShowLeaguesInfoPopup() override { calls.push_back("InfoPopup"); }
    // The special opponent's popups: recorded; each closes at once unless
    // `holdPopups`, which keeps the closing callback in `held`.
    void ShowNewSpecialOpponentPopup(const std::string& name, const std::string&,
                                     const std::string& body,
                                     std::shared_ptr<const Engine::Texture>,
                                     std::function<void()> done) override {
        calls.push_back("Arrived:" + name);
        // The body is kept apart from the list, so its wording can be checked without making the
        // entry in `calls` depend on it.
        lastBody = body;
        Close(std::move(done));
    }
    void ShowSpecialOpponentOptOutPopup(const std::string& name, std::function<void()> confirm,
                                        std::function<void()>) override {
        calls.push_back("OptOut:" + name);
        // Closing counts as confirming, so the opt-out goes ahead once the popup is finished. The
        // second callback is not used.
        Close(std::move(confirm));
    }
    bool ShowSpecialOpponentXPBoostEarnedPopup(std::function<void()> done, bool skip,
                                               const std::string&) override {
        // With the switch off nothing is listed and `done` is neither run nor held, so the caller
        // has to go on by itself when it gets false.
        if (!canMakeBoostPopup) return false;
        calls.push_back(skip ? "XPBoost" : "XPBoost(intro)");
        Close(std::move(done));
        return true;
    }
    void ShowSpecialOpponentEquipRewardPopup(const std::string& type, const std::string&,
                                             std::function<void()>,
                                             std::function<void()> done) override {
        calls.push_back("Equip:" + type);
        Close(std::move(done));
    }
    void ShowSpecialOpponentRetroactiveRewardsPopup(const std::string&, const std::string&,
                                                    std::function<void()> done) override {
        calls.push_back("Retroactive");
        Close(std::move(done));
    }
    void UpdateSpecialOpponentLeaderboardLineItemState() override { calls.push_back("Row"); }
    void PlaySpecialOpponentAnimationsFromCompletingRV() override { calls.push_back("PopIn"); }
    // Shares the queue with the popups above, so the call without arguments finishes both kinds,
    // oldest first.
    void Close(std::function<void()> done) {
        if (holdPopups)
            held.push_back(std::move(done));
        else if (done)
            done();
    }
    bool holdPopups = false;
    bool canMakeBoostPopup = true;
    std::vector<std::function<void()>> held;
    std::string lastBody;
    TBX::Leagues::TBXLeaguesChoicePopup lastChoice;
    std::vector<std::string> calls;
    int refreshes = 0;
    bool showing = false;
};

// The smallest manager that can run in a test: it fills in what the app would provide and counts
// the saves instead of writing them.
class TestLeaguesManager : public TBX::Leagues::TBXLeaguesManager {
public:
    int GetAppUserIndex() const override { return 0; }
    bool IsDynamicDifficultyEnabled() const override { return dynamicDifficulty; }
    std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> MakeUIManager() override {
        auto ui = std::make_unique<RecordingLeaguesUI>();
        // The manager owns the screens object through the returned pointer. This plain pointer is
        // for looking at it and is valid only as long as the manager keeps that object.
        recordingUI = ui.get();
        return ui;
    }
    void SaveAppData() override { ++saves; }
    bool dynamicDifficulty = true;
    RecordingLeaguesUI* recordingUI = nullptr;
    int saves = 0;
};

struct LeaguesManagerFixture : ::testing::Test {
    LeaguesManagerFixture() { SetDay(2026, 3, 10); }
    ~LeaguesManagerFixture() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }

    void SetDay(int year, int month, int day) {
        // Noon UTC falls on the same calendar day in nearly every time zone, so the date does not
        // depend on where the tests run.
        const KVT::System::DateTime noon(year, month, day, 12, 0, 0,
                                         KVT::System::DateTimeKind::Utc);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([noon] { return noon; });
    }
    // A manager over `ladder`, loaded from an empty store (the first start).
    std::unique_ptr<TestLeaguesManager> Make(TBX::Leagues::TBXLeaguesConfiguration ladder,
                                             std::int32_t seed = 5) {
        auto m = std::make_unique<TestLeaguesManager>();
        m->leaguesConfiguration = std::move(ladder);
        m->Create();
        // The seed is set before the load, so whatever the load draws at random comes out the same
        // for the same seed.
        m->SetRandomSeed(seed);
        KVT::Common::KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
    static std::vector<std::int32_t> Ids(
        const TBX::Leagues::TBXILeaguesManager::ParticipantList& rows) {
        std::vector<std::int32_t> ids;
        // An empty seat gives -1 instead of a crash, and the order of the rows is kept, so two
        // lists can be compared for both members and order.
        for (const auto& r : rows) ids.push_back(r ? r->UniqueId() : -1);
        return ids;
    }
};

}  // namespace LeaguesTest
