// The seats' bubble views follow their models: an image emote shows its
// picture, a line its text; the body grows in, holds and goes when the
// model is done; the menu hides the bodies and gives them back; bubbles
// stand at the HUD's places, and the scoring bubble stands where the scoring
// presentation puts the line's seat.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/views/tests/TalkViewsFixture.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "player/emotes/TBXPlayerBubble.h"

using namespace TalkViewsTest;
using TBX::Emotes::TBXEmoteRequest;
using TBX::Emotes::TBXPlayerBubbleDynamic;

namespace {

class PlayerBubbleView : public TalkScreen {
protected:
    void SetUp() override {
        TalkScreen::SetUp();
        BuildTalk(1280, 720);
    }
    // A text line played on the bubble for five seconds; true once its
    // body shows.
    bool ShowsLine(TBXPlayerBubbleDynamic& view, const char* text) {
        auto request = TBXEmoteRequest::GetDefaultRequest(1902);
        request->lineId = 31001;
        request->formattedEmoteText = text;
        request->duration = 5.0f;
        if (!view.model().TryPlayEmote(request)) return false;
        RunFrames(3);
        return view.IsBodyShown();
    }
};

TEST_F(PlayerBubbleView, ShowsAPictureOrALineForItsTimeAndThenGoes) {
    struct Case {
        int seat;
        std::int32_t emoteId;
        std::string text;
    };
    for (const Case& c : {Case{1, 1000, ""}, Case{0, 1902, "Nice move!"}}) {
        SCOPED_TRACE(c.seat);
        auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(c.seat);
        ASSERT_NE(view, nullptr);
        auto request = TBXEmoteRequest::GetDefaultRequest(c.emoteId);
        if (!c.text.empty()) {
            request->lineId = 31001;
            request->formattedEmoteText = c.text;
            request->duration = 2.0f;
        }
        ASSERT_TRUE(view->model().TryPlayEmote(request));
        RunFrames(3);
        ASSERT_TRUE(view->IsBodyShown());
        const bool picture = c.text.empty();
        EXPECT_EQ(view->emoteImage->GetObject().IsActiveSelf(), picture);
        EXPECT_EQ(view->emoteText->GetObject().IsActiveSelf(), !picture);
        if (picture) {
            ASSERT_TRUE(view->emoteImage->GetSprite().has_value());
        } else {
            EXPECT_EQ(view->emoteText->GetText(), c.text);
        }
        // Growing in: smaller than its full size.
        EXPECT_LT(view->container->GetObject().GetTransform().LocalScale().x, 1.0f);
        RunFrames(10);
        EXPECT_FLOAT_EQ(view->container->GetObject().GetTransform().LocalScale().x, 1.0f);
        const float whole = view->model().GetInAndOutAnimationTime() + request->duration;
        RunFrames(static_cast<int>(whole / 0.05f) + 4);
        EXPECT_FALSE(view->IsBodyShown());
    }
}

// The shipped screen templates make every seat's bubble and the scoring
// bubble, each with its twelve tails (one shown) and the template's clips,
// whose lengths the model holds the bubble for; the out-clip takes the body
// away. The controller is the manager's bubble controller while it lives.
TEST_F(PlayerBubbleView, EveryBubbleIsACopyOfItsTemplateWithItsTailsAndClips) {
    EXPECT_EQ(emotes->bubbleController(), bubbles);
    std::vector<TBXPlayerBubbleDynamic*> all;
    for (int b = 0; b < Rummy::Talk::RummyPlayerBubbleElement::SEAT_BUBBLES; ++b)
        all.push_back(bubbles->GetActiveLayoutBubbleOfSpecificPlayer(b));
    all.push_back(bubbles->GetCurrentLayoutScoringBubble());
    for (auto* view : all) {
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->inAnim && view->outAnim);
        EXPECT_FLOAT_EQ(view->model().GetInAndOutAnimationTime(),
                        view->inAnim->Length() + view->outAnim->Length());
        ASSERT_NE(view->GetBubbleBackgroundImage(), nullptr);
        EXPECT_EQ(view->GetBubbleBackgroundImage()->GetColor(), style.bubbleColour);
        int stems = 0;
        for (const auto& entry : view->tailEntries) {
            ASSERT_NE(entry.stem.Get(), nullptr);
            stems += entry.stem->GetObject().IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(stems, 1);
    }
    auto* view = all[1];
    auto request = TBXEmoteRequest::GetDefaultRequest(1000);
    request->duration = 0.5f;
    ASSERT_TRUE(view->model().TryPlayEmote(request));
    const float in = view->inAnim->Length(), out = view->outAnim->Length();
    // One frame to show, then half way through the out-clip: shrinking.
    RunFrames(1 + static_cast<int>((in + request->duration + out * 0.5f) / 0.01f), 0.01);
    ASSERT_TRUE(view->IsBodyShown());
    const float s = view->container->GetObject().GetTransform().LocalScale().x;
    EXPECT_LT(s, 0.9f);
    EXPECT_GT(s, 0.35f);
    hud->onBubblePositionsChanged = nullptr;
    world->Destroy(bubbles->GetObject());
    RunFrames(1);
    EXPECT_EQ(emotes->bubbleController(), nullptr);
    bubbles = nullptr;
}

// A score-box emote comes in by the bubble's score-box clip when it has one
// (here the out-clip, so that it starts at full size where the in-clip
// starts small); other emotes by the in-clip.
TEST_F(PlayerBubbleView, AScoreBoxEmoteIsPosedByTheScoreBoxClip) {
    auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(1);
    ASSERT_TRUE(view->inAnim && view->outAnim);
    view->scoreBoxEmoteAnimation = view->outAnim;
    view->model().scoreBoxEmoteAnimationLength = view->outAnim->Length();
    for (const bool scoreBox : {true, false}) {
        SCOPED_TRACE(scoreBox);
        view->model().Hide();
        auto request = TBXEmoteRequest::GetDefaultRequest(1000);
        if (scoreBox) request->SetIsScoreBoxEmote();
        ASSERT_TRUE(view->model().TryPlayEmote(request));
        RunFrames(2, 0.01);
        ASSERT_TRUE(view->IsBodyShown());
        const float s = view->container->GetObject().GetTransform().LocalScale().x;
        if (scoreBox)
            EXPECT_GT(s, 0.9f);
        else
            EXPECT_LT(s, 0.9f);
    }
}

TEST_F(PlayerBubbleView, TheMenuHidesShowingBodiesAndGivesThemBack) {
    auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(1);
    ASSERT_TRUE(view->model().TryPlayEmote(TBXEmoteRequest::GetDefaultRequest(1001)));
    RunFrames(2);
    ASSERT_TRUE(view->IsBodyShown());
    bubbles->OnEmoteMenuShown();
    RunFrames(1);
    EXPECT_FALSE(view->IsBodyShown());
    EXPECT_TRUE(view->model().IsVisible());
    bubbles->OnEmoteMenuHid();
    RunFrames(1);
    EXPECT_TRUE(view->IsBodyShown());
}

TEST_F(PlayerBubbleView, BubblesStandAtTheHudPlacesWithTheirTails) {
    using Tail = TBXPlayerBubbleDynamic::TailPosition;
    const Tail tails[] = {Tail::BottomCenter, Tail::TopLeft, Tail::TopCenter, Tail::TopRight};
    for (int b = 0; b < 4; ++b) {
        auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(b);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->tailPosition(), tails[b]);
        int shownStems = 0;
        for (const auto& entry : view->tailEntries)
            shownStems += entry.stem->GetObject().IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownStems, 1);
    }
    // The person's bubble sits above its seat, an opponent's below it.
    const auto& avatar0 = *Engine::UI::RectTransform::Of(hud->container(0)->GetObject());
    const auto& avatar1 = *Engine::UI::RectTransform::Of(hud->container(1)->GetObject());
    EXPECT_GT(
        bubbles->GetActiveLayoutBubbleOfSpecificPlayer(0)->GetRectTransform()->AnchoredPosition().y,
        avatar0.AnchoredPosition().y);
    EXPECT_NE(
        bubbles->GetActiveLayoutBubbleOfSpecificPlayer(1)->GetRectTransform()->AnchoredPosition(),
        bubbles->GetActiveLayoutBubbleOfSpecificPlayer(0)->GetRectTransform()->AnchoredPosition());
    (void)avatar1;
    EXPECT_EQ(emotes->bubbleWorldPositions.size(), 5u);
    // An index outside the set has no bubble.
    EXPECT_EQ(bubbles->GetActiveLayoutBubbleOfSpecificPlayer(4), nullptr);
    EXPECT_EQ(bubbles->GetActiveLayoutBubbleOfSpecificPlayer(-1), nullptr);
}

