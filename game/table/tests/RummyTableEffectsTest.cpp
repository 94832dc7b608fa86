// The table effects on the laid-out table with the shipped layouts and
// templates: the pile area lies over both piles and holds the draw highlight,
// whose ring frames the stock and the discard pile; every layout rescales the
// highlight; the joker-swap flash keeps its size against the card at phone
// and tablet sizes in both orientations.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/ParticleEmitter.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/tests/TableTestSupport.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"

using namespace TableTest;

namespace {

struct Screen {
    int w, h;
    bool tablet;
};
constexpr Screen kScreens[] = {
    {1280, 720, false}, {720, 1280, false}, {2048, 1536, true}, {1536, 2048, true}};

class TableEffects : public PlayScreen {
protected:
    // A table with its HUD and pile area, the UI manager and its table
    // effects reading the table's layout.
    void BuildWithEffects(const Screen& s) {
        widgets.reset();
        ui.reset();
        Build(s.w, s.h, s.tablet, true);
        Engine::Object& decks = world->CreateObject("DecksBackground");
        hud->decksBackground = &decks;
        ui = std::make_unique<Rummy::UI::RummyUIManager>(
            *world, Rummy::UI::RummyLazyLoadingDefinitions(), KVT::UI::KVTUIManagerServices(),
            Rummy::UI::RummyUIManagerServices(), nullptr);
        widgets = std::make_unique<Rummy::UI::RummyTableWidgets>();
        ui->tableEffects = widgets.get();
        auto& c = widgets->context;
        c.isHumanDrawPhase = [] { return true; };
        c.cameraRect = [this] { return positioner().cameraRect; };
        c.cardWidth = [this] { return table->CardSize().x; };
        c.decksBackground = &decks;
        auto& resources = world->GetResources();
        c.drawDiscardStackVFX = resources.Load<Engine::ObjectTemplate>("table/DrawStackHighlight");
        c.jokerSwapInHandVFX = resources.Load<Engine::ObjectTemplate>("table/JokerSwapFlash");
        ASSERT_TRUE(c.drawDiscardStackVFX && c.jokerSwapInHandVFX);
        c.drawDiscardStackScaler = [this](Engine::Rect) { return scaler; };
        using P = Rummy::Table::RummyPlayfieldParameters;
        auto lerped = [this](KVT::Playfield::KVTAspectRatioLerpedValue P::*field) {
            return [this, field](Engine::Rect r) {
                return (positioner().playfieldParameters().*field).GetValue(r.width, r.height);
            };
        };
        c.jokerSwapInHandScale = lerped(&P::jokerSwapInHandScale);
        c.jokerSwapInHandXOffset = lerped(&P::jokerSwapInHandXOffset);
        c.jokerSwapInHandYOffset = lerped(&P::jokerSwapInHandYOffset);
    }
    void TearDown() override {
        widgets.reset();
        ui.reset();
        PlayScreen::TearDown();
    }

