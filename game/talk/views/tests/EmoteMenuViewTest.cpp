// The person's emote menu on the table: what a page shows and where, the
// page button's flight of the buttons, taps that send emotes and lines, the
// blockers and the tap outside; and the celebration bursts that leave the
// bubbles toward the screen's centre.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/talk/views/RummyEmoteUIManager.h"
#include "game/talk/views/TBXEmoteMenuButton.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/tests/TalkViewsFixture.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "player/emotes/TBXPlayerBubble.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/effects/KVTEngineParticles.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

using namespace TalkViewsTest;
using TBX::Emotes::TBXEmoteMenuButton;
using TBX::Emotes::TBXEmoteRequest;

namespace {

class EmoteMenuView : public TalkScreen {
protected:
    void SetUp() override {
        TalkScreen::SetUp();
        BuildTalk(1280, 720);
    }
    // The shown emote buttons by their place on the path, first to last.
    std::vector<TBXEmoteMenuButton*> Shown() const {
        std::vector<TBXEmoteMenuButton*> shown;
        for (const auto& h : menu->element()->emoteButtons)
            if (auto* b = h.Get(); b && b->GetObject().IsActiveSelf() && b->IsCurrentlyVisible())
                shown.push_back(b);
        // Along the arc from its start (left) to its end (right).
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
            return a->AnchoredPosition().x < b->AnchoredPosition().x;
        });
        return shown;
    }
    std::vector<TBXEmoteMenuButton*> ShownTexts() const {
        std::vector<TBXEmoteMenuButton*> shown;
        for (const auto& h : menu->element()->textEmoteButtons)
            if (auto* b = h.Get(); b && b->GetObject().IsActiveSelf() && b->IsCurrentlyVisible())
                shown.push_back(b);
        return shown;
    }
};

TEST_F(EmoteMenuView, APageShowsItsPageButtonFirstThenItsEmotesInReverseAndItsLines) {
    ASSERT_TRUE(menu->ShowEmoteMenu());
    EXPECT_TRUE(emotes->isEmoteMenuShowing);
    const auto& page = emotes->configuration().pages[0];
    auto shown = Shown();
    ASSERT_EQ(shown.size(), page.buttonConfigs.size() + 1);
    EXPECT_TRUE(shown.front()->config.isNextPageButton);
    EXPECT_EQ(shown.front()->config.goToNextPageIndex, 1);
    for (std::size_t k = 1; k < shown.size(); ++k)
        EXPECT_EQ(shown[k]->config.id, page.buttonConfigs[page.buttonConfigs.size() - k].id);
    // Every button on the arc, at the same distance from its centre.
    const float r = std::hypot(shown[0]->AnchoredPosition().x, shown[0]->AnchoredPosition().y);
    for (auto* b : shown)
        EXPECT_NEAR(std::hypot(b->AnchoredPosition().x, b->AnchoredPosition().y), r, 0.5f);
    // The lines stand at 0, 30, 150 and 180 degrees.
    auto texts = ShownTexts();
    ASSERT_EQ(texts.size(), page.textButtonConfigs.size());
    const float degrees[] = {0, 30, 150, 180};
    for (std::size_t i = 0; i < texts.size() && i < 4; ++i) {
        const auto p = texts[i]->AnchoredPosition();
        const float a = degrees[i] * 3.14159265f / 180;
        const float r = std::hypot(p.x, p.y);
        EXPECT_NEAR(p.x, std::cos(a) * r, 0.5f) << i;
        EXPECT_NEAR(p.y, std::sin(a) * r, 0.5f) << i;
        EXPECT_FALSE(texts[i]->label->GetText().empty());
    }
    // Opening again does nothing; a tap outside closes it.
    EXPECT_FALSE(menu->ShowEmoteMenu());
    menu->element()->closeEmoteMenuButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(emotes->isEmoteMenuShowing);
}