// The body's rectangle in its set's units (around the set's middle).
Engine::Rect BodyBox(const TBXPlayerBubbleDynamic& view) {
    const Engine::Vector2 at = view.GetRectTransform()->AnchoredPosition();
    const auto& body = *view.container;
    const Engine::Vector2 size = body.SizeDelta(), pivot = body.Pivot();
    return {at.x + body.AnchoredPosition().x - pivot.x * size.x,
            at.y + body.AnchoredPosition().y - pivot.y * size.y, size.x, size.y};
}

// A body that would stand over a kept-out place (a hand) moves the shortest
// way clear of it but never towards its tail, which points at its seat: the
// top seat's bubble hangs below the avatar and goes down, not up, even when
// up is the shorter way; with nothing to keep off it stays at its place.
TEST_F(PlayerBubbleView, ABodyMovesOffAKeptOutPlaceButNeverTowardsItsTail) {
    auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(2);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->tailPosition(), TBXPlayerBubbleDynamic::TailPosition::TopCenter);
    ASSERT_TRUE(ShowsLine(*view, "Hello! Say something back!"));
    const Engine::Rect free = BodyBox(*view);
    // Places as wide as the screen and more: no way clear sideways.
    const float left = free.x - 4000, wide = free.width + 8000;
    // Over the body's lower third: up would be shorter.
    const Engine::Rect hand(left, free.y - 100, wide, 100 + free.height / 3);
    bubbles->SetKeepOutRects({hand});
    RunFrames(1);
    Engine::Rect moved = BodyBox(*view);
    EXPECT_FALSE(moved.Overlaps(hand));
    EXPECT_LE(moved.YMax(), hand.YMin());
    EXPECT_FLOAT_EQ(moved.x, free.x);
    // Over its upper third: down is shorter and taken, by less than a body.
    const Engine::Rect above(left, free.YMax() - free.height / 3, wide, 400);
    bubbles->SetKeepOutRects({above});
    RunFrames(1);
    moved = BodyBox(*view);
    EXPECT_LE(moved.YMax(), above.YMin());
    EXPECT_GT(moved.YMax(), free.YMin());
    bubbles->SetKeepOutRects({});
    RunFrames(1);
    EXPECT_EQ(BodyBox(*view).Center(), free.Center());
}

