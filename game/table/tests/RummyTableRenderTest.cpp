// The play screen drawn offscreen: a dealt two-seat round at a landscape and
// a portrait phone size, every card resting at its slot and the top cards of
// the hands and piles showing at their slot centres, the trash off screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableShot.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

using namespace TableTest;
using Engine::Color32;

namespace {

TEST_F(TableRender, ADealtTwoSeatRoundRestsInItsSlots) {
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Build(w, h, false);
        Deal(2, 1, 11);
        Render(w, h, 120);  // two seconds: the deal has landed
        ASSERT_TRUE(shot);
        // The wooden frame runs round the table at the screen's edges.
        {
            const auto& cam = positioner().cameraRect;
            const float in = positioner().cardRect.width * 0.05f;
            ExpectFrameAt({cam.XMin() + in, 0, 0});
            ExpectFrameAt({cam.XMax() - in, 0, 0});
        }
        ASSERT_EQ(shot->Width(), w);
        const auto& rect = positioner().cameraRect;
        for (const auto& handle : table->allStacks()) {
            const auto* stack = handle.Get();
            for (int i = 0; i < stack->Count(); ++i) {
                const auto* card = stack->Item(i);
                const auto at = card->GetTransform().LocalPosition();
                const auto slot = stack->GetPositionForCardIndex(i);
                EXPECT_LT((at - slot).SqrMagnitude(), 1e-4f) << stack->stackIndex << ":" << i;
                EXPECT_FALSE(card->IsMoving());
                if (stack == table->trashStack()) continue;
                // On screen, and a card's colour at the slot centre.
                EXPECT_GT(at.x, rect.XMin());
                EXPECT_LT(at.x, rect.XMax());
                EXPECT_GT(at.y, rect.YMin());
                EXPECT_LT(at.y, rect.YMax());
            }
            if (stack->IsEmpty() || stack == table->trashStack()) continue;
            const auto* top = stack->GetTopCard();
            const Color32 seen = PixelAt(top->GetTransform().Position());
            EXPECT_FALSE(Near(seen, kTable))
                << "stack " << stack->stackIndex << " shows " << int(seen.r) << "," << int(seen.g)
                << "," << int(seen.b);
        }
        // The person's cards face up, the opponent's face down.
        EXPECT_EQ(table->handStack(0)->GetTopCard()->GetSideShown(),
                  KVT::Common::KVTCard::Side::Front);
        EXPECT_EQ(table->handStack(1)->GetTopCard()->GetSideShown(),
                  KVT::Common::KVTCard::Side::Back);
        EXPECT_GT(table->trashStack()->GetTransform().Position().y, rect.YMax());
        // The empty meld table shows the table.
        const auto& v = positioner().layoutValues;
        const Color32 middle = PixelAt({v.meldTableLeftOffsetX + v.meldTableWidth * 0.3f,
                                        v.meldTableTopOffsetY - v.meldTableHeight * 0.4f, 0});
        EXPECT_TRUE(Near(middle, kTable)) << int(middle.r) << "," << int(middle.g);
    }
}