TEST_F(EmoteMenuView, ABlockerOrAStackedViewKeepTheMenuShutAndDimTheIndicators) {
    ASSERT_TRUE(emotes->AreEmoteMenuIndicatorsUndimmed());
    emotes->AddEmoteMenuBlocker("EndGame");
    emotes->AddEmoteMenuBlocker("EndGame");
    EXPECT_EQ(menu->emoteMenuBlockers.size(), 1u);
    EXPECT_FALSE(emotes->AreEmoteMenuIndicatorsUndimmed());
    EXPECT_TRUE(emotes->AreEmoteMenuIndicatorsShown());
    EXPECT_FALSE(menu->ShowEmoteMenu());
    emotes->RemoveEmoteMenuBlocker("EndGame");
    EXPECT_TRUE(emotes->AreEmoteMenuIndicatorsUndimmed());
    bool stacked = true;
    menu->isAnyViewStacked = [&] { return stacked; };
    EXPECT_FALSE(menu->ShowEmoteMenu());
    stacked = false;
    EXPECT_TRUE(menu->ShowEmoteMenu());
    // The deal with its versus intro shuts it and empties the person's bubble.
    emotes->OnDealStarting(true);
    EXPECT_FALSE(uiManager->IsEmoteMenuShowing());
    EXPECT_FALSE(menu->ShowEmoteMenu());
    emotes->OnDealFinished();
    emotes->AddEmoteMenuBlocker("Emoting");
    emotes->OnSavedGameResuming();
    EXPECT_TRUE(menu->emoteMenuBlockers.empty());
    EXPECT_TRUE(menu->ShowEmoteMenu());
}

// A view leaving the UI manager's stack may let the menu open again: the
// indicators look again without being asked.
TEST_F(EmoteMenuView, AViewLeavingTheStackRefreshesTheIndicators) {
    KVT::UI::KVTUIControlsHost host;
    UiFrameworkTest::TestUIManager views(*world);
    host.uiManager = &views;
    uiManager->DoFirstUpdate();
    bool stacked = true;
    menu->isAnyViewStacked = [&] { return stacked; };
    emotes->UpdateEmoteMenuIndicators(false);
    ASSERT_FALSE(emotes->AreEmoteMenuIndicatorsUndimmed());
    stacked = false;
    views.OnViewDismissed.Trigger();
    EXPECT_TRUE(emotes->AreEmoteMenuIndicatorsUndimmed());
}

TEST_F(EmoteMenuView, ThePersonsOwnEmoteBlocksTheMenuUntilItEnds) {
    uiManager->OnAvatarButtonPressed();
    ASSERT_TRUE(uiManager->emoteMenuIsActive());
    // The first emote button sends its emote; the menu closes as it shows.
    TBXEmoteMenuButton* tapped = nullptr;
    for (const auto& h : menu->element()->emoteButtons)
        if (auto* b = h.Get(); b && b->GetObject().IsActiveSelf() && !b->config.isNextPageButton)
            tapped = b;
    ASSERT_NE(tapped, nullptr);
    RunFrames(10);
    menu->OnEmoteButtonTapped(*tapped);
    RunFrames(2);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(menu->emoteMenuBlockers, std::vector<std::string>{"Emoting"});
    uiManager->OnAvatarButtonPressed();
    EXPECT_FALSE(menu->IsShowing());
    RunFrames(80);
    EXPECT_TRUE(menu->emoteMenuBlockers.empty());
    uiManager->OnAvatarButtonPressed();
    EXPECT_TRUE(menu->IsShowing());
}

