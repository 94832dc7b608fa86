// The table's controls and the card action buttons: the stock counter's
// flashing, the go-out button's faces and its one-shot press, the undo
// button's visibility, and a card action button's icon, place and single run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyUndoPanelController.h"
#include "game/table/tests/HudTestSupport.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace {

using namespace TableTest;
using Rummy::Table::RummyCardActionButtonView;
using Actions = RummyCardActionButtonView::CardActions;

// The checks read the first embedded element, whichever orientation it belongs to. The counts 3
// and 4 sit on either side of the flashing limit.
TEST_F(HudScreen, TheStockCounterFlashesBelowFourCardsAndGivesWayToTheRecycleImage) {
    auto* counter = hud->drawCounter.Get();
    auto& e = *counter->embeddedLayouts[0].Get();
    counter->SetNumberOfCards(3);
    EXPECT_TRUE(e.flasher->isFlashing());
    EXPECT_EQ(e.text->GetText(), "3");
    counter->SetNumberOfCards(4);
    EXPECT_FALSE(e.flasher->isFlashing());
    // From a thousand on, the number is written with a group separator.
    counter->SetNumberOfCards(1234);
    EXPECT_EQ(e.text->GetText(), "1,234");
    // A low count first, so the badge is flashing when recycling begins and the switch has
    // something to stop.
    counter->SetNumberOfCards(2);
    counter->SetRecycle(true, 0.6f);
    EXPECT_FALSE(e.flasher->isFlashing());
    EXPECT_FALSE(e.text->GetObject().IsActiveSelf());
    EXPECT_FALSE(e.flasher->GetObject().IsActiveSelf());
    EXPECT_TRUE(e.recycle->GetObject().IsActiveSelf());
    EXPECT_FALSE(e.outOfCards->GetObject().IsActiveSelf());
    // With neither cards nor a recycle left, the out-of-cards image takes over, and the second
    // argument becomes its scale.
    counter->SetRecycle(false, 0.6f);
    EXPECT_TRUE(e.outOfCards->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(e.outOfCards->GetObject().GetTransform().LocalScale().x, 0.6f);
    // Low again, also in the same frame as it stopped: the badge's added
    // colour pulses up to 0.9 of the flash colour and rests at none.
    counter->SetNumberOfCards(1);
    // No frame runs between these calls, so the flasher has to stop and start again without an
    // update in between.
    counter->SetNumberOfCards(5);
    counter->SetNumberOfCards(1);
    ASSERT_TRUE(e.flasher->isFlashing());
    EXPECT_TRUE(e.flasher->GetObject().IsActiveSelf());
    // Both start at the opposite end of the range, so the first sample replaces them. The 30
    // frames of 0.05 s cover 1.5 s of pulsing.
    float peak = 0.0f, least = 1.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.05f);
        // Fetched again on each frame, so the colour is read from the material the graphic uses at
        // that moment.
        const auto material = e.flasher->graphic->GetMaterial();
        ASSERT_TRUE(material);
        const float red = material->GetColor("_ColorAdd").r;
        peak = std::max(peak, red);
        least = std::min(least, red);
    }
    EXPECT_NEAR(peak, 0.9f, 0.05f);
    EXPECT_NEAR(least, 0.0f, 1e-3f);
}