TEST_F(TableRender, ALateFourSeatRoundFitsItsMeldGridOnTabletAndTallPhone) {
    struct Screen {
        int w, h;
        bool tablet;
    };
    for (const Screen s : {Screen{2048, 1536, true}, Screen{1080, 2400, false}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Build(s.w, s.h, s.tablet);
        Deal(4, 2, 21);
        Frames(60);
        ASSERT_TRUE(LayMelds(16, 4));
        // The melds were written into the model by hand; the turn loop stops,
        // and flights in the air end without calling the turn on.
        driver->logic = nullptr;
        table->CancelAllCardAnimations(false);
        table->PositionAllCards();
        Render(s.w, s.h, 2);
        ASSERT_TRUE(shot);
        // The wooden frame runs round the table at the screen's edges.
        {
            const auto& cam = positioner().cameraRect;
            const float in = positioner().cardRect.width * 0.05f;
            ExpectFrameAt({cam.XMin() + in, cam.YMin() + in, 0});
            ExpectFrameAt({cam.XMax() - in, cam.YMin() + in, 0});
        }
        const auto& v = positioner().layoutValues;
        EXPECT_LT(v.tableCardScale, positioner().playfieldParameters().tableCardScale);
        for (int m = 0; m < 16; ++m) {
            const auto* meld = table->meldStack(m);
            ASSERT_FALSE(meld->IsEmpty());
            const auto* top = meld->GetTopCard();
            const auto at = top->GetTransform().Position();
            EXPECT_LT((top->GetTransform().LocalPosition() - meld->GetPositionForCard(*top))
                          .SqrMagnitude(),
                      1e-4f);
            EXPECT_GT(at.x, v.meldTableLeftOffsetX);
            EXPECT_LT(at.x, v.meldTableLeftOffsetX + v.meldTableWidth);
            EXPECT_LT(at.y, v.meldTableTopOffsetY);
            EXPECT_GT(at.y, v.meldTableTopOffsetY - v.meldTableHeight);
            const Color32 seen = PixelAt(at);
            EXPECT_FALSE(Near(seen, kTable)) << "meld " << m;
        }
        for (int seat = 1; seat < 4; ++seat)
            for (const auto* c : table->handStack(seat)->cards()) {
                EXPECT_EQ(c->GetSideShown(), KVT::Common::KVTCard::Side::Back) << "seat " << seat;
                const auto q = c->GetTransform().LocalRotation();
                const auto want = c->GetRotationForSide(KVT::Common::KVTCard::Side::Back);
                EXPECT_GT(std::abs(Engine::Quaternion::Dot(q, want)), 0.999f)
                    << "seat " << seat << " " << c->ToString();
            }
        // The side hands stand beside the meld table, not over it.
        for (const int seat : {1, 3}) {
            const float x = table->handStack(seat)->GetTransform().Position().x;
            const float half = positioner().cardRect.height / 2;
            EXPECT_TRUE(x + half <= v.meldTableLeftOffsetX ||
                        x - half >= v.meldTableLeftOffsetX + v.meldTableWidth)
                << "seat " << seat;
        }
        // Four seats: the side hands stand on screen too.
        for (int seat = 0; seat < 4; ++seat) {
            const auto* top = table->handStack(seat)->GetTopCard();
            ASSERT_NE(top, nullptr);
            const Color32 seen = PixelAt(top->GetTransform().Position());
            EXPECT_FALSE(Near(seen, kTable)) << "seat " << seat;
        }
    }
}

}  // namespace

namespace {

using namespace TableTest;

class HudRender : public TableRender {
protected:
    // The screen pixel at a canvas point of the HUD (canvas units are pixels).
    Color32 HudPixelAt(Engine::Vector2 canvasPoint) const {
        const int x = shot->Width() / 2 + static_cast<int>(canvasPoint.x);
        const int y = shot->Height() / 2 + static_cast<int>(canvasPoint.y);
        return shot->GetPixel(x, shot->Height() - 1 - y);
    }
    static Color32 ToColor32(Engine::Color c) {
        return Color32(static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                       static_cast<std::uint8_t>(c.b * 255));
    }
    Engine::UI::RectTransform& SeatRect(int seat) const {
        return *Engine::UI::RectTransform::Of(hud->container(seat)->GetObject());
    }
    // A HUD object's lower left and upper right corners on the screen
    // (pixels from the bottom left).
    std::pair<Engine::Vector3, Engine::Vector3> OnScreen(Engine::Object& object) const {
        const auto corners = Engine::UI::RectTransform::Of(object)->GetWorldCorners();
        const Engine::Camera* hudCamera = hud->canvas->WorldCamera();
        return {hudCamera->WorldToScreenPoint(corners[0]),
                hudCamera->WorldToScreenPoint(corners[2])};
    }
    // Every seat of the game shows its avatar's colour at its centre and
    // stands clear of its hand's cards; the others are hidden.
    void ExpectSeatsShown(int players) {
        const Rummy::Table::RummyHUDStyle style;
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            auto* c = hud->container(seat);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->GetObject().IsActiveSelf(), seat < players);
            if (seat >= players) continue;
            const auto& rect = SeatRect(seat);
            const Color32 seen = HudPixelAt(rect.AnchoredPosition());
            EXPECT_TRUE(Near(seen, ToColor32(style.seatAvatars[seat])))
                << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
            // On screen.
            const auto at = rect.AnchoredPosition();
            EXPECT_LT(std::abs(at.x), shot->Width() / 2.0f);
            EXPECT_LT(std::abs(at.y), shot->Height() / 2.0f);
            // No card of the seat's hand lies under the seat's centre.
            for (const auto* card : table->handStack(seat)->cards()) {
                const auto ui = hud->ConvertFromPlayfieldToUISpace(card->GetTransform().Position());
                const float half =
                    hud->ConvertPlayfieldScalarToUISpace(positioner().cardRect.height) / 2;
                EXPECT_FALSE(std::abs(ui.x - at.x) < half / 2 && std::abs(ui.y - at.y) < half / 2)
                    << card->ToString();
            }
        }
    }
};

