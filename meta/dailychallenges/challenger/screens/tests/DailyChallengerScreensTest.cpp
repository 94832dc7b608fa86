// The daily challenger's screens on their real templates with a test
// challenger: the challenger calendar's opponent states, the result popups'
// once-only buttons and the reveal widget.
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerPopups.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"
#include "meta/dailychallenges/screens/tests/DailyChallengesScreensFixture.h"

namespace DailyChallengesScreensTest {
namespace {

using TBX::DailyChallenges::TBXDailyChallengerController;
using TBX::DailyChallenges::TBXDailyChallengerElements;
using TBX::DailyChallenges::TBXDailyChallengerManager;
using State = TBXDailyChallengerElements::OpponentChallengerState;

class Challenger : public TBXDailyChallengerManager {
public:
    Challenger() {
        for (int i = 0; i < 40; ++i)
            rivals.push_back(std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(
                100 + i, "rival" + std::to_string(i)));
    }
    std::string GetWinningDealsKey() const override { return "DCDeal{0}_"; }
    std::string GetWinningDealsCacheCountKey() const override { return "DCDealCount"; }
    DealPtr CreateGameDeal() override { return nullptr; }
    std::int32_t GetCurrentDealTypeIndex() const override { return 0; }
    std::int32_t GetDealTypeIndexFromDeal(const KVT::Common::KVTDealBase&) const override {
        return 0;
    }
    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    DealPtr CreateDealFromParserResult(const KVT::Common::KVTWinDealParserResult&,
                                       DateTime) override {
        return nullptr;
    }
    std::optional<QueryDictionary> GetDailyChallengeRequestParams(
        const KVT::Common::KVTDailyChallengeRequestInfo&) override {
        return std::nullopt;
    }
    KVT::Common::KVTGameLogic* gameLogic() const override { return nullptr; }
    ParticipantList GetLeaguesParticipantDefinitions() const override { return rivals; }
    ParticipantList GetPastSpecialOpponentsForMonth(DateTime) const override { return {}; }
    TBX::DailyChallenges::TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t) override {
        return {};
    }
    ParticipantList rivals;
};

class DailyChallengerScreensTest : public ::testing::Test, public BasicFixture<Challenger> {
protected:
    DailyChallengerScreensTest() {
        TBX::DailyChallenges::RegisterDailyChallengerScreensTypes(world);
    }
    template <typename T>
    T* Open(const std::string& path) {
        Engine::Object* o = Instantiate(path);
        auto* c = o ? o->Find<T>() : nullptr;
        if (!c) return nullptr;
        c->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        o->SetActive(true);
        return c;
    }
    KVT::Testing::RecordingAudioManager audio;
};

TEST_F(DailyChallengerScreensTest, TheSelectedDayShowsItsOpponentByState) {
    Engine::Object* o = Instantiate("dailychallenges/TBXDailyChallengerMenu");
    auto* screen = o ? o->Find<TBXDailyChallengerController>() : nullptr;
    ASSERT_NE(screen, nullptr);
    screen->KVT::DailyChallenges::KVTDailyChallengesController::Init(
        KVT::UI::KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts(), Clock(),
        &dc.archives());
    o->SetActive(true);
    auto& e = dynamic_cast<TBXDailyChallengerElements&>(*screen->currentlyDisplayedElement);
    screen->SelectDay(DateTime(2024, 3, 14));
    EXPECT_EQ(e.state(), State::NotRevealed);
    EXPECT_EQ(e.calendarDateCompletionStateText->GetText(), "Who will it be?");
    EXPECT_EQ(e.playButton->label->GetText(), "Play");
    EXPECT_EQ(e.challengerAvatarImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.0f);
    EXPECT_TRUE(e.dailyOpponentContainer->IsActiveSelf());
    EXPECT_FALSE(e.containerPlayOptions->IsActiveSelf());
    dc.archives().MarkChallengeAttempted(DateTime(2024, 3, 12));
    screen->SelectDay(DateTime(2024, 3, 12));
    EXPECT_EQ(e.state(), State::Revealed);
    const std::string name =
        dc.GetDailyChallengerForDay(DateTime(2024, 3, 12))->participantDefinition->GetName();
    EXPECT_EQ(e.calendarDateCompletionStateText->GetText(), name);
    EXPECT_EQ(e.playButton->label->GetText(), "Try Again");
    EXPECT_TRUE(dc.IsOpponentRevealedPreviously);
    Solve(2024, 3, 10, 10);
    screen->SelectDay(DateTime(2024, 3, 10));
    EXPECT_EQ(e.state(), State::Defeated);
    EXPECT_EQ(e.challengerAvatarImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.5f);
    EXPECT_TRUE(e.challengerConcussionStarContainer->IsActiveSelf());
    EXPECT_EQ(e.playButton->label->GetText(), "Another Round");
    int closed = 0;
    screen->SetOnCloseButtonCallback([&] { ++closed; });
    e.closeButton->onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

TEST_F(DailyChallengerScreensTest, EachResultButtonAnswersOnce) {
    auto* win = Open<TBX::DailyChallenges::TBXDailyChallengerResultsWinController>(
        "dailychallenges/TBXDailyChallengerResultsWin");
    ASSERT_NE(win, nullptr);
    int next = 0, menu = 0, dismissed = 0;
    win->dismiss = [&](KVT::UI::KVTIPresentableUIView&) { ++dismissed; };
    win->InitResultsInfo();
    win->SetNextButtonTextWithOnClickCallback("Next", [&] { ++next; });
    win->SetDoneButtonOnClickCallback([&] { ++menu; });
    auto* e = win->currentlyDisplayedElement;
    e->buttonRight->onClick.Invoke();
    e->buttonRight->onClick.Invoke();
    e->buttonLeft->onClick.Invoke();
    e->buttonLeft->onClick.Invoke();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(e->nextButtonText->GetText(), "Next");
    EXPECT_EQ(e->mainImage->GetMaterial()->GetFloat("_HsvBright", -1), 0.5f);
    EXPECT_TRUE(win->HandleBackButtonPressed());
    EXPECT_EQ(menu, 1) << "the back key closes without the menu action";
    win->HandleCloseButtonClicked(true);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(dismissed, 2);
    int stamped = 0;
    win->PlayStampAnimation([&] { ++stamped; });
    Steps(5);
    EXPECT_EQ(stamped, static_cast<int>(win->GetInstancedLayouts().size()));
}

}  // namespace
}  // namespace DailyChallengesScreensTest