TEST_F(EmoteMenuView, ThePageButtonFliesTheNextPageInAllArrivingTogether) {
    ASSERT_TRUE(menu->ShowEmoteMenu());
    const auto& config = emotes->configuration();
    TBXEmoteMenuButton* pageButton = Shown().front();
    pageButton->button->onClick.Invoke();
    // Half way through the reveal nothing has landed and taps do nothing.
    RunFrames(static_cast<int>((config.startRevealTweenDelayAfterHideTween +
                                config.revealTweenTotalDuration * 0.5f) /
                               0.02f),
              0.02);
    EXPECT_TRUE(menu->element()->IsAnimating());
    for (const auto& h : menu->element()->emoteButtons)
        if (auto* b = h.Get(); b && b->GetObject().IsActiveSelf() && !b->config.isNextPageButton)
            b->button->onClick.Invoke();
    EXPECT_FALSE(emotes->GetBubble(0)->HasPendingRequest());
    EXPECT_TRUE(menu->IsShowing());
    RunFrames(30, 0.02);
    EXPECT_FALSE(menu->element()->IsAnimating());
    auto shown = Shown();
    const auto& page = config.pages[1];
    ASSERT_EQ(shown.size(), page.buttonConfigs.size() + 1);
    EXPECT_EQ(shown.front()->config.goToNextPageIndex, 0);  // the last page leads back
    // Each at its own place on the path.
    const auto positions =
        menu->element()->menu.GetEmoteButtonPositions(menu->element()->menu.loadedEmotePages()[1]);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const auto want = menu->element()->GetWorldPositionFromInterpolatePosition(positions[k]);
        EXPECT_NEAR(shown[k]->AnchoredPosition().x, want.x, 0.5f);
        EXPECT_NEAR(shown[k]->AnchoredPosition().y, want.y, 0.5f);
    }
}

// The shipped menu template: the buttons are copies of its two button
// templates under their parents, the backdrop is its close button, and on a
// page change each text button plays the banter's hide clip and then its
// show clip with the new page's line.
TEST_F(EmoteMenuView, TheTemplatesButtonsAreCopiedAndTextButtonsPlayTheBanterClips) {
    auto* element = menu->element();
    ASSERT_NE(element->emoteButtonTemplate.Get(), nullptr);
    ASSERT_NE(element->textEmoteButtonTemplate.Get(), nullptr);
    EXPECT_FALSE(element->emoteButtonTemplate->GetObject().IsActiveSelf());
    const auto* banter = emotes->configuration().GetBanterConfiguration();
    ASSERT_TRUE(banter && banter->hideTextEmoteButton && banter->showTextEmoteButton);
    for (const auto& h : element->emoteButtons)
        EXPECT_EQ(h->GetObject().Parent(), element->emoteButtonParent.Get());
    ASSERT_FALSE(element->textEmoteButtons.empty());
    for (const auto& h : element->textEmoteButtons) {
        EXPECT_EQ(h->GetObject().Parent(), element->textEmoteButtonParent.Get());
        EXPECT_TRUE(h->HasAnimator());
    }
    ASSERT_TRUE(menu->ShowEmoteMenu());
    const auto& config = emotes->configuration();
    const auto before = ShownTexts();
    ASSERT_FALSE(before.empty());
    const std::int32_t oldLine = before.back()->config.id;
    Shown().front()->button->onClick.Invoke();
    // The last text button does not wait: its hide clip runs once the
    // buttons have flown out.
    const float hide = banter->hideTextEmoteButton->Length();
    const float show = banter->showTextEmoteButton->Length();
    RunFrames(static_cast<int>((config.startRevealTweenDelayAfterHideTween + hide * 0.75f) / 0.01f),
              0.01);
    auto* last = element->textEmoteButtons[before.size() - 1].Get();
    EXPECT_TRUE(last->isAnimating);
    EXPECT_EQ(last->config.id, oldLine);
    EXPECT_LT(last->GetObject().GetTransform().LocalScale().x, 0.95f);
    RunFrames(static_cast<int>((hide * 0.25f + show + 0.3f) / 0.01f), 0.01);
    EXPECT_FALSE(last->isAnimating);
    EXPECT_EQ(last->config.id, config.pages[1].textButtonConfigs[before.size() - 1].id);
    EXPECT_NEAR(last->GetObject().GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(last->group->Alpha(), 1.0f, 1e-3f);
    // The template's backdrop closes the menu.
    element->closeEmoteMenuButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsShowing());
}