TEST_F(HudRender, ADealtTwoSeatRoundShowsBothSeatsBesideTheirHands) {
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Build(w, h, false, true);
        Deal(2, 1, 11);
        Render(w, h, 120);
        ASSERT_TRUE(shot);
        ExpectSeatsShown(2);
        // First round: avatars only, the stock's counter over the stock.
        EXPECT_FALSE(hud->ShouldDisplayScoreForPlayerHud());
        const auto* counter = hud->drawCounter.Get();
        ASSERT_TRUE(counter && counter->GetObject().IsActiveInHierarchy());
        const auto stock =
            hud->ConvertFromPlayfieldToUISpace(table->drawStack()->GetTransform().Position());
        const auto* counterRect = Engine::UI::RectTransform::Of(counter->GetObject());
        EXPECT_LT((counterRect->AnchoredPosition() - stock).Magnitude(), 1.0f);
        // Every card still rests in its slot under the HUD.
        for (const auto& handle : table->allStacks())
            for (int i = 0; i < handle->Count(); ++i)
                EXPECT_LT((handle->Item(i)->GetTransform().LocalPosition() -
                           handle->GetPositionForCardIndex(i))
                              .SqrMagnitude(),
                          1e-4f);
    }
}

// With no card showing on the stock (a winning sequence has borrowed them,
// or the stock ran out) the counter shows its out-of-cards face: a picture
// in the face's colour over part of the counter, not a square of that colour.
TEST_F(HudRender, TheStockCounterWithoutCardsShowsAPictureNotASquare) {
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    Frames(60);
    auto* stock = table->drawStack();
    for (int i = 0; i < stock->Count(); ++i) stock->Item(i)->SetVisibility(false);
    stock->RefreshDrawCounter();
    Render(1280, 720, 2, "stock-counter");
    ASSERT_TRUE(shot);
    const auto* counter = hud->drawCounter.Get();
    ASSERT_TRUE(counter && counter->GetObject().IsActiveInHierarchy());
    const Engine::UI::Image* face = nullptr;
    for (const auto& element : counter->embeddedLayouts)
        if (element && element->GetObject().IsActiveInHierarchy()) face = element->outOfCards.Get();
    ASSERT_TRUE(face && face->GetObject().IsActiveInHierarchy()) << "the out-of-cards face";
    const Color32 colour = ToColor32(face->GetColor());
    const auto isFace = [&](Color32 p) {
        return std::abs(p.r - colour.r) < 40 && std::abs(p.g - colour.g) < 40 &&
               std::abs(p.b - colour.b) < 40;
    };
    // The face's pixels near the counter, and the box round them.
    const Engine::Vector2 centre =
        Engine::UI::RectTransform::Of(counter->GetObject())->AnchoredPosition();
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20), inColour = 0;
    for (int dy = -80; dy <= 80; ++dy)
        for (int dx = -80; dx <= 80; ++dx) {
            const Engine::Vector2 at{centre.x + static_cast<float>(dx),
                                     centre.y + static_cast<float>(dy)};
            if (!isFace(HudPixelAt(at))) continue;
            ++inColour;
            x0 = std::min(x0, dx), x1 = std::max(x1, dx);
            y0 = std::min(y0, dy), y1 = std::max(y1, dy);
        }
    ASSERT_GT(inColour, 20) << "the face shows nothing";
    const int box = (x1 - x0 + 1) * (y1 - y0 + 1);
    EXPECT_LT(inColour, box * 6 / 10)
        << "a block of the face's colour, " << x1 - x0 + 1 << " x " << y1 - y0 + 1;
}