TEST_F(HudScreen, TheGoOutButtonChangesItsFaceOnlyWhenOfferedAndHidesWhenPressed) {
    auto* button = hud->goOutButton.Get();
    auto& e = *button->embeddedLayouts[0].Get();
    // The first argument offers going out, the second marks it as a Rummy. The Rummy face needs
    // both, as the next calls show: (true, false) and (false, true) leave the go-out text, (true,
    // true) changes it.
    button->ToggleGoOutButton(true, false);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(e.label->GetText(), e.goOutLocKey.Get());
    // Go Rummy without the go-out flag: shown and marked, the face unchanged.
    button->ToggleGoOutButton(false, true);
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_TRUE(button->isGoRummy);
    EXPECT_EQ(e.label->GetText(), e.goOutLocKey.Get());
    button->ToggleGoOutButton(true, true);
    EXPECT_EQ(e.label->GetText(), e.goRummyLocKey.Get());
    EXPECT_EQ(e.goOutLocKey.GetEnglish(), "Go Out");
    EXPECT_EQ(e.goRummyLocKey.GetEnglish(), "Rummy!");
    int pressed = 0;
    bool shownDuringPress = false;
    // The handler notes whether the button is still active, which pins the order: the action runs
    // first and the button hides after it. A handler may therefore rely on the button being there.
    button->SetGoOutButtonPressed([&] {
        ++pressed;
        shownDuringPress = button->GetObject().IsActiveSelf();
    });
    e.goOutButton->onClick.Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(shownDuringPress);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    // A press also ends the offer itself, not just the picture of it.
    EXPECT_FALSE(button->isAvailable);
}

TEST_F(HudScreen, TheUndoButtonShowsWithItsPanelAndFadesInWithItsAnimator) {
    auto* undo = hud->undoPanel.Get();
    auto& e = *undo->currentlyDisplayedElement;
    // The button object sits inside the panel and has its own active flag, so the panel and the
    // button are checked separately.
    Engine::Object& button = e.undoButton->GetObject();
    // Without an animator only the panel follows.
    button.SetActive(false);
    undo->SetUndoButtonVisible(true);
    EXPECT_TRUE(undo->GetObject().IsActiveSelf());
    EXPECT_FALSE(button.IsActiveSelf());
    undo->SetUndoButtonVisible(false);
    EXPECT_FALSE(undo->GetObject().IsActiveSelf());
    // With one, the button follows too and plays its fade-in when shown.
    auto controller = std::make_shared<Engine::Anim::AnimatorController>();
    controller->AddState("Idle");
    controller->AddState("FadeIn");
    // The animator is added by hand and assigned to the element together with the name of its
    // state. The two states let the test tell a played fade-in from an untouched animator.
    auto& animator = e.GetObject().Add<Engine::Anim::AnimatorComponent>();
    animator.SetController(controller);
    e.buttonStateAnimator = &animator;
    e.buttonFadeInAnimationStateName = "FadeIn";
    undo->SetUndoButtonVisible(true);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_EQ(animator.GetAnimator().CurrentStateName(), "FadeIn");
    // Put back to Idle so that a fade-in wrongly played on hiding would show in the state name.
    animator.GetAnimator().Play("Idle");
    undo->SetUndoButtonVisible(false);
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_EQ(animator.GetAnimator().CurrentStateName(), "Idle");
}

// Shows buttons for the first card of the person's hand, so a test has to deal before it calls
// Show; front() on an empty hand is undefined. The final false asks for an action that is not
// refused.
class CardActionButtons : public HudScreen {
protected:
    RummyCardActionButtonView* Show(Actions action, int variable, std::function<void()> onClick) {
        const auto* round = logic->activeGameModel().currentRound();
        std::vector<Rummy::Model::RummyCard> cards{round->hands[0].allCards.front()};
        return hud->ShowCardActionButton(action, variable, cards, std::move(onClick), false);
    }
};