// The person's text bubble over the seat, its top under the opponent's
// hand: clearing it sideways would take the bubble off to another seat and
// up runs off the screen, so it stays over its own seat.
TEST_F(PlayerBubbleView, ABodyThatCanOnlyClearAPlaceFarSidewaysStaysAtItsSeat) {
    auto* view = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->tailPosition(), TBXPlayerBubbleDynamic::TailPosition::BottomCenter);
    ASSERT_TRUE(ShowsLine(*view, "Nice move!"));
    const Engine::Rect free = BodyBox(*view);
    const Engine::Rect hand(free.x - 300, free.YMax() - free.height / 4, free.width + 600, 4000);
    bubbles->SetKeepOutRects({hand});
    RunFrames(1);
    EXPECT_EQ(BodyBox(*view).Center(), free.Center());
}

TEST_F(PlayerBubbleView, TheScoringBubblePointsAtItsSeatAndAScreenChangeHidesAll) {
    auto* scoring = bubbles->GetCurrentLayoutScoringBubble();
    ASSERT_NE(scoring, nullptr);
    auto request = TBXEmoteRequest::GetDefaultRequest(1000);
    bubbles->PlayEmoteOnScoringBubble(request, false, {10, 20});
    EXPECT_EQ(scoring->tailPosition(), TBXPlayerBubbleDynamic::TailPosition::TopCenter);
    EXPECT_EQ(scoring->GetRectTransform()->AnchoredPosition(), Engine::Vector2(10, 20));
    RunFrames(2);
    EXPECT_TRUE(scoring->IsBodyShown());
    // The manager's point-counting line for seat 2, the round's winner,
    // goes where the presentation says and stays there.
    scoring->model().Hide();
    Rummy::Talk::RummyEmoteManager* manager = emotes.get();
    std::vector<int> asked;
    manager->scoringBubbleTarget = [&asked](int seat, bool& isWinner, Engine::Vector2& at) {
        asked.push_back(seat);
        isWinner = true;
        at = {-120, 64};
        return true;
    };
    manager->isNextEmoteScoringFlow = true;
    manager->TryPlayEmote(2, TBXEmoteRequest::GetDefaultRequest(1001));
    RunFrames(3);
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_TRUE(scoring->IsBodyShown());
    EXPECT_EQ(scoring->tailPosition(), TBXPlayerBubbleDynamic::TailPosition::BottomCenter);
    EXPECT_EQ(scoring->GetRectTransform()->AnchoredPosition(), Engine::Vector2(-120, 64));
    manager->scoringBubbleTarget = nullptr;
    auto* seat = bubbles->GetActiveLayoutBubbleOfSpecificPlayer(1);
    ASSERT_TRUE(seat->model().TryPlayEmote(TBXEmoteRequest::GetDefaultRequest(1001)));
    RunFrames(2);
    // The screen turns to portrait.
    world->GetScreen().SetSize(720, 1280);
    RunFrames(1);
    EXPECT_FALSE(scoring->IsBodyShown());
    EXPECT_FALSE(seat->IsBodyShown());
    EXPECT_FALSE(seat->model().IsVisible());
}

}  // namespace