    std::unique_ptr<Rummy::UI::RummyUIManager> ui;
    std::unique_ptr<Rummy::UI::RummyTableWidgets> widgets;
    float scaler = 1.0f;
};

TEST_F(TableEffects, TheHighlightHangsUnderThePileAreaAndFramesBothPiles) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        BuildWithEffects(s);
        Deal(2, 1, 11);
        widgets->PlayDrawDiscardStackVFXIfNeeded();
        Engine::Object* highlight = widgets->drawStackVFX();
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->Parent(), hud->decksBackground.Get());
        // The rectangle both piles' cards cover.
        const auto& pos = positioner();
        const float scale = pos.GetCardScale(RummyPlayfield::DRAW_STACK_INDEX) / pos.cardScale;
        const float w = pos.cardRect.width * scale / 2, h = pos.cardRect.height * scale / 2;
        const auto stock = table->drawStack()->GetTransform().Position();
        const auto discard = table->discardStack()->GetTransform().Position();
        const float left = std::min(stock.x, discard.x) - w,
                    right = std::max(stock.x, discard.x) + w;
        const float bottom = std::min(stock.y, discard.y) - h,
                    top = std::max(stock.y, discard.y) + h;
        // The ring's emitting lines in world units: together they lie around
        // that rectangle, close to it (within a third of a pile card).
        float ringLeft = 1e9f, ringRight = -1e9f, ringBottom = 1e9f, ringTop = -1e9f;
        for (Engine::Object& line : highlight->Children()) {
            const auto* emitter = line.Find<Engine::ParticleEmitter>();
            ASSERT_NE(emitter, nullptr);
            const auto at = line.GetTransform().Position();
            const auto s3 = line.GetTransform().LossyScale();
            const auto size = emitter->Settings().shapeSize;
            ringLeft = std::min(ringLeft, at.x - size.x * s3.x / 2);
            ringRight = std::max(ringRight, at.x + size.x * s3.x / 2);
            ringBottom = std::min(ringBottom, at.y - size.y * s3.y / 2);
            ringTop = std::max(ringTop, at.y + size.y * s3.y / 2);
        }
        EXPECT_LE(ringLeft, left);
        EXPECT_GE(ringRight, right);
        EXPECT_LE(ringBottom, bottom);
        EXPECT_GE(ringTop, top);
        EXPECT_LT(left - ringLeft, w * 0.7f);
        EXPECT_LT(ringRight - right, w * 0.7f);
        EXPECT_LT(bottom - ringBottom, w * 0.7f);
        EXPECT_LT(ringTop - top, w * 0.7f);
    }
}

TEST_F(TableEffects, EveryLayoutOfTheTableRescalesTheHighlight) {
    BuildWithEffects(kScreens[0]);
    Deal(2, 1, 11);
    widgets->PlayDrawDiscardStackVFXIfNeeded();
    ASSERT_NE(widgets->drawStackVFX(), nullptr);
    EXPECT_FLOAT_EQ(widgets->drawStackVFX()->GetTransform().LocalScale().x, 1.0f);
    scaler = 1.25f;
    table->UpdatePlayfield();
    EXPECT_FLOAT_EQ(widgets->drawStackVFX()->GetTransform().LocalScale().x, 1.25f);
    // A turned screen: the pile area follows the piles to their new places.
    world->GetScreen().SetSize(720, 1280);
    table->UpdatePlayfield();
    const auto stock = table->drawStack()->GetTransform().Position();
    const auto discard = table->discardStack()->GetTransform().Position();
    const auto area = hud->decksBackground->GetTransform().Position();
    EXPECT_NEAR(area.x, (stock.x + discard.x) / 2, 1.0f);
    EXPECT_NEAR(area.y, (stock.y + discard.y) / 2, 1.0f);
}

TEST_F(TableEffects, TheJokerFlashKeepsItsSizeAgainstTheCardAtEveryLayout) {
    float first = 0;
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        BuildWithEffects(s);
        Deal(2, 1, 11);
        KVT::Common::KVTCard* card = table->handStack(0)->GetTopCard();
        ASSERT_NE(card, nullptr);
        widgets->PlayJokerSwapInHandVFX(&card->GetObject());
        Engine::Object* flash = widgets->jokerSwapInHandVFX();
        ASSERT_NE(flash, nullptr);
        ASSERT_GT(flash->ChildCount(), 0u);
        // The flash's size on the table in card widths.
        const float size = flash->Child(0).GetTransform().LossyScale().x / table->CardSize().x;
        if (first == 0) first = size;
        EXPECT_NEAR(size, first, first * 0.05f);
        // Half a card width above the card's centre, as the layouts offset it.
        const float up =
            flash->Child(0).GetTransform().Position().y - card->GetTransform().Position().y;
        const float want = table->CardSize().x *
                           positioner().playfieldParameters().jokerSwapInHandYOffset.GetValue(
                               positioner().cameraRect.width, positioner().cameraRect.height);
        EXPECT_NEAR(up, want, table->CardSize().x * 0.05f);
    }
    EXPECT_NEAR(first, 1.0f, 0.05f) << "one unit of the flash is one card width";
}

}  // namespace