TEST_F(EmoteMenuView, TappingAnEmoteOrALineSendsItForThePersonAndClosesTheMenu) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(menu->ShowEmoteMenu());
        TBXEmoteMenuButton* tapped = line ? ShownTexts().front() : Shown().back();
        tapped->button->onClick.Invoke();
        RunFrames(3);
        const auto& person = *emotes->GetBubble(emotes->GetBubbleIndexForPlayer(0));
        ASSERT_TRUE(person.IsVisible());
        if (line) {
            // The bubble says the phrase on the tapped button.
            ASSERT_NE(tapped->label.Get(), nullptr);
            EXPECT_FALSE(person.shownText().empty());
            EXPECT_EQ(person.shownText(), tapped->label->GetText());
        } else {
            EXPECT_EQ(person.shownEmoteId(), tapped->config.id);
        }
        EXPECT_FALSE(menu->IsShowing());
        // The person's emote blocks the menu until it is done.
        EXPECT_FALSE(menu->ShowEmoteMenu());
        RunFrames(120);
        emotes->GetBubble(0)->Hide();
    }
}

TEST_F(EmoteMenuView, ACelebratedEmoteBurstsFromItsBubbleTowardTheCentreAndEnds) {
    for (const bool celebrated : {false, true}) {
        SCOPED_TRACE(celebrated);
        // Emote 1000 asks for no celebration of its own.
        auto request = TBXEmoteRequest::GetDefaultRequest(1000);
        request->usesCelebrationEffect = celebrated;
        emotes->TryPlayEmote(0, request);
        RunFrames(3);
        ASSERT_TRUE(emotes->GetBubble(0)->IsVisible());
        EXPECT_EQ(emotes->celebrations.bursts().size(), celebrated ? 1u : 0u);
        ASSERT_EQ(bursts->ActiveBurstCount(), celebrated ? 1u : 0u);
        if (celebrated) {
            auto& o = bursts->ActiveBurst(0)->GetObject();
            EXPECT_TRUE(o.IsActiveInHierarchy());
            const auto* emitter = o.Find<Engine::ParticleEmitter>();
            ASSERT_NE(emitter, nullptr);
            EXPECT_GT(emitter->ParticleCount(), 0);
            // From the person's bubble, its up axis toward the centre.
            const auto at = o.GetTransform().Position();
            const auto bubble = emotes->bubbleWorldPositions[0];
            EXPECT_NEAR(at.x, bubble.x, 0.01f);
            EXPECT_NEAR(at.y, bubble.y, 0.01f);
            const auto up = o.GetTransform().Rotation() * Engine::Vector3::Up();
            const auto toCentre = (emotes->celebrationFocusPoint - at);
            EXPECT_GT(up.x * toCentre.x + up.y * toCentre.y,
                      0.99f * std::hypot(toCentre.x, toCentre.y));
            RunFrames(static_cast<int>(emotes->celebrations.burstDuration / 0.05f) + 2);
            EXPECT_EQ(bursts->ActiveBurstCount(), 0u);
            EXPECT_FALSE(o.IsActiveSelf());
        }
        emotes->GetBubble(0)->Hide();
        RunFrames(300);  // past the cooldown
    }
}

}  // namespace

namespace {

using EmoteMenuRender = EmoteMenuView;

// Drawn offscreen: the open menu dims the table and shows its buttons, each
// with its emote's picture, and its lines.
TEST_F(EmoteMenuRender, TheOpenMenuShowsItsPicturesOverTheDimmedTable) {
    ASSERT_TRUE(menu->ShowEmoteMenu());
    auto shot = Render(1280, 720, 3, "talk-menu-1280x720.png");
    ASSERT_TRUE(shot);
    // A corner of the screen: the table's green, dimmed by the backdrop.
    const Engine::Color32 corner = shot->GetPixel(20, 400);
    EXPECT_LT(corner.g, 128 - 10);
    for (auto* b : Shown()) {
        if (b->config.isNextPageButton) continue;
        // The picture's middle differs from the plain white body.
        const auto corners = Engine::UI::RectTransform::Of(b->GetObject())->GetWorldCorners();
        const Engine::Color32 middle = PixelAt(shot, (corners[0] + corners[2]) * 0.5f);
        EXPECT_FALSE(middle.r > 240 && middle.g > 240 && middle.b > 240) << b->config.id;
    }
}

// The page button shows its drawn picture: a white arrow on a blue disc,
// and no text.
TEST_F(EmoteMenuRender, ThePageButtonShowsItsPicture) {
    ASSERT_TRUE(menu->ShowEmoteMenu());
    auto shot = Render(1280, 720, 3, "talk-menu-page-button-1280x720.png");
    ASSERT_TRUE(shot);
    auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    TBXEmoteMenuButton* page = shown.front();
    ASSERT_TRUE(page->config.isNextPageButton);
    EXPECT_EQ(page->label->GetText(), "");
    const auto c = Engine::UI::RectTransform::Of(page->GetObject())->GetWorldCorners();
    const auto at = [&](float u, float v) {
        return PixelAt(shot,
                       c[0] + Engine::Vector3((c[2].x - c[0].x) * u, (c[2].y - c[0].y) * v, 0));
    };
    const Engine::Color32 tip = at(0.56f, 0.5f), disc = at(0.22f, 0.5f);
    EXPECT_TRUE(tip.r > 200 && tip.g > 200 && tip.b > 200)
        << "arrow " << int(tip.r) << "," << int(tip.g) << "," << int(tip.b);
    EXPECT_TRUE(disc.b > disc.r + 50 && disc.b > 100)
        << "disc " << int(disc.r) << "," << int(disc.g) << "," << int(disc.b);
}

}  // namespace