// Drawn offscreen: the opponent's line in a two-seat round shows a white
// bubble at its place over the table.
namespace {

using BubbleRender = TalkScreen;

TEST_F(BubbleRender, AnOpponentsLineShowsAWhiteBubbleAtItsPlace) {
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        BuildTalk(w, h);
        auto* view =
            bubbles->GetActiveLayoutBubbleOfSpecificPlayer(emotes->GetBubbleIndexForPlayer(1));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->tailPosition(), TBXPlayerBubbleDynamic::TailPosition::TopCenter);
        auto request = TBXEmoteRequest::GetDefaultRequest(1902);
        request->lineId = 31001;
        request->formattedEmoteText = "Good luck!";
        request->duration = 5.0f;
        ASSERT_TRUE(view->model().TryPlayEmote(request));
        auto shot =
            Render(w, h, 20, "talk-bubble-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_TRUE(shot);
        ASSERT_TRUE(view->IsBodyShown());
        // Just inside the body's left edge, half way up: the bubble's white.
        const auto corners = view->container->GetWorldCorners();
        const Engine::Vector3 inside =
            corners[0] + (corners[3] - corners[0]) * 0.03f + (corners[1] - corners[0]) * 0.5f;
        const Engine::Color32 seen = PixelAt(shot, inside);
        EXPECT_GT(seen.r, 230);
        EXPECT_GT(seen.g, 230);
        EXPECT_GT(seen.b, 230);
        // The bubble stands inside the screen.
        const Engine::Vector3 a = hud->canvas->WorldCamera()->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 b = hud->canvas->WorldCamera()->WorldToScreenPoint(corners[2]);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(b.x, w);
        EXPECT_LE(b.y, h);
        TearDown();
        SetUp();
    }
}

}  // namespace

// While the HUD is hidden under a full-screen view, the scoring bubble
// stands on that view (last, drawn over it) at the same place and size on
// screen and still plays its line; brought back, it is the set's again.
TEST_F(PlayerBubbleView, TheScoringBubblePlaysOnAnotherParentAndComesBack) {
    auto* scoring = bubbles->GetCurrentLayoutScoringBubble();
    ASSERT_NE(scoring, nullptr);
    Engine::Object& home = *scoring->GetObject().Parent();
    Engine::Object& view = world->CreateObject("FullScreenView");
    view.Add<Engine::UI::RectTransform>();
    world->CreateObject("ViewContent", view).Add<Engine::UI::RectTransform>();
    view.GetTransform().SetLocalScale({2, 2, 1});
    const Engine::Vector3 before = scoring->GetObject().GetTransform().Position();
    const float worldScale = scoring->GetObject().GetTransform().LossyScale().x;

    bubbles->SetScoringBubbleParent(&view);
    hud->canvas->GetObject().SetActive(false);
    EXPECT_EQ(scoring->GetObject().Parent(), &view);
    EXPECT_EQ(scoring->GetObject().SiblingIndex(), 1u) << "drawn over the view's content";
    const Engine::Vector3 after = scoring->GetObject().GetTransform().Position();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(scoring->GetObject().GetTransform().LossyScale().x, worldScale, 1e-4f);
    bubbles->PlayEmoteOnScoringBubble(TBXEmoteRequest::GetDefaultRequest(1000), true, {0, 0});
    RunFrames(3);
    EXPECT_TRUE(scoring->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(scoring->IsBodyShown());

    bubbles->HideScoringBubble();
    bubbles->SetScoringBubbleParent(nullptr);
    hud->canvas->GetObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(scoring->GetObject().Parent(), &home);
    EXPECT_FLOAT_EQ(scoring->GetObject().GetTransform().LossyScale().x, worldScale);
    EXPECT_FALSE(scoring->IsBodyShown());
}
