// The deal intro on a dealt table: the stock fading in alone in a normal
// game, the seats' flight over the versus graphic at a leagues game's first
// deal, the special opponent's intro text delaying both, and the table
// looking normal afterwards however the intro ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/base/KVTDeck.h"
#include "game/table/RummyBackgroundDecal.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/HudTestSupport.h"

namespace {

using namespace TableTest;
using Rummy::Table::RummyLeaguesVersusAnimationController;

class VersusIntro : public HudScreen {
protected:
    RummyLeaguesVersusAnimationController& intro() { return table->leaguesVersusAnimation(); }
    int ActiveCards() const {
        int n = 0;
        for (const auto* c : table->deck()->myCards()) n += c->GetObject().IsActiveSelf();
        return n;
    }
    void ExpectTableNormal() {
        for (const auto* c : table->deck()->myCards()) {
            const bool trash = c->myStack.Get() == table->trashStack();
            if (!trash) {
                EXPECT_TRUE(c->GetObject().IsActiveSelf()) << c->ToString();
            }
            EXPECT_FLOAT_EQ(const_cast<KVT::Common::KVTCard*>(c)->GetLeftVertexColor().a, 1.0f);
        }
        EXPECT_FLOAT_EQ(hud->deckCanvasGroup->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(hud->vSRootCanvasGroup->Alpha(), 0.0f);
    }
};

TEST_F(VersusIntro, TheIntroTakesNoClicksSoTheButtonsUnderItDo) {
    Deal(2, 1, 11);
    Frames(100);
    auto& events = world->CreateObject("Events").Add<Engine::UI::EventSystem>();
    const Engine::Object& versus = hud->vSRootCanvasGroup->GetObject();
    std::vector<Engine::UI::UiRaycastHit> hits;
    for (const Engine::Vector2 at :
         {Engine::Vector2{640, 360}, Engine::Vector2{895, 48}, Engine::Vector2{40, 680}}) {
        hits.clear();
        events.RaycastAll(at, hits);
        for (const auto& hit : hits) {
            const Engine::Object* o = hit.object.Get();
            while (o != nullptr && o != &versus && o != &hud->vSTextCanvasGroup->GetObject())
                o = o->Parent();
            EXPECT_EQ(o, nullptr) << hit.object.Get()->Name() << " at " << at.x << "," << at.y;
        }
    }
}

// The versus letters are drawn after every seat (over the person's avatar
// as it passes the middle), the graphic's backdrop before them.
TEST_F(VersusIntro, TheLettersDrawOverTheSeatsAndTheBackdropUnderThem) {
    Deal(4, 1, 11);
    Frames(10);
    const Engine::Object& letters = hud->vSTextCanvasGroup->GetObject();
    const Engine::Object& backdrop = hud->vSRootCanvasGroup->GetObject();
    ASSERT_EQ(letters.Parent(), backdrop.Parent());
    for (int seat = 0; seat < 4; ++seat) {
        const Engine::Object& container = hud->container(seat)->GetObject();
        ASSERT_EQ(container.Parent(), letters.Parent());
        EXPECT_GT(letters.SiblingIndex(), container.SiblingIndex()) << seat;
        EXPECT_LT(backdrop.SiblingIndex(), container.SiblingIndex()) << seat;
    }
    EXPECT_EQ(hud->vSText->GetText(), "VS");
    EXPECT_FLOAT_EQ(hud->vSTextCanvasGroup->Alpha(), 0.0f);
}

TEST_F(VersusIntro, ANormalGameFadesInTheStockAloneAndThenDeals) {
    Deal(2, 1, 11);
    Frames(60);
    auto& t = intro().timing;
    t.cardsFadeIn = {0.5f, 0.3f};
    const auto seat1 = SeatRect(1).AnchoredPosition();
    int done = 0;
    intro().Animate(false, false, [&] { ++done; });
    EXPECT_EQ(ActiveCards(), RummyLeaguesVersusAnimationController::FADE_IN_CARD_COUNT);
    EXPECT_FLOAT_EQ(hud->vSRootCanvasGroup->Alpha(), 0.0f);
    Frames(4);  // the step's own delay is not waited for
    EXPECT_GT(hud->deckCanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(done, 0);
    Frames(8);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SeatRect(1).AnchoredPosition(), seat1);
    ExpectTableNormal();
}

TEST_F(VersusIntro, ATwoSeatLeaguesGameFliesInOnlyItsSeatsFromTheirSides) {
    Deal(2, 1, 11);
    Frames(60);
    auto& t = intro().timing;
    t.cardsFadeIn = {0.2f, 0.0f};
    t.preFadeOut = {0.1f, 0.0f};
    t.emptyDelay = {0.0f, 0.1f};
    t.fadeAndSlide = {1.0f, 0.2f};
    std::array<Engine::Vector2, 4> places;
    for (int seat = 0; seat < 4; ++seat) places[seat] = SeatRect(seat).AnchoredPosition();
    int done = 0;
    intro().Animate(true, false, [&] { ++done; });
    EXPECT_FLOAT_EQ(hud->vSRootCanvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(hud->vSTextCanvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(hud->container(2)->GetObject().IsActiveSelf());
    // The start points lie half-way between the middle and each side.
    const auto halfWay = [&](Engine::Vector2 v) {
        return hud->ViewportToUIPoint({v.x * 0.5f, v.y * 0.5f});
    };
    const auto top = halfWay(t.avatarFadeInPositions[2]);
    const auto bottom = halfWay(t.avatarFadeInPositions[0]);
    // Before D = 0.4 s nothing flies: the seats wait at their start points,
    // clear of the versus graphic in the middle.
    Frames(6);
    EXPECT_EQ(SeatRect(1).AnchoredPosition(), top);
    EXPECT_EQ(SeatRect(0).AnchoredPosition(), bottom);
    // Just after, seat 1 (at the top) is still near the top start point.
    Frames(3);
    EXPECT_LT((SeatRect(1).AnchoredPosition() - top).Magnitude(),
              (places[1] - top).Magnitude() * 0.3f);
    EXPECT_LT((SeatRect(0).AnchoredPosition() - bottom).Magnitude(),
              (places[0] - bottom).Magnitude() * 0.3f + 1.0f);
    EXPECT_EQ(SeatRect(2).AnchoredPosition(), places[2]);
    Frames(25);
    EXPECT_EQ(done, 1);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(SeatRect(seat).AnchoredPosition(), places[seat]);
    ExpectTableNormal();
}

TEST_F(VersusIntro, TheSpecialOpponentsTextDelaysTheStockAndTheFlight) {
    Deal(2, 1, 11);
    Frames(60);
    auto& t = intro().timing;
    t.cardsFadeIn = {0.5f, 0.0f};
    t.preFadeOut = {0.2f, 0.1f};
    t.emptyDelay = {0.1f, 0.0f};
    t.fadeAndSlide = {0.5f, 1.0f};
    Engine::Object& text = world->CreateObject("SpecialOpponentText");
    text.SetActive(false);
    hud->specialOpponentMatchIntroTextGameObject = &text;
    // The text's clip lasts 2 s and swells the text; its sound plays once.
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("SpecialOpponentIntro");
    auto curve = Engine::Anim::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 1.5f);
    clip->AddTrack("", Engine::Anim::AnimProperty::LocalScale, {curve, curve, curve});
    auto& animation = text.Add<Engine::Anim::ClipAnimationComponent>();
    animation.playAutomatically = false;
    animation.Player().SetDefaultClip(clip);
    hud->specialOpponentMatchIntroTextAnimation = &animation;
    int sounds = 0;
    hud->playSpecialOpponentMatchInfoShow = [&] { ++sounds; };
    const auto place = SeatRect(1).AnchoredPosition();
    int done = 0;
    intro().Animate(true, true, [&] { ++done; });
    EXPECT_TRUE(text.IsActiveSelf());
    EXPECT_EQ(sounds, 1);
    Frames(20);  // 1 s: the clip plays on the tween engine's clock
    EXPECT_NEAR(text.GetTransform().LocalScale().x, 1.25f, 0.03f);
    Frames(18);  // 1.9 s: the stock waits for the text
    EXPECT_FLOAT_EQ(hud->deckCanvasGroup->Alpha(), 0.0f);
    Frames(6);  // 2.2 s
    EXPECT_GT(hud->deckCanvasGroup->Alpha(), 0.0f);
    // D = 2 + 0.3 + 0.1 = 2.4 s, without the slide's own delay: until then
    // the seat waits at its start point.
    const auto start = hud->ViewportToUIPoint(
        {t.avatarFadeInPositions[2].x * 0.5f, t.avatarFadeInPositions[2].y * 0.5f});
    EXPECT_EQ(SeatRect(1).AnchoredPosition(), start);
    Frames(7);  // 2.55 s
    EXPECT_NE(SeatRect(1).AnchoredPosition(), start);
    EXPECT_NE(SeatRect(1).AnchoredPosition(), place);
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SeatRect(1).AnchoredPosition(), place);
    EXPECT_TRUE(text.IsActiveSelf()) << "the text stays; its clip decides what shows";
}

TEST_F(VersusIntro, ACancelledIntroEndsLikeAFinishedOne) {
    Deal(2, 1, 11);
    Frames(60);
    intro().timing.fadeAndSlide = {1.0f, 0.0f};
    const auto place = SeatRect(0).AnchoredPosition();
    int done = 0;
    intro().Animate(true, false, [&] { ++done; });
    Frames(8);
    intro().Cancel();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(intro().IsRunning());
    EXPECT_EQ(SeatRect(0).AnchoredPosition(), place);
    ExpectTableNormal();
}

TEST_F(VersusIntro, TheDecalFillsItsShareOfTheTableAndShowsOnlyDuringTheVersusIntro) {
    Deal(2, 1, 11);
    Frames(60);
    Engine::Object& object = world->CreateObject("Decal");
    auto& decal = object.Add<Rummy::Table::RummyBackgroundDecal>();
    auto& renderer = object.Add<Engine::SpriteRenderer>();
    decal.spriteRenderer = &renderer;
    // 200 pixels at 100 a unit: 2 units wide.
    decal.SetSprite(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(200, 100)));
    table->backgroundDecal = &decal;
    auto& p = table->RummyPositioner()->playfieldParameters();
    for (const float fill : {0.5f, 1.5f, -0.5f}) {
        SCOPED_TRACE(fill);
        const_cast<Rummy::Table::RummyPlayfieldParameters&>(p).decalScaleFillPercent =
            KVT::Playfield::KVTAspectRatioLerpedValue({{1.0f, fill}});
        table->UpdatePlayfield();
        const auto area = table->RummyPositioner()->GetBorderAreaRect();
        const float want = std::clamp(fill, 0.0f, 1.0f) * std::min(area.width, area.height) / 2.0f;
        EXPECT_NEAR(object.GetTransform().LocalScale().x, want, 1e-3f);
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, area.x + area.width / 2.0f, 1e-3f);
    }
    auto& t = intro().timing;
    t.cardsFadeIn = {0.2f, 0.0f};
    t.preFadeOut = {0.1f, 0.0f};
    t.emptyDelay = {0.0f, 0.1f};
    t.fadeAndSlide = {1.0f, 0.2f};
    object.SetActive(false);
    intro().Animate(true, false, {});
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_FLOAT_EQ(renderer.GetColor().a, 1.0f);
    Frames(18);  // half-way through the fade after D = 0.4 s
    EXPECT_GT(renderer.GetColor().a, 0.2f);
    EXPECT_LT(renderer.GetColor().a, 0.8f);
    Frames(20);
    EXPECT_FALSE(object.IsActiveSelf());
    // A normal deal leaves it hidden.
    intro().Animate(false, false, {});
    EXPECT_FALSE(object.IsActiveSelf());
    Frames(10);
    table->backgroundDecal = nullptr;
}

}  // namespace