namespace {

using ReplyBubbleView = EmoteMenuView;

TEST_F(ReplyBubbleView, ComesUpWithTheReplyTutorialAndItsTapOpensTheMenu) {
    RunFrames(2);
    EXPECT_FALSE(reply->IsBubbleShown());
    // Opened through the screens' owner, as the manager's schedule does.
    ASSERT_TRUE(uiManager->TryOpenReplyBubbleFtue());
    ASSERT_TRUE(uiManager->IsReplyBubbleActive());
    emotes->OnReplyFtueSucceeded();
    RunFrames(2);
    ASSERT_TRUE(reply->IsBubbleShown());
    // Its tap opens the menu, finishes the tutorial and closes the bubble.
    reply->button->onClick.Invoke();
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_TRUE(emotes->hasFinishedReplyFtue);
    EXPECT_FALSE(uiManager->IsReplyBubbleActive());
    // Closed, it shrinks away over its clip and then goes.
    RunFrames(1);
    EXPECT_TRUE(reply->IsBubbleShown());
    ASSERT_NE(reply->element(), nullptr);
    RunFrames(static_cast<int>(reply->element()->outAnim->Length() / 0.05f) + 3);
    EXPECT_FALSE(reply->IsBubbleShown());
}

TEST_F(ReplyBubbleView, GoesWhenTheRoundEndsAndAnOpeningStillDueDoesNotBringItBack) {
    RunFrames(2);
    ASSERT_TRUE(uiManager->TryOpenReplyBubbleFtue());
    emotes->OnReplyFtueSucceeded();
    RunFrames(2);
    ASSERT_TRUE(reply->IsBubbleShown());
    emotes->ScheduleShowingReplyFtueInSeconds(0.2f);
    emotes->OnRoundComplete();
    EXPECT_FALSE(uiManager->IsReplyBubbleActive());
    ASSERT_NE(reply->element(), nullptr);
    RunFrames(static_cast<int>((reply->element()->outAnim->Length() + 0.2f) / 0.05f) + 3);
    EXPECT_FALSE(uiManager->IsReplyBubbleActive());
    EXPECT_FALSE(reply->IsBubbleShown());
}

}  // namespace