TEST_F(CardActionButtons, MeldButtonsCycleThroughThreeIconsAndOthersShowTheirOwn) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* view = Show(Actions::Discard, 0, {});
    ASSERT_NE(view, nullptr);
    // The icons get empty sprites, which are all alike. The cases therefore compare the addresses
    // of the members and not their contents.
    view->meldOneImage = Engine::Sprite();
    view->meldTwoImage = Engine::Sprite();
    view->meldThreeImage = Engine::Sprite();
    view->discardImage = Engine::Sprite();
    struct Case {
        Actions action;
        int variable;
        const std::optional<Engine::Sprite>* icon;
    };
    // The variable picks the meld icon in a cycle of three: 0, 1 and 2 give the first, second and
    // third, and 3 gives the first again. A negative value falls back to the first instead of
    // counting backwards. Discard ignores the variable.
    for (const Case& c :
         {Case{Actions::Meld, 0, &view->meldOneImage}, Case{Actions::Meld, 1, &view->meldTwoImage},
          Case{Actions::Meld, 2, &view->meldThreeImage},
          Case{Actions::Meld, 3, &view->meldOneImage}, Case{Actions::Meld, -1, &view->meldOneImage},
          Case{Actions::Discard, 2, &view->discardImage}}) {
        // GetImageForAction takes no variable, so SetAction has to store it first.
        view->SetAction(c.action, c.variable, view->referenceCards, {}, false);
        EXPECT_EQ(&view->GetImageForAction(c.action), c.icon) << c.variable;
    }
    // None has no icon and an empty text, so callers must check the optional before they use the
    // sprite.
    EXPECT_FALSE(view->GetImageForAction(Actions::None).has_value());
    EXPECT_EQ(RummyCardActionButtonView::GetTextForAction(Actions::Discard), "Discard");
    EXPECT_EQ(RummyCardActionButtonView::GetTextForAction(Actions::None), "");
    // A refused lay-off shows no icon.
    view->SetAction(Actions::Layoff, 0, view->referenceCards, {}, true);
    EXPECT_FALSE(view->backgroundImage->GetSprite().has_value());
}

// Unlike the test above, this one leaves the sprites as the templates set them and compares
// textures, so two actions sharing a picture would fail.
TEST_F(CardActionButtons, TheTemplatesGiveEveryActionItsOwnFace) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    for (const Actions action : {Actions::Discard, Actions::Meld}) {
        auto* view = Show(action, 0, {});
        ASSERT_NE(view, nullptr);
        const std::optional<Engine::Sprite>* icons[] = {&view->discardImage,   &view->swapImage,
                                                        &view->meldOneImage,   &view->meldTwoImage,
                                                        &view->meldThreeImage, &view->layoffImage};
        // Each icon is compared with those before it, which covers all 15 pairs of the six without
        // comparing one with itself.
        for (std::size_t i = 0; i < std::size(icons); ++i) {
            ASSERT_TRUE(icons[i]->has_value()) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE((*icons[i])->GetTexture(), (*icons[j])->GetTexture()) << i << " " << j;
        }
        const auto& face = view->backgroundImage->GetSprite();
        ASSERT_TRUE(face.has_value());
        // The picture and text on display must be the ones the lookups return for the action,
        // which ties the view's state to what the person sees.
        EXPECT_EQ(face->GetTexture(), view->GetImageForAction(action)->GetTexture());
        EXPECT_EQ(view->label->GetText(), RummyCardActionButtonView::GetTextForAction(action));
    }
}