TEST_F(HudRender, TheGoOutButtonLiesOverRestingCardsAndUnderADraggedOne) {
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    Frames(80);
    auto* goOut = hud->goOutButton.Get();
    ASSERT_NE(goOut, nullptr);
    goOut->ToggleGoOutButton(true, false);
    // A point inside the button at its top left corner, clear of its label's glyphs.
    const auto& e = *goOut->currentlyDisplayedElement;
    const auto [low, high] = OnScreen(e.buttonImage->GetObject());
    const Engine::Vector2 point{low.x + 3, high.y - 3};
    // A card of the person's hand resting under that point.
    KVT::Common::KVTCard& card = *table->handStack(0)->cards().front();
    const Engine::Vector3 onTable = camera->ScreenToWorldPoint({point.x, point.y, 10});
    card.GetTransform().SetPosition({onTable.x, onTable.y, card.GetTransform().Position().z});
    auto seen = [&] {
        return shot->GetPixel(static_cast<int>(point.x),
                              shot->Height() - 1 - static_cast<int>(point.y));
    };
    Render(1280, 720, 2, "go-out-over-card");
    EXPECT_TRUE(Near(seen(), ToColor32(e.buttonImage->GetColor())))
        << "the button covers the resting card";
    // Picked up, the card passes over the button.
    KVT::Common::KVTTouchCardGroup group(&card);
    input->OnCardsDragStarted(onTable, group);
    card.GetTransform().SetPosition({onTable.x, onTable.y, card.GetTransform().Position().z});
    Render(1280, 720, 2, "go-out-under-dragged-card");
    EXPECT_TRUE(Near(seen(), KVT::Common::RecordingCardLoader::FRONT_COLOR))
        << "the dragged card covers the button";
}

TEST_F(HudRender, CardActionButtonsShowTheirDrawnFacesBesideTheirCards) {
    using Actions = Rummy::Table::RummyCardActionButtonView::CardActions;
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    Frames(80);
    // The cards as the hand shows them (the dealt hand is sorted): the first
    // card, and three cards well to its right.
    const auto hand = table->handStack(0)->GetAllRummyCards();
    ASSERT_GE(hand.size(), 7u);
    auto* discard = hud->ShowCardActionButton(Actions::Discard, 0, {hand[0]}, {}, false);
    auto* meld =
        hud->ShowCardActionButton(Actions::Meld, 1, {hand[4], hand[5], hand[6]}, {}, false);
    ASSERT_TRUE(discard && meld);
    Render(1280, 720, 2, "card-action-buttons");
    ASSERT_TRUE(shot);
    for (auto* view : {discard, meld}) {
        // Low on the right, clear of the sign, the label and the top's light:
        // the face's own colour under the template's tint.
        const auto* rect = Engine::UI::RectTransform::Of(view->GetObject());
        const auto at = rect->AnchoredPosition() +
                        Engine::Vector2{rect->SizeDelta().x * 0.4f, -rect->SizeDelta().y * 0.36f};
        const Color32 seen = HudPixelAt(at);
        const auto& face = *view->backgroundImage->GetSprite()->GetTexture();
        const Color32 drawn = face.GetPixel(static_cast<int>(face.Width() * 0.9f),
                                            static_cast<int>(face.Height() * 0.86f));
        const Engine::Color tint = view->backgroundImage->GetColor();
        const Color32 expected(static_cast<std::uint8_t>(drawn.r * tint.r),
                               static_cast<std::uint8_t>(drawn.g * tint.g),
                               static_cast<std::uint8_t>(drawn.b * tint.b));
        EXPECT_TRUE(Near(seen, expected))
            << int(seen.r) << "," << int(seen.g) << "," << int(seen.b) << " for " << int(expected.r)
            << "," << int(expected.g) << "," << int(expected.b);
    }
}