namespace {

using BurstRender = EmoteMenuView;

// Drawn offscreen: an opponent's celebrated emote bursts out of its bubble
// toward the screen's centre, each particle showing the emote's picture.
TEST_F(BurstRender, ABurstDrawsItsPicturesOnTheWayToTheCentre) {
    auto request = TBXEmoteRequest::GetBotRequest(1000);
    request->usesCelebrationEffect = true;
    emotes->TryPlayEmote(1, request);
    auto shot = Render(1280, 720, 24, "talk-burst-1280x720.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(bursts->ActiveBurstCount(), 1u);
    const auto* emitter = bursts->ActiveBurst(0)->GetObject().Find<Engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    ASSERT_GT(emitter->ParticleCount(), 0);
    // Particles that have left the bubble's body show the emote's yellow.
    const auto* bubble =
        bubbles->GetActiveLayoutBubbleOfSpecificPlayer(emotes->GetBubbleIndexForPlayer(1));
    const auto corners = bubble->container->GetWorldCorners();
    int outside = 0, yellow = 0;
    for (const auto& particle : emitter->Particles()) {
        const auto& q = particle.position;
        if (q.x >= corners[0].x && q.x <= corners[2].x && q.y >= corners[0].y &&
            q.y <= corners[2].y)
            continue;
        ++outside;
        yellow += AnyPixelNear(
            shot, q, 4, [](Engine::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; });
    }
    EXPECT_GT(outside, 0);
    EXPECT_GT(yellow, outside / 2);
}

}  // namespace

namespace {

TEST_F(EmoteMenuView, ScreensComeFromTheirTemplatesAndAMissingTemplateMeansNoScreen) {
    Engine::Object& canvas = hud->canvas->GetObject();
    TBX::Emotes::TBXEmoteLazyLoadingDefinitions defs;
    int made = 0, madeLarge = 0;
    defs.replyBubbleController = [&](Engine::Object& parent) {
        ++made;
        auto& r = world->CreateObject("Reply", parent).Add<TBX::Emotes::TBXReplyBubbleController>();
        r.Init(*emotes, style, 100.0f);
        return &r;
    };
    defs.replyBubbleControllerLarge = [&](Engine::Object& parent) {
        ++madeLarge;
        auto& r =
            world->CreateObject("ReplyLarge", parent).Add<TBX::Emotes::TBXReplyBubbleController>();
        r.Init(*emotes, style, 100.0f);
        return &r;
    };
    Rummy::Talk::RummyEmoteUIManager none(*emotes, nullptr, canvas);
    EXPECT_EQ(none.GetOrCreatePlayerBubblesController(), nullptr);
    EXPECT_EQ(none.GetOrCreateReplyBubbleController(), nullptr);
    EXPECT_FALSE(none.CanOpenEmoteMenu());
    EXPECT_FALSE(none.TryOpenReplyBubbleFtue());
    Rummy::Talk::RummyEmoteUIManager german(*emotes, &defs, canvas);
    german.languageCode = [] { return std::string("DE"); };
    EXPECT_EQ(german.GetOrCreateEmoteMenuController(), nullptr);
    auto* reply = german.GetOrCreateReplyBubbleController();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(german.GetOrCreateReplyBubbleController(), reply);
    EXPECT_EQ(madeLarge, 1);
    Rummy::Talk::RummyEmoteUIManager english(*emotes, &defs, canvas);
    english.languageCode = [] { return std::string("EN"); };
    ASSERT_NE(english.GetOrCreateReplyBubbleController(), nullptr);
    EXPECT_EQ(made, 1);
    // A bar lays its buttons on the straight line between its two points.
    auto& bar = world->CreateObject("Bar", canvas).Add<TBX::Emotes::TBXEmoteBarElement>();
    bar.startButtonPoint = {-100.0f, 0.0f};
    bar.endButtonPoint = {100.0f, 50.0f};
    const auto points = bar.GetEvenlySpacedWorldPoints(3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], (Engine::Vector2{0.0f, 25.0f}));
    EXPECT_EQ(points[2], (Engine::Vector2{100.0f, 50.0f}));
    // The base rule for text buttons: 600 units at the four fixed angles.
    TBX::Emotes::TBXEmoteUIManager base(*emotes, nullptr, canvas);
    const Engine::Vector2 third = base.GetWorldPositionOffsetForTextEmoteButtonAtIndex(2, false);
    EXPECT_NEAR(third.x, 600.0f * std::cos(150.0f * 3.14159265f / 180.0f), 0.01f);
    EXPECT_NEAR(third.y, 300.0f, 0.01f);
    const Engine::Vector2 fifth = base.GetWorldPositionOffsetForTextEmoteButtonAtIndex(4, false);
    EXPECT_NEAR(std::hypot(fifth.x, fifth.y), 600.0f, 0.01f);
}

}  // namespace