// Two buttons are shown for two cards of one hand, and one of the cards is being dragged. The
// resting card is the control: it moves just as far, yet its button must stay.
TEST_F(CardActionButtons, AButtonFollowsItsCardWhileThePersonDragsIt) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    // Lets the cards come to rest, so no flight adds to the shift measured below.
    Frames(30);
    const auto* round = logic->activeGameModel().currentRound();
    auto* dragged = table->GetCardObject(round->hands[0].allCards[0]);
    auto* resting = table->GetCardObject(round->hands[0].allCards[1]);
    KVT::Common::KVTTouchCardGroup group(dragged);
    // The drag begins before the buttons are shown, so both are placed with the drag already under
    // way.
    input->OnCardsDragStarted(dragged->GetTransform().Position(), group);
    auto* follows =
        hud->ShowCardActionButton(Actions::Discard, 0, {round->hands[0].allCards[0]}, {}, false);
    auto* stays =
        hud->ShowCardActionButton(Actions::Discard, 0, {round->hands[0].allCards[1]}, {}, false);
    ASSERT_TRUE(follows && stays);
    const auto* followsRect = Engine::UI::RectTransform::Of(follows->GetObject());
    const auto* staysRect = Engine::UI::RectTransform::Of(stays->GetObject());
    const auto followsAt = followsRect->AnchoredPosition(), staysAt = staysRect->AnchoredPosition();
    // Both cards are put elsewhere at once (no move animation): only the
    // dragged one takes its button along.
    const Engine::Vector3 shift{0, positioner().cardRect.height, 0};
    // One card height upwards, far more than the tolerance of the comparison.
    dragged->GetTransform().SetPosition(dragged->GetTransform().Position() + shift);
    resting->GetTransform().SetPosition(resting->GetTransform().Position() + shift);
    hud->UpdateCardActionButtons();
    // Cards live in playfield units and buttons in interface units, so the shift has to be
    // converted before the two are compared. The resting button is compared exactly, since it
    // should not be placed anew at all.
    EXPECT_NEAR(followsRect->AnchoredPosition().y - followsAt.y,
                hud->ConvertPlayfieldScalarToUISpace(shift.y), 0.05f);
    EXPECT_EQ(staysRect->AnchoredPosition(), staysAt);
}

TEST_F(CardActionButtons, AButtonSitsOverItsCardAndRunsItsActionOnce) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    int runs = 0;
    auto* view = Show(Actions::Discard, 0, [&] { ++runs; });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(hud->activeQuickButtons().size(), 1u);
    const auto* card = table->GetCardObject(view->referenceCards[0]);
    // The card's position is converted to the button's space; comparing the raw numbers would mix
    // two scales.
    const auto at = hud->ConvertFromPlayfieldToUISpace(card->GetTransform().Position());
    const auto* rect = Engine::UI::RectTransform::Of(view->GetObject());
    // Above the card (the layout lifts it by part of a card height) and
    // narrower than a card.
    EXPECT_GT(rect->AnchoredPosition().y, at.y);
    EXPECT_LT(rect->SizeDelta().x,
              hud->ConvertPlayfieldScalarToUISpace(positioner().cardRect.width) + 0.01f);
    // The first press takes the view off the active list. The button is kept in a local so it can
    // be pressed again, as a quick double tap would do, and the second press must not run the
    // action.
    auto* button = view->button.Get();
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hud->activeQuickButtons().empty());
    // Hiding takes every shown button away.
    Show(Actions::Meld, 0, {});
    Show(Actions::Meld, 1, {});
    hud->HideCardActionButton();
    EXPECT_TRUE(hud->activeQuickButtons().empty());
    // None offers nothing; a pressed button has left the list when its
    // action runs, so the action may hide the others.
    EXPECT_EQ(Show(Actions::None, 0, {}), nullptr);
    EXPECT_TRUE(hud->activeQuickButtons().empty());
    Show(Actions::Discard, 0, {});
    // 99 cannot be mistaken for a real count, so a handler that never ran fails the check below.
    std::size_t seen = 99;
    // Discard and Layoff are both on show. When the Layoff is pressed its own view is already
    // gone, so the handler counts 1, and hiding the rest from inside it must not disturb the press
    // still being handled.
    auto* hiding = Show(Actions::Layoff, 0, [&] {
        seen = hud->activeQuickButtons().size();
        hud->HideCardActionButton();
    });
    hiding->button->onClick.Invoke();
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(hud->activeQuickButtons().empty());
}