// The person's name hangs under the avatar just above the hand: the Lay Off
// button over a raised card of the hand drops clear of it, with felt
// between the two, in both orientations.
TEST_F(HudRender, ALayOffButtonOverARaisedHandCardStaysClearOfThePersonsName) {
    using Actions = Rummy::Table::RummyCardActionButtonView::CardActions;
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Build(w, h, false, true);
        Deal(2, 1, 11);
        Frames(80);
        hud->SetPlayerName(0, "YOU");
        const auto seat = hud->SeatFootprint(0);
        ASSERT_TRUE(seat);
        auto* hand = table->handStack(0);
        const auto cards = hand->GetAllRummyCards();
        // Every card raised in turn: its button never meets the seat.
        Rummy::Model::RummyCard nearest = cards.front();
        float nearestGap = 1e9f;
        for (const auto& card : cards) {
            auto* object = table->GetCardObject(card);
            hand->SetRaisedSelectedCard(object, 1);
            Frames(20);
            auto* view = hud->ShowCardActionButton(Actions::Layoff, 0, {card}, {}, false);
            ASSERT_NE(view, nullptr);
            const auto* rect = Engine::UI::RectTransform::Of(view->GetObject());
            const Engine::Rect button(rect->AnchoredPosition() - rect->SizeDelta() * 0.5f,
                                      rect->SizeDelta());
            EXPECT_FALSE(button.Overlaps(*seat)) << card.ToString();
            const float gap = std::abs(button.Center().x - seat->Center().x);
            if (gap < nearestGap) nearestGap = gap, nearest = card;
            hud->HideCardActionButton();
            hand->SetRaisedSelectedCard(nullptr, 1);
        }
        // The card under the name: felt between the name and its button.
        hand->SetRaisedSelectedCard(table->GetCardObject(nearest), 1);
        Frames(20);
        auto* view = hud->ShowCardActionButton(Actions::Layoff, 0, {nearest}, {}, false);
        ASSERT_NE(view, nullptr);
        Render(w, h, 2, "layoff-under-name");
        ASSERT_TRUE(shot);
        const auto* rect = Engine::UI::RectTransform::Of(view->GetObject());
        const float top = rect->AnchoredPosition().y + rect->SizeDelta().y / 2;
        const float left =
            std::max(seat->XMin(), rect->AnchoredPosition().x - rect->SizeDelta().x / 2);
        const float right =
            std::min(seat->XMax(), rect->AnchoredPosition().x + rect->SizeDelta().x / 2);
        ASSERT_LT(left + 4, right) << "the button lies under the seat";
        const Color32 felt = ToColor32(camera->BackgroundColor());
        int covered = 0;
        for (float x = left + 2; x < right - 2; x += 1)
            covered += !Near(HudPixelAt({x, (top + seat->YMin()) / 2}), felt);
        EXPECT_EQ(covered, 0) << "the button meets the name";
    }
}

TEST_F(HudRender, ALateFourSeatRoundShowsEverySeatClearOfHandsAndMeldsInEveryLayout) {
    struct Screen {
        int w, h;
        bool tablet;
    };
    for (const Screen s : {Screen{2048, 1536, true}, Screen{1080, 2400, false},
                           Screen{1280, 720, false}, Screen{1536, 2048, true}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Build(s.w, s.h, s.tablet, true);
        Deal(4, 2, 21);
        Frames(60);
        ASSERT_TRUE(LayMelds(16, 4));
        driver->logic = nullptr;
        table->PositionAllCards();
        Render(s.w, s.h, 2);
        ASSERT_TRUE(shot);
        ExpectSeatsShown(4);
        // No seat covers a table meld.
        for (int m = 0; m < 16; ++m) {
            const auto at = hud->ConvertFromPlayfieldToUISpace(
                table->meldStack(m)->GetTopCard()->GetTransform().Position());
            for (int seat = 0; seat < 4; ++seat) {
                const auto& r = SeatRect(seat);
                const auto d = at - r.AnchoredPosition();
                EXPECT_FALSE(std::abs(d.x) < r.SizeDelta().x / 2 &&
                             std::abs(d.y) < r.SizeDelta().y / 2)
                    << "meld " << m << " under seat " << seat;
            }
        }
    }
}

}  // namespace