#include <fstream>
#include <sstream>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/UiTypes.h"
#include "game/talk/views/RummyTalkViewTypes.h"
#include "game/talk/views/TBXReplyBubbleElement.h"

namespace {

using ReplyBubbleTemplate = EmoteMenuView;

// The reply bubble's screen template: its button and clips are read from
// the asset, the in-clip grows the bubble to full size and the out-clip
// shrinks it away before its end is told.
TEST_F(ReplyBubbleTemplate, TheAssetCarriesTheButtonAndClipsThatGrowAndShrinkTheBubble) {
    Engine::UI::RegisterUiTypes(*world);
    Rummy::Talk::RegisterRummyTalkViewTypes(*world);
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/talk/TBXReplyBubbleElement.json");
    std::stringstream text;
    text << in.rdbuf();
    auto found = Engine::ObjectTemplate::FromText(text.str(), "TBXReplyBubbleElement.json");
    ASSERT_NE(found, nullptr);
    Engine::Object* body = world->Instantiate(*found, &hud->canvas->GetObject());
    ASSERT_NE(body, nullptr);
    auto* element = body->Find<TBX::Emotes::TBXReplyBubbleElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_NE(element->button.Get(), nullptr);
    ASSERT_TRUE(element->HasAnimation());
    ASSERT_TRUE(element->inAnim && element->outAnim);
    EXPECT_FLOAT_EQ(element->outAnim->Length(), 0.2f);

    body->SetActive(true);
    element->AnimateIn();
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 0.0f, 1e-4f);  // starts from nothing
    RunFrames(8);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    bool ended = false;
    element->AnimateOut([&ended] { ended = true; });
    RunFrames(8);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(ended);
}

}  // namespace

namespace {

using BurstTemplate = EmoteMenuView;

// The celebration bursts' screen template: the pool copies the asset's burst
// effect (its lengths scaled from style units), a burst expires with the
// effect's duration, and the bursts aim at the template's focus point.
TEST_F(BurstTemplate, TheAssetsBurstEffectIsCopiedAndAimsAtItsFocusPoint) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                     "/assets/talk/TBXEmoteParticleSystemElement.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string asset = text.str();
    const std::string centre = "\"particleSystemRotationFocusPoint\": [0.5, 0.5]";
    ASSERT_NE(asset.find(centre), std::string::npos);
    asset.replace(asset.find(centre), centre.size(),
                  "\"particleSystemRotationFocusPoint\": [0.25, 0.75]");
    Rummy::Talk::RegisterRummyTalkViewTypes(*world);
    auto found = Engine::ObjectTemplate::FromText(asset, "TBXEmoteParticleSystemElement.json");
    ASSERT_NE(found, nullptr);
    world->GetResources().Add(TBX::Emotes::TBXEmoteParticleSystemController::TEMPLATE_PATH, found);

    // The screen is made again, now from its template.
    Engine::Object& canvasObject = hud->canvas->GetObject();
    world->Destroy(bursts->GetObject());
    Engine::Object& burstObject = world->CreateObject("EmoteBursts", canvasObject);
    burstObject.SetLayer(canvasObject.Layer());
    bursts = &burstObject.Add<TBX::Emotes::TBXEmoteParticleSystemController>();
    const float worldPerUnit = 720.0f * canvasObject.GetTransform().LossyScale().x;
    emotes->celebrations.burstDuration = 0.0f;
    bursts->Init(*emotes, worldPerUnit, *sprites);
    uiManager->optionalParticleSystemsController = bursts;
    EXPECT_FLOAT_EQ(emotes->celebrations.burstDuration, 1.5f);
    EXPECT_FLOAT_EQ(emotes->celebrationFocusViewportPoint.x, 0.25f);
    EXPECT_FLOAT_EQ(emotes->celebrationFocusViewportPoint.y, 0.75f);
    RunFrames(1);  // the bubbles report the focus with their positions each frame

