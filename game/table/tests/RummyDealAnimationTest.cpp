// The deal: the cards leave the bottom of the stock face down after the
// stock's share of the delay, seat 0 first and the seats in turn, each a
// fixed time after the one before, and the deal ends with the last card.
#include <gtest/gtest.h>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"

#include "game/controller/tests/leagues/FakeRummyLeaguesManager.h"
#include "game/table/RummyAnimationStacksDeal.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXEmoteRequest.h"

using namespace TableTest;
using KVT::Common::KVTCard;
using DealAnimation = Rummy::Table::RummyAnimationStacksDeal;

namespace {

// The limit is on the squared distance, so a card within 0.01 units of the place its own stack
// gives it counts as arrived. A card without a stack counts as not arrived.
bool AtSlot(const KVTCard& card) {
    const auto* stack = card.myStack.Get();
    return stack &&
           (card.GetTransform().LocalPosition() - stack->GetPositionForCard(card)).SqrMagnitude() <
               1e-4f;
}

TEST_F(PlayScreen, TheDealGivesSeatsTheirCardsInTurnFromTheBottomOfTheStock) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    Frames(20);
    auto* deal = static_cast<DealAnimation*>(table->dealAnimation());
    auto* person = table->handStack(0);
    auto* bot = table->handStack(1);
    const int cards = person->Count() + bot->Count();
    ASSERT_EQ(person->Count(), bot->Count());
    // The wait before the first card leaves grows with the cards left in the stock. They are
    // counted after the hands were filled, so the dealt cards add nothing to it.
    const float start =
        static_cast<float>(table->drawStack()->Count()) * DealAnimation::TIME_BETWEEN_DRAW_CARDS;
    int done = 0;
    // The hands are already full and at rest here: the animation puts their cards back on the
    // stock and flies them to the slots they hold in the model.
    deal->Animate(0, [&] { ++done; });
    const auto from = deal->GetDealFromPosition(0);
    for (KVTCard* card : {person->Item(0), bot->Item(0)}) {
        EXPECT_LT((card->GetTransform().LocalPosition() - from).SqrMagnitude(), 1e-6f);
        EXPECT_NEAR(card->GetTransform().LocalRotation().ToEuler().y, 180.0f, 0.5f)
            << "face down on the stock";
    }
    // Small steps: the tween engine starts a tween at its next update.
    const float step = 0.005f;
    float elapsed = 0.0f;
    // Runs to a time measured from the start of the deal, not from the previous call. The half
    // step absorbs rounding in the summed time: until(0.010) stops after two steps of 0.005
    // instead of risking a third.
    auto until = [&](float seconds) {
        while (elapsed + step / 2 < seconds) {
            Frames(1, step);
            elapsed += step;
        }
    };
    // The extra 0.015 s is three steps, room for a tween that starts one update late.
    until(start + DealAnimation::DEFAULT_CARD_TRAVEL_TIME + 0.015f);
    EXPECT_TRUE(AtSlot(*person->Item(0)));
    EXPECT_FALSE(AtSlot(*bot->Item(0))) << "seat 1 follows seat 0";
    until(start + DealAnimation::DEFAULT_CARD_TRAVEL_TIME + DealAnimation::TIME_BETWEEN_HAND_CARDS +
          0.015f);
    EXPECT_TRUE(AtSlot(*bot->Item(0)));
    // Seat 0's second card is third in turn, so it lands one interval after seat 1's first.
    EXPECT_FALSE(AtSlot(*person->Item(1)));
    // Seat 1's last card is the last one dealt.
    const float end = start +
                      static_cast<float>(cards - 1) * DealAnimation::TIME_BETWEEN_HAND_CARDS +
                      DealAnimation::DEFAULT_CARD_TRAVEL_TIME;
    // Turns count from 0. With two hands of 10, seat 0's last card has turn 18 and seat 1's has
    // turn 19, so just before the end the former has landed and the latter has not.
    until(end - 0.008f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(AtSlot(*person->Item(person->Count() - 1)));
    EXPECT_FALSE(AtSlot(*bot->Item(bot->Count() - 1)));
    until(end + 0.015f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AtSlot(*bot->Item(bot->Count() - 1)));
    // Euler angles wrap at 360, so a card turned a hair below zero reads as nearly 360.
    const float y = person->Item(0)->GetTransform().LocalRotation().ToEuler().y;
    EXPECT_TRUE(y < 0.5f || y > 359.5f) << "the person's card arrives face up";
}

// Nothing was dealt and no frame runs after Animate, so the completion has to come from inside the
// call.
TEST_F(PlayScreen, ADealOfNoCardsEndsAtOnce) {
    auto* deal = static_cast<DealAnimation*>(table->dealAnimation());
    int done = 0;
    deal->Animate(0, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

// The emotes the table asked for, by seat, with their shown time.
class RecordingEmotes : public TBX::Emotes::TBXEmoteManager {
public:
    RecordingEmotes() : TBXEmoteManager(std::make_shared<TBX::Emotes::TBXEmoteConfiguration>()) {}
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
    // Notes the request instead of playing it; the request must not be null. Overriding one
    // overload hides the others, which the using declaration brings back.
    void TryPlayEmote(int seat, const Ptr& request) override {
        played.emplace_back(seat, request->emoteId);
    }
    using TBXEmoteManager::TryPlayEmote;
    std::vector<std::pair<int, std::int32_t>> played;
};

TEST_F(PlayScreen, TheSpecialOpponentsOwnEmotePlaysAtTheDealOfItsLeaguesGameAndTheCardsWait) {
    LeaguesTest::FakeRummyLeaguesManager leagues;
    leagues.SetLadder(2);
    // Copied from the ordinary participant, so everything but the type stays as the ladder made
    // it.
    auto special = std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
        *leagues.participants[1]->participantDefinition);
    leagues.participants[1]->participantDefinition = special;
    leagues.special.isSpecialGame = true;
    leagues.special.ownEmotes = {{special->uniqueId, 1299}};
    RecordingEmotes emotes;
    auto& game = Deal(2, 1, 11);
    game.DealNewLeaguesGame();
    // Without these conditions the cases below that expect silence would pass for the wrong
    // reason.
    ASSERT_TRUE(game.IsLeaguesDeal());
    ASSERT_TRUE(game.WillShowVSIntroAnimation());
    ASSERT_EQ(TBX::Leagues::TBXILeaguesManager::instance(), &leagues);
    ASSERT_EQ(TBX::Emotes::TBXEmoteManager::instance(), &emotes);
    auto* deal = static_cast<DealAnimation*>(table->dealAnimation());
    struct Case {
        bool capability, specialGame;
        std::int32_t uniqueId;
        bool plays;
    };
    // The first three cases each break one condition and the last meets them all. The emote is
    // filed under the case's own id, so with -1 it is the id that silences the opponent, not a
    // missing entry.
    for (const Case c :
         {Case{false, true, special->uniqueId, false}, Case{true, false, special->uniqueId, false},
          Case{true, true, -1, false}, Case{true, true, special->uniqueId, true}}) {
        leagues.specialCapability = c.capability;
        leagues.special.isSpecialGame = c.specialGame;
        auto definition =
            std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
                *special);
        definition->uniqueId = c.uniqueId;
        leagues.special.ownEmotes = {{c.uniqueId, 1299}};
        leagues.participants[1]->participantDefinition = definition;
        emotes.played.clear();
        const float wait = deal->PlaySpecialOpponentEmoteForNonRematchGame();
        if (c.plays) {
            EXPECT_EQ(emotes.played, (std::vector<std::pair<int, std::int32_t>>{{1, 1299}}));
            EXPECT_FLOAT_EQ(wait, emotes.defaultEmoteShowDuration);
        } else {
            EXPECT_TRUE(emotes.played.empty()) << c.capability << c.specialGame << c.uniqueId;
            EXPECT_EQ(wait, 0.0f);
        }
    }
    // An opponent without an emote of its own plays nothing.
    leagues.special.ownEmotes.clear();
    emotes.played.clear();
    EXPECT_EQ(deal->PlaySpecialOpponentEmoteForNonRematchGame(), 0.0f);
    EXPECT_TRUE(emotes.played.empty());
}

}  // namespace