// The hint banner's white text goes with its dark strip: shown whole it
// reads, and at the start of a fade in (or the end of a fade out), where the
// strip has all but melted into the felt, no text stands out on the felt.
TEST_F(HudRender, TheHintTextFadesWithItsStrip) {
    Build(1280, 720, false, true);
    Deal(2, 1, 11);
    Frames(80);
    auto* banner = hud->hintBanner.Get();
    ASSERT_NE(banner, nullptr);
    auto* group = banner->hintFadeTarget.Get();
    ASSERT_NE(group, nullptr);
    banner->SetHintText("Start your turn by drawing a card from the stock.");
    banner->GetObject().SetActive(true);
    const auto* element = banner->currentlyDisplayedElement;
    ASSERT_TRUE(element && element->hintBanner);
    const auto [low, high] = OnScreen(element->hintBanner->GetObject());
    // The strip's pixels lighter than the felt: the text's, the strip being dark.
    auto textPixels = [&] {
        int lit = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const Color32 c = shot->GetPixel(x, shot->Height() - 1 - y);
                lit += c.r > kTable.r + 12;
            }
        return lit;
    };
    group->SetAlpha(1.0f);
    Render(1280, 720, 2, "hint-banner-shown");
    EXPECT_GT(textPixels(), 100) << "the shown banner's text does not read";
    for (const float alpha : {0.05f, 0.1f}) {
        SCOPED_TRACE(alpha);
        group->SetAlpha(alpha);
        Render(1280, 720, 2, "hint-banner-fading");
        EXPECT_EQ(textPixels(), 0) << "the text shows on the felt without its strip";
    }
}

// A hint naming a card keeps the space after the card's suit symbol: on the
// banner's first line every space of the text shows as a gap wider than the
// gaps between letters, the one after the symbol too (the symbol comes from
// a fallback run of the font, where a space could be lost at the boundary).
TEST_F(HudRender, AHintNamingACardKeepsTheSpaceAfterItsSuit) {
    struct Case {
        const char* text;
        const char* firstLineLandscape;  // the words the banner's first line holds
        const char* firstLinePortrait;
    };
    const Case cases[] = {
        {"Take the King\u2660 from the discard pile.", "Take the King\u2660 from the",
         "Take the King\u2660 from the discard"},
        {"Take the 7\u2665 from the discard pile.", "Take the 7\u2665 from the",
         "Take the 7\u2665 from the discard"},
    };
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        Build(w, h, false, true);
        Deal(2, 1, 11);
        Frames(80);
        auto* banner = hud->hintBanner.Get();
        ASSERT_NE(banner, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (portrait ? " portrait" : " landscape"));
            banner->SetHintText(c.text);
            banner->GetObject().SetActive(true);
            banner->hintFadeTarget.Get()->SetAlpha(1.0f);
            Render(w, h, 2, "hint-suit-space");
            const auto* element = banner->currentlyDisplayedElement;
            ASSERT_TRUE(element && element->hintBanner);
            const auto [low, high] = OnScreen(element->hintBanner->GetObject());
            const int x0 = static_cast<int>(low.x), x1 = static_cast<int>(high.x);
            const int top = shot->Height() - static_cast<int>(high.y);
            const int bottom = shot->Height() - static_cast<int>(low.y);
            const auto lit = [&](int x, int y) { return shot->GetPixel(x, y).r > 150; };
            // The first line's rows: from the first lit row to the first
            // unlit one after it.
            int lineTop = -1, lineBottom = -1;
            for (int y = top; y < bottom && lineBottom < 0; ++y) {
                bool any = false;
                for (int x = x0; x < x1 && !any; ++x) any = lit(x, y);
                if (any && lineTop < 0) lineTop = y;
                if (!any && lineTop >= 0) lineBottom = y;
            }
            ASSERT_GE(lineTop, 0) << "no text on the banner";
            // Gaps between lit columns of the line at least a third of its height.
            const int wide = std::max(3, (lineBottom - lineTop) / 3);
            int gaps = 0, run = 0;
            bool inkSeen = false;
            for (int x = x0; x < x1; ++x) {
                bool any = false;
                for (int y = lineTop; y < lineBottom && !any; ++y) any = lit(x, y);
                if (!any) {
                    ++run;
                    continue;
                }
                if (inkSeen && run >= wide) ++gaps;
                inkSeen = true;
                run = 0;
            }
            const std::string line = portrait ? c.firstLinePortrait : c.firstLineLandscape;
            EXPECT_EQ(gaps, std::count(line.begin(), line.end(), ' '));
        }
    }
}