    auto request = TBXEmoteRequest::GetDefaultRequest(1000);
    request->usesCelebrationEffect = true;
    emotes->TryPlayEmote(0, request);
    RunFrames(3);
    ASSERT_EQ(bursts->ActiveBurstCount(), 1u);
    auto& o = bursts->ActiveBurst(0)->GetObject();
    const auto* emitter = o.Find<Engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->Settings().burst, 14);
    EXPECT_NEAR(emitter->Settings().speed.max, 0.6f * worldPerUnit, 1e-3f);
    EXPECT_GT(emitter->ParticleCount(), 0);
    // The focus: a quarter across the canvas and three quarters up.
    const auto corners = Engine::UI::RectTransform::Of(canvasObject)->GetWorldCorners();
    const auto focus = emotes->celebrationFocusPoint;
    EXPECT_NEAR(focus.x, corners[0].x + 0.25f * (corners[2].x - corners[0].x), 0.01f);
    EXPECT_NEAR(focus.y, corners[0].y + 0.75f * (corners[2].y - corners[0].y), 0.01f);
    const auto at = o.GetTransform().Position();
    const auto up = o.GetTransform().Rotation() * Engine::Vector3::Up();
    const auto toFocus = focus - at;
    EXPECT_GT(up.x * toFocus.x + up.y * toFocus.y, 0.99f * std::hypot(toFocus.x, toFocus.y));
    RunFrames(static_cast<int>(1.5f / 0.05f) + 2);
    EXPECT_EQ(bursts->ActiveBurstCount(), 0u);
    emotes->GetBubble(0)->Hide();
}

}  // namespace

namespace {

using TemplateParts = EmoteMenuView;

// A template that lacks a part makes no screen: a menu without its close
// button never opens, and bubbles from a bubble template without its body
// are not made, while every call on the empty screens is skipped.
TEST_F(TemplateParts, ATemplateWithoutItsPartsMakesNoScreenAndEveryCallIsSkipped) {
    auto& resources = world->GetResources();
    auto menuTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "EmoteMenu Layout", "children": [
              {"name": "EmoteWheel", "components": [
                {"type": "RectTransform"}, {"type": "TBXEmoteWheelElement"}]}]}]})",
        "menu.json");
    auto bubbleTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Bubble", "components": [
              {"type": "RectTransform"}, {"type": "TBXPlayerBubbleDynamic"}]}]})",
        "bubble.json");
    auto elementTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "PlayerBubbles Layout", "components": [
              {"type": "RectTransform"},
              {"type": "RummyPlayerBubbleElement", "playerBubbleTemplate": "test/bubble"}]}]})",
        "element.json");
    resources.Add(TBX::Emotes::TBXEmoteMenuController::TEMPLATE_PATH, menuTemplate);
    resources.Add("test/bubble", bubbleTemplate);
    resources.Add(Rummy::Talk::RummyPlayerBubbleElement::TEMPLATE_PATH, elementTemplate);
    Engine::Object& canvas = hud->canvas->GetObject();

    auto& emptyMenu =
        world->CreateObject("EmptyMenu", canvas).Add<TBX::Emotes::TBXEmoteMenuController>();
    emptyMenu.Init(*emotes, style, 100.0f, *sprites);
    EXPECT_EQ(emptyMenu.element(), nullptr);
    EXPECT_FALSE(emptyMenu.ShowEmoteMenu());
    emptyMenu.RefreshEquippedEmoteMenu();
    emptyMenu.CloseEmoteMenu();

    auto& emptyBubbles =
        world->CreateObject("EmptyBubbles", canvas).Add<Rummy::Talk::RummyPlayerBubbleController>();
    emptyBubbles.Init(*emotes, style, 100.0f, *sprites, false);
    ASSERT_NE(emptyBubbles.element(), nullptr);
    EXPECT_EQ(emptyBubbles.GetActiveLayoutBubbleOfSpecificPlayer(0), nullptr);
    EXPECT_EQ(emptyBubbles.GetCurrentLayoutScoringBubble(), nullptr);
    EXPECT_FALSE(emptyBubbles.IsEmoteBubbleShowing(1));
    emptyBubbles.HideAllBubbles();
    emptyBubbles.SetBubblePositions({});
    emptyBubbles.HandleScreenSizeChanged(true);
    RunFrames(2);
}

}  // namespace