// Passing null as the card clears the selection. Whether that also refreshes the quick actions
// depends on the setting, which the loop switches from off to on.
TEST_F(CardActionButtons, ClearingTheSelectionRefreshesTheQuickActionsOnlyWithConfirmedLayoffs) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* hand = table->handStack(0);
    using Reason = Rummy::Table::RummyCardRaisedReasoning;
    for (const bool confirm : {false, true}) {
        gm.settings.confirmLayoffsAndSwaps = confirm;
        // A button must be on show first, because its disappearance is the only sign of a refresh
        // this test reads.
        ASSERT_NE(Show(Actions::Discard, 0, {}), nullptr);
        hand->SetRaisedSelectedCard(hand->Item(0), Reason::RAISE_DISCARD_CARD_REASON_KEY);
        hand->SetRaisedSelectedCard(nullptr, Reason::RAISE_DISCARD_CARD_REASON_KEY);
        // The refresh takes the shown button away (no quick action is due
        // while the person is to draw).
        EXPECT_EQ(hud->activeQuickButtons().empty(), confirm) << "confirm " << confirm;
        EXPECT_TRUE(hand->raisedSelectedCards().empty());
        // With the setting off the button is still there, and it would otherwise carry over into
        // the next pass.
        hud->HideCardActionButton();
    }
}

TEST_F(CardActionButtons, ARaisedCardRisesAndItsButtonSitsAQuarterOfTheRaiseHigher) {
    Deal(2, 1, 11);
    ASSERT_TRUE(UntilThePersonDraws());
    auto* view = Show(Actions::Discard, 0, {});
    ASSERT_NE(view, nullptr);
    auto* card = table->GetCardObject(view->referenceCards[0]);
    auto* hand = table->handStack(0);
    const int index = hand->GetCardIndex(*card);
    const auto* rect = Engine::UI::RectTransform::Of(view->GetObject());
    const float lowered = rect->AnchoredPosition().y;
    // The slot in the fan is kept from before the raise, to compare with the raised place and with
    // the place after lowering.
    const auto slot = hand->GetPositionForCardIndex(index);
    using Reason = Rummy::Table::RummyCardRaisedReasoning;
    hand->SetRaisedSelectedCard(card, Reason::RAISE_DISCARD_CARD_REASON_KEY);
    const float offset = hand->GetRaisedCardYOffset();
    // The raise is a share of the card's height, so it scales with the layout. A card 100 high
    // with a ratio of 0.2 would rise by 20.
    EXPECT_FLOAT_EQ(
        offset, positioner().cardRect.height * positioner().playfieldParameters().cardRaisedRatioY);
    EXPECT_TRUE(hand->ShouldCardBeRaised(*card));
    // A raised card leaves the fan's curve: it stands at the raised height
    // above the hand.
    EXPECT_NEAR(hand->GetPositionForCardIndex(index).y,
                hand->GetTransform().LocalPosition().y + offset, 1e-3f);
    EXPECT_GT(hand->GetPositionForCardIndex(index).y, slot.y);
    view->Reposition();  // the card itself has not moved yet
    // The button moves by a quarter of the raise even though the card has not moved, so Reposition
    // takes the raise from the hand's state. A raise of 20 playfield units lifts the button by 5,
    // converted to interface units.
    EXPECT_NEAR(rect->AnchoredPosition().y - lowered,
                hud->ConvertPlayfieldScalarToUISpace(offset * 0.25f), 0.05f);
    // Selecting it again changes nothing; clearing the selection lowers it.
    hand->SetRaisedSelectedCard(card, Reason::RAISE_HINT_CARD_REASON_KEY);
    EXPECT_EQ(hand->raisedSelectedCards().size(), 1u);
    // Cleared with the discard reason, although the repeated selection named the hint reason. The
    // card still comes down, so the repeat did not leave a second reason behind that would hold it
    // up.
    hand->SetRaisedSelectedCard(nullptr, Reason::RAISE_DISCARD_CARD_REASON_KEY);
    EXPECT_FALSE(hand->ShouldCardBeRaised(*card));
    EXPECT_NEAR(hand->GetPositionForCardIndex(index).y, slot.y, 1e-4f);
    // Reasons add up; a card is lowered when none is left; bad keys are logged.
    hand->SetCardRaised(*card, true, Reason::RAISE_HINT_CARD_REASON_KEY);
    hand->SetCardRaised(*card, true, Reason::RAISE_AFTER_DRAW_CARD_REASON_KEY);
    // Two reasons were set and one is taken back, so the after-draw reason alone keeps the card
    // raised.
    hand->SetCardRaised(*card, false, Reason::RAISE_HINT_CARD_REASON_KEY);
    EXPECT_TRUE(hand->ShouldCardBeRaised(*card));
    // The after-draw reason is still set at this point. Lowering with the override key drops it
    // too, without naming it.
    hand->SetCardRaised(*card, false, Reason::OVERRIDE_REASON_KEY);
    EXPECT_FALSE(hand->ShouldCardBeRaised(*card));
    KVT::Testing::LogCapture log;
    Reason reasons;
    // Keys 7 and -1 lie outside the known reasons. Setting one changes nothing, asking for one
    // answers false, and each logs one error, which makes the two counted at the end.
    reasons.UpdateReasonKey(true, 7);
    EXPECT_FALSE(reasons.AnyReason());
    EXPECT_FALSE(reasons.HasReasonType(-1));
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace

namespace {

using namespace TableTest;
using KVT::UI::KVTLayout;

// Every control is made from its screen template with one element per
// layout of the device, each with its parts, and a rotation shows the
// element of the new orientation.
template <typename Control>
void ExpectElementsForBothOrientations(Control* control, KVTLayout::LayoutDevices device) {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // with its next control.
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->embeddedLayouts.size(), 2u);
    for (const auto& h : control->embeddedLayouts) {
        ASSERT_NE(h.Get(), nullptr);
        EXPECT_EQ(h->layoutType().device, device);
    }
    // The device stays fixed while the orientation changes, and the control is told directly,
    // without going through the HUD.
    KVTLayout layout;
    layout.device = device;
    for (auto o :
         {KVTLayout::LayoutOrientations::Portrait, KVTLayout::LayoutOrientations::Landscape}) {
        layout.orientation = o;
        control->HandleScreenSizeChanged(layout);
        ASSERT_NE(control->currentlyDisplayedElement, nullptr);
        EXPECT_EQ(control->currentlyDisplayedElement->layoutType().orientation, o);
        EXPECT_TRUE(control->currentlyDisplayedElement->GetObject().IsActiveSelf());
        // The element of the other orientation must be switched off, or both would be drawn over
        // each other.
        for (const auto& h : control->embeddedLayouts) {
            if (h.Get() != control->currentlyDisplayedElement) {
                EXPECT_FALSE(h->GetObject().IsActiveSelf());
            }
        }
    }
}

// Checks the parts of both elements, the hidden one included, since a part missing there would not
// be noticed until the device is turned.
TEST_F(HudScreen, EveryControlHasAnElementPerOrientationFromItsTemplate) {
    ExpectElementsForBothOrientations(hud->sortPanel.Get(), KVTLayout::LayoutDevices::Phone);
    ExpectElementsForBothOrientations(hud->undoPanel.Get(), KVTLayout::LayoutDevices::Phone);
    ExpectElementsForBothOrientations(hud->goOutButton.Get(), KVTLayout::LayoutDevices::Phone);
    ExpectElementsForBothOrientations(hud->drawCounter.Get(), KVTLayout::LayoutDevices::Phone);
    for (const auto& h : hud->sortPanel->embeddedLayouts) {
        EXPECT_NE(h->sortButton.Get(), nullptr);
        EXPECT_NE(h->sortLabelImage.Get(), nullptr);
    }
    for (const auto& h : hud->undoPanel->embeddedLayouts) EXPECT_NE(h->undoButton.Get(), nullptr);
    for (const auto& h : hud->goOutButton->embeddedLayouts) {
        EXPECT_NE(h->goOutButton.Get(), nullptr);
        EXPECT_NE(h->label.Get(), nullptr);
        EXPECT_NE(h->particlesContainer.Get(), nullptr);
    }
    for (const auto& h : hud->drawCounter->embeddedLayouts) {
        EXPECT_NE(h->text.Get(), nullptr);
        EXPECT_NE(h->flasher.Get(), nullptr);
        EXPECT_NE(h->recycle.Get(), nullptr);
        EXPECT_NE(h->outOfCards.Get(), nullptr);
    }
}

TEST_F(HudScreen, ARotationOfTheHudReachesEveryControlAndTheHintBanner) {
    KVTLayout layout;
    layout.device = KVTLayout::LayoutDevices::Phone;
    // Reads through the displayed element, so the control must already be showing one.
    auto orientation = [](const auto* control) {
        return control->currentlyDisplayedElement->layoutType().orientation;
    };
    // The banner has one element for every layout: it is shown again.
    auto* banner = hud->hintBanner.Get();
    ASSERT_EQ(banner->GetInstancedLayouts().size(), 1u);
    for (auto o :
         {KVTLayout::LayoutOrientations::Landscape, KVTLayout::LayoutOrientations::Portrait}) {
        layout.orientation = o;
        // The banner's single element would still be on show from before, and the check would pass
        // even if the call never arrived. Clearing the pointer and switching the object off makes
        // the HUD's call do the work in each pass.
        banner->currentlyDisplayedElement = nullptr;
        banner->GetInstancedLayouts().front()->GetObject().SetActive(false);
        hud->HandleScreenSizeChanged(layout);
        ASSERT_NE(banner->currentlyDisplayedElement, nullptr);
        EXPECT_TRUE(banner->currentlyDisplayedElement->GetObject().IsActiveSelf());
        EXPECT_EQ(orientation(hud->sortPanel.Get()), o);
        EXPECT_EQ(orientation(hud->undoPanel.Get()), o);
        EXPECT_EQ(orientation(hud->goOutButton.Get()), o);
    }
}

TEST_F(HudScreen, TheSortButtonShowsTheSuitOrTheRankPictureOfTheSortingInUse) {
    auto* sort = hud->sortPanel.Get();
    ASSERT_FALSE(sort->embeddedLayouts.empty());
    // Suit comes twice, so the picture is also seen changing back from rank.
    for (const bool bySuit : {true, false, true}) {
        sort->SetSortButtonText(bySuit);
        // Both elements are checked, not just the visible one: the picture is set on each, so a
        // later rotation shows the right sorting without another call.
        for (const auto& h : sort->embeddedLayouts) {
            ASSERT_TRUE(h->sortSuitSprite && h->sortRankSprite);
            // If the two pictures shared a texture, the comparison below could not tell suit from
            // rank.
            EXPECT_NE(h->sortSuitSprite->GetTexture(), h->sortRankSprite->GetTexture());
            const auto& shown = h->sortLabelImage->GetSprite();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->GetTexture(),
                      (bySuit ? h->sortSuitSprite : h->sortRankSprite)->GetTexture());
        }
    }
}

// Calls the SetUp of StorageEnvironment and not that of PlayScreen, because the screen is built
// here with its own size. At 1536 by 2048 it is taller than wide, which makes portrait the
// starting orientation.
class TabletHudScreen : public PlayScreen {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        Build(1536, 2048, true, true);
    }
};

TEST_F(TabletHudScreen, ATabletKeepsOnlyTheTabletElementsAndStartsInItsOrientation) {
    auto* sort = hud->sortPanel.Get();
    // Checked before the helper runs, since the helper changes the orientation itself and would
    // hide a wrong start.
    ASSERT_NE(sort->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(sort->currentlyDisplayedElement->layoutType().orientation,
              KVTLayout::LayoutOrientations::Portrait);
    // The helper expects exactly two elements, both for the tablet, so a phone element left in the
    // list would fail the count.
    ExpectElementsForBothOrientations(sort, KVTLayout::LayoutDevices::Tablet);
    ExpectElementsForBothOrientations(hud->goOutButton.Get(), KVTLayout::LayoutDevices::Tablet);
}

}  // namespace
