/*
 * Turns the camera rectangle and a set of aspect-dependent parameters into positions for the
 * stacks of the Rummy table. LayoutCardStacks drives it: it sizes the card, fills layoutValues for
 * the orientation, places hands, piles and trash, and then fits the melds into rows. The steps
 * share cardScale, cardRect and layoutValues, so a later step relies on what an earlier one wrote.
 * The portrait and landscape classes differ in how they place the side hands and the piles. Meld
 * fitting is a search: rows are measured at one scale, the scale is lowered if they do not fit,
 * and the accepted rows are placed.
 */
#include "game/table/RummyPlayfieldPositionerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyTrashStack.h"

namespace Rummy::Table {

using Engine::Rect;
using Engine::Vector3;

RummyPlayfieldPositionerBase::RummyPlayfieldPositionerBase(
    RummyPlayfield& table, const RummyPlayfieldParameters& parameters)
    : KVTPlayfieldPositioner(table), rummyPlayfield(&table), parameters_(parameters) {
    // Gives meld stacks a scale before the first layout has run. CommonStackCenterValues sets it
    // again on each layout.
    layoutValues.tableCardScale = parameters_.tableCardScale;
}

Engine::Vector2 RummyPlayfieldPositionerBase::GetFloatingButtonOffset() const {
    const Rect r = GetPlayfieldRect();
    return {r.XMin(), r.YMax()};
}

// The half width is the shorter distance from x = 0 to a side edge, so a base running from -10 to
// 8 becomes -8 to 8. This needs x = 0 to lie inside the base rectangle, as the half width would
// otherwise be negative. The vertical extent is kept.
Rect RummyPlayfieldPositionerBase::GetPlayfieldRect() const {
    const Rect base = KVTPlayfieldPositioner::GetPlayfieldRect();
    const float h = std::min(-base.XMin(), base.XMax());
    return Rect(-h, base.YMin(), 2.0f * h, base.height);
}

// The parameter is scaled by the shorter camera side, so turning the screen changes the width only
// through the aspect-dependent value. A value of 300 on a 1024 by 2048 rectangle gives 300 * 0.5 =
// 150.
float RummyPlayfieldPositionerBase::CalculateCardWidth(const Rect& cameraRectangle) const {
    return parameters_.cardWidth.GetValue(cameraRectangle.width, cameraRectangle.height) *
           (std::min(cameraRectangle.width, cameraRectangle.height) / 2048.0f);
}

// For meld stacks the answer depends on the scale FitMeldGrid stored last, so a value kept from
// before a layout may no longer match the grid.
float RummyPlayfieldPositionerBase::GetCardScale(int stackIndex) const {
    // The model counts 6 to 26 as meld stacks; the trash is 26 but its cards
    // are never shown, and the view gives it no meld scale.
    if (stackIndex >= RummyMeldCardStack::FIRST_MELD_STACK_INDEX &&
        stackIndex < RummyPlayfield::TRASH_STACK_INDEX)
        return cardScale * layoutValues.tableCardScale;
    if (stackIndex == RummyPlayfield::DRAW_STACK_INDEX ||
        stackIndex == RummyPlayfield::DISCARD_STACK_INDEX)
        return cardScale * parameters_.deckCardScale;
    // Hands end up here, and so does the trash, because the meld range above stops before its
    // index.
    return cardScale;
}

// The distance from one card's left edge to the next in a meld. With a card width of 100 and a
// visible share of 0.3, each further card adds 30. A completed set without jokers uses its own
// share, but only while the meld allows collapsing.
float RummyPlayfieldPositionerBase::GetSpacePerCard(const RummyMeldCardStack& meld,
                                                    float meldCardWidth) const {
    const bool collapsed = meld.allowCollapsing && meld.IsCompletedSetWithoutJokers();
    return meldCardWidth * Lerp(collapsed ? parameters_.tableCardPercentageVisibleInCompletedSet
                                          : parameters_.tableCardPercentageVisibleInMelds);
}

// The insets are shares of the camera rectangle but are taken off the playfield rectangle. With a
// camera 1000 wide and a side share of 0.02, each side moves in by 20 however wide the playfield
// is.
Rect RummyPlayfieldPositionerBase::GetBorderAreaRect() const {
    const Rect r = GetPlayfieldRect();
    const float side = cameraRect.width * Lerp(parameters_.borderSideOffset);
    const float bottom = cameraRect.height * Lerp(parameters_.borderBottomOffset);
    const float top = cameraRect.height * Lerp(parameters_.borderTopOffset);
    return Rect::MinMax(r.XMin() + side, r.YMin() + bottom, r.XMax() - side, r.YMax() - top);
}

float RummyPlayfieldPositionerBase::CalculateMinimumBorderSpriteScale(
    const Rect& cameraRectangle) const {
    return parameters_.borderMinimumScale.GetValue(cameraRectangle.width, cameraRectangle.height) *
           GetCameraScaleFactor();
}

Engine::Vector2 RummyPlayfieldPositionerBase::GetBorderAreaSizeInCanvasSpace() const {
    const float canvasWidth = ConvertPlayfieldSpaceScalarToCanvasSpace(cameraRect.width);
    const float canvasHeight = ConvertPlayfieldSpaceScalarToCanvasSpace(cameraRect.height);
    return {canvasWidth * (1.0f - 2.0f * Lerp(parameters_.borderSideOffset)),
            canvasHeight *
                (1.0f - Lerp(parameters_.borderTopOffset) - Lerp(parameters_.borderBottomOffset))};
}

std::optional<Vector3> RummyPlayfieldPositionerBase::GetEmoteTextBoxOffset(int index) const {
    const auto& positions = parameters_.emoteTextBoxPositions;
    // The test is made on signed values, so a negative index is turned away before the cast below
    // could make it a huge position.
    if (index < 0 || index >= static_cast<int>(positions.size())) return std::nullopt;
    const RummyEmoteTextBoxPosition& at = positions[static_cast<std::size_t>(index)];
    return Vector3{Lerp(at.xPos), Lerp(at.yPos), 0.0f};
}

// Needs the card size from CalculateCardSize, because most values here are multiples of the card's
// width or height. The hand region sizes are shares of the camera rectangle instead.
void RummyPlayfieldPositionerBase::LayoutForOrientation(const Rect& playfieldRect) {
    const float W = CardWidth(), H = CardHeight();
    const RummyPlayfieldParameters& p = parameters_;
    layoutValues.bottomHandYOffset = H * Lerp(p.bottomHandYOffset);
    layoutValues.topHandYOffset = H * Lerp(p.topHandYOffset);
    layoutValues.sideHandXOffset = H * Lerp(p.sideHandXOffset);
    layoutValues.bottomHandRegionWidth = cameraRect.width * Lerp(p.bottomHandRegionWidth);
    layoutValues.topHandRegionWidth = cameraRect.width * Lerp(p.topHandRegionWidth);
    layoutValues.sideHandRegionHeight = cameraRect.height * Lerp(p.sideHandRegionHeight);
    // The round-end scoring's hands.
    const RummyScoringLayoutPlayfieldParameters& s = p.scoringParameters;
    // Reads a value at the playfield's aspect ratio, whereas Lerp reads at the camera's. The two
    // can differ because the playfield rectangle is cut to be symmetric.
    const auto at = [&](const KVTAspectRatioLerpedValue& value) {
        return value.GetValue(playfieldRect.width, playfieldRect.height);
    };
    layoutValues.scoringHandRegionWidth = playfieldRect.width * at(s.handRegionWidth);
    layoutValues.topScoringHandYOffset = H * Lerp(s.topHandYOffset);
    layoutValues.bottomScoringHandYOffset = H * Lerp(s.botHandYOffset);
    layoutValues.leftScoringHandYOffset = H * Lerp(s.leftHandYOffset);
    layoutValues.rightScoringHandYOffset = H * Lerp(s.rightHandYOffset);
    layoutValues.topScoringHandXOffset = W * Lerp(s.topHandXOffset);
    layoutValues.bottomScoringHandXOffset = W * Lerp(s.botHandXOffset);
    layoutValues.leftScoringHandXOffset = W * Lerp(s.leftHandXOffset);
    layoutValues.rightScoringHandXOffset = W * Lerp(s.rightHandXOffset);
    // Has to follow the hand regions: the landscape version reads sideHandRegionHeight to centre
    // the side hands.
    GetStackCenterLayoutValues(playfieldRect);
    PlaceBoostWidget(playfieldRect);
}

// Finds a point measured in card heights from the playfield's top left corner and expresses it as
// a fraction of the camera rectangle, which is the form an anchor takes.
void RummyPlayfieldPositionerBase::PlaceBoostWidget(const Rect& r) const {
    Engine::UI::RectTransform* widget = rummyPlayfield->playfieldBoostWidget.Get();
    if (widget == nullptr) return;
    const float H = CardHeight();
    // Maps a coordinate to its fraction of a range, held within 0 to 1. In a camera range of -500
    // to 500, a point at -400 gives 0.1. An empty range gives 0 instead of a division by zero.
    const auto share = [](float value, float from, float to) {
        return to > from ? std::clamp((value - from) / (to - from), 0.0f, 1.0f) : 0.0f;
    };
    const Engine::Vector2 anchor{share(r.XMin() + H * Lerp(parameters_.playfieldBoostWidgetAnchorX),
                                       cameraRect.XMin(), cameraRect.XMax()),
                                 share(r.YMax() - H * Lerp(parameters_.playfieldBoostWidgetAnchorY),
                                       cameraRect.YMin(), cameraRect.YMax())};
    widget->SetAnchors(anchor, anchor);
    const float b = Lerp(parameters_.playfieldBoostWidgetScale);
    widget->GetObject().GetTransform().SetLocalScale({b, b, 0.0f});
}

namespace {

// Fills the values both orientations derive in the same way. The stack edges come first because
// the meld table's top and left are measured from them. The meld insets are multiples of the card
// width, the vertical ones included, and use the plain width before any meld scale.
void CommonStackCenterValues(RummyPlayfieldLayoutValues& v, const RummyPlayfieldParameters& p,
                             const RummyPlayfieldPositionerBase& pos, const Rect& r, float W,
                             float H) {
    v.stackLeftX = r.XMin() + 0.75f * W;
    v.stackTopY = r.YMax() - 0.75f * H;
    v.stackBottomY = r.YMin();
    v.stackRightX = r.XMax();
    // y grows upwards, so subtracting moves the meld table's top down from stackTopY.
    v.meldTableTopOffsetY = v.stackTopY - W * pos.Lerp(p.tableMeldInsetMultiplierOffsetY);
    v.meldTableLeftOffsetX = v.stackLeftX + W * pos.Lerp(p.tableMeldInsetMultiplierOffsetX);
    v.meldTableWidth = r.width - W * pos.Lerp(p.tableMeldInsetMultiplierWidth);
    v.meldTableHeight = r.height - W * pos.Lerp(p.tableMeldInsetMultiplierHeight);
    v.meldTableCardsOffsetX = W * pos.Lerp(p.tableMeldCardsInsetMultiplierOffsetX);
    v.meldTableCardsOffsetY = W * pos.Lerp(p.tableMeldCardsInsetMultiplierOffsetY);
    v.meldTableDeckOffsetRightX = W * pos.Lerp(p.tableMeldDeckInsetMultiplierOffsetX);
    v.meldTableDeckOffsetBottomY = W * pos.Lerp(p.tableMeldDeckInsetMultiplierOffsetY);
    v.meldTableDeckWidth = W * pos.Lerp(p.tableMeldDeckWidthMultiplier);
    v.meldTableDeckHeight = W * pos.Lerp(p.tableMeldDeckHeightMultiplier);
    // Undoes the shrinking of the previous layout. Without this FitMeldGrid would start from the
    // already reduced scale, and the melds could not grow back when there is room again.
    v.tableCardScale = p.tableCardScale;
}

}  // namespace

// Here the side hands are placed relative to y = 0. The piles' vertical offsets include half a
// card width on top of the parameter: a card width of 100 and a share of 0.2 give 20 + 50 = 70.
void RummyPlayfieldPortraitPositioner::GetStackCenterLayoutValues(const Rect& r) {
    const float W = CardWidth();
    const RummyPlayfieldParameters& p = parameters_;
    RummyPlayfieldLayoutValues& v = layoutValues;
    v.sideHandPosY = W * Lerp(p.sideHandYOffset);
    v.drawOffsetY = W * Lerp(p.stackDrawOffsetY) + 0.5f * W;
    v.discardOffsetY = W * Lerp(p.stackDiscardOffsetY) + 0.5f * W;
    v.drawOffsetX = W * Lerp(p.stackDiscardOffsetX);
    v.discardOffsetX = W * Lerp(p.stackDrawOffsetX);
    CommonStackCenterValues(v, p, *this, r, W, CardHeight());
}

void RummyPlayfieldLandscapePositioner::GetStackCenterLayoutValues(const Rect& r) {
    const float W = CardWidth();
    const RummyPlayfieldParameters& p = parameters_;
    RummyPlayfieldLayoutValues& v = layoutValues;
    // Hangs the side hands from the camera's top edge: subtracting the top offsets and half the
    // region height gives the region's centre. With the top at 500, offsets of 100 in total and a
    // region 400 high, the centre is at 200, before sideHandYOffset shifts it.
    v.sideHandPosY =
        W * Lerp(p.sideHandYOffset) +
        (cameraRect.YMax() - (W * Lerp(p.sideHandTopOffset) + GetPlayfieldTopOffset()) -
         v.sideHandRegionHeight / 2.0f);
    // Landscape swaps the piles' vertical offsets.
    v.drawOffsetY = W * Lerp(p.stackDiscardOffsetY) + 0.5f * W;
    v.discardOffsetY = W * Lerp(p.stackDrawOffsetY) + 0.5f * W;
    v.drawOffsetX = W * Lerp(p.stackDiscardOffsetX);
    v.discardOffsetX = W * Lerp(p.stackDrawOffsetX);
    CommonStackCenterValues(v, p, *this, r, W, CardHeight());
}

// Finds the scale that brings the card mesh to the wanted width. The first card of the deck stands
// for all of them, so the cards are expected to share one mesh size.
void RummyPlayfieldPositionerBase::CalculateCardSize() {
    // The card mesh is centred: its size is twice its first vertex. Without
    // a mesh the reference card stands in.
    Engine::Vector2 mesh{REFERENCE_CARD_WIDTH, REFERENCE_CARD_HEIGHT};
    KVT::Common::KVTDeck* deck = rummyPlayfield->deck();
    if (deck && !deck->myCards().empty()) {
        const std::vector<Vector3>* verts = deck->myCards().front()->cachedVerts();
        // A zero coordinate would give a card without width or height, and the width is a divisor
        // below, so such a mesh is ignored.
        if (verts && !verts->empty() && (*verts)[0].x != 0.0f && (*verts)[0].y != 0.0f)
            mesh = {2.0f * std::abs((*verts)[0].x), 2.0f * std::abs((*verts)[0].y)};
    }
    // A mesh 2 wide and a wanted width of 150 give a scale of 75. The rectangle below is built
    // from the aligned scale, not from the wanted width, so the layout works with the size the
    // cards really get.
    cardScale = GetPixelAlignedCoord(CalculateCardWidth(cameraRect) / mesh.x);
    cardRect = Rect(-mesh.x * cardScale / 2.0f, -mesh.y * cardScale / 2.0f, mesh.x * cardScale,
                    mesh.y * cardScale);
    if (deck) {
        for (KVT::Common::KVTCard* c : deck->myCards()) c->UpdateNormalScale(cardScale);
    }
}

void RummyPlayfieldPositionerBase::LayoutCardStacks() {
    const Rect r = GetPlayfieldRect();
    // Comes before LayoutForOrientation, which would otherwise work with the card size of the
    // previous layout.
    CalculateCardSize();
    LayoutForOrientation(r);
    const float W = CardWidth(), H = CardHeight(), h = H / 2.0f;
    const RummyPlayfieldLayoutValues& v = layoutValues;

    // Hands by screen position.
    float g = 0.0f;
    for (int i = 0; i < RummyPlayfield::HAND_STACK_COUNT; ++i) {
        RummyHandCardStack* hand = rummyPlayfield->handStack(i);
        if (hand == nullptr) continue;
        // The seat depends on the player count as well as the index, so it is worked out again on
        // each layout.
        hand->playerPosition = RummyPlayfield::GetPlayerPositionFromIndexAndPlayerCount(
            i, rummyPlayfield->PlayerCount());
        Vector3 at;
        switch (hand->playerPosition) {
            case Controller::PlayerPosition::Bottom:
                at = {r.XMin() + r.width / 2, r.YMin() + h + v.bottomHandYOffset, 0};
                hand->maxRegionSize = v.bottomHandRegionWidth;
                break;
            case Controller::PlayerPosition::Left:
                // Side hands spread along y: their size limit is a height, and they are inset from
                // the edge by half a card height, not half a width.
                at = {r.XMin() + h + v.sideHandXOffset, v.sideHandPosY, 0};
                hand->maxRegionSize = v.sideHandRegionHeight;
                break;
            case Controller::PlayerPosition::Top:
                at = {r.XMin() + r.width / 2, r.YMax() - h - v.topHandYOffset, 0};
                hand->maxRegionSize = v.topHandRegionWidth;
                break;
            case Controller::PlayerPosition::Right:
                at = {r.XMax() - h - v.sideHandXOffset, v.sideHandPosY, 0};
                hand->maxRegionSize = v.sideHandRegionHeight;
                break;
        }
        at = GetPixelAlignedVector(at);
        // Set after pixel alignment, so the depth is exactly the constant. Hand 0 lies nearer the
        // camera than the other hands.
        at.z = i == 0 ? PLAYER_HAND_CARDS_Z_START : HAND_CARDS_Z_START;
        hand->GetTransform().SetLocalPosition(at);
        // The background's depth adds to the stack's: 50 + 949 = 999, just in front of the table
        // background at 1000. For hand 0 the sum is 969.
        hand->background().GetTransform().SetLocalPosition({0.0f, 0.0f, HAND_BACKGROUND_Z});
        // Keeps the top edge of the bottom hand, plus a gap measured in half card heights, as the
        // base line for the piles. A hand at -400 with a half height of 70 and a share of 0.5
        // gives -400 + 70 + 35 = -295. Without a bottom hand the line stays at 0.
        if (hand->playerPosition == Controller::PlayerPosition::Bottom)
            g = at.y + h + h * Lerp(parameters_.tableBottomOffsetY);
    }
    if (RummyStack* draw = rummyPlayfield->drawStack()) {
        // Adding the half height makes the base line plus the offset the lower edge of a
        // plain-sized card, not its centre.
        draw->GetTransform().SetLocalPosition(GetPixelAlignedVector(
            {v.stackRightX - W - v.drawOffsetX, h + g + v.drawOffsetY, DECK_CARDS_Z_START}));
        draw->background().GetTransform().SetLocalPosition({0.0f, 0.0f, PILE_BACKGROUND_Z});
    }
    if (RummyStack* discard = rummyPlayfield->discardStack()) {
        discard->GetTransform().SetLocalPosition(
            GetPixelAlignedVector({v.stackRightX - W - v.discardOffsetX, h + g + v.discardOffsetY,
                                   DISCARD_CARDS_Z_START}));
        discard->background().GetTransform().SetLocalPosition({0.0f, 0.0f, PILE_BACKGROUND_Z});
    }
    if (RummyStack* trash = rummyPlayfield->trashStack()) {
        // With the playfield's top at 500 the trash sits at 1000, well above the edge.
        trash->GetTransform().SetLocalPosition({0.0f, 2.0f * r.YMax(), 0.0f});
        trash->background().GetTransform().SetLocalPosition({0.0f, 0.0f, TRASH_BACKGROUND_Z});
    }
    if (rummyPlayfield->hasMeldStacks()) FitMeldGrid();
    // These calls follow the meld fitting because it may lower tableCardScale. From here on
    // GetCardScale gives the final scale for this layout.
    rummyPlayfield->UpdateCardStartingSizes();
    rummyPlayfield->PlaceDecksBackground();
    rummyPlayfield->RepositionHUD(*this);
}

// One full card, plus the visible strip of each further card, plus room for lay-off hints. At w =
// 100 with 3 cards, a strip of 0.3 and a hint of 0.2, the width is 100 + 60 = 160, or 180 when
// first in its row. The room in front is added once even if both forceBefore and firstInRow are
// set.
float RummyPlayfieldPositionerBase::MeldWidth(const RummyMeldCardStack& meld, float w,
                                              bool forceBefore, bool firstInRow) const {
    bool before = false, after = false;
    const int count = meld.GetDesiredCardCountForSpacing(before, after);
    before = before || forceBefore;
    const float hint = w * Lerp(parameters_.tableCardPercentageLayoffHintOffset);
    // An empty meld still takes the width of one card, as the number of further cards is held at
    // 0.
    float t = w + GetSpacePerCard(meld, w) * static_cast<float>(std::max(count - 1, 0));
    if (before) t += hint;
    if (after) t += hint;
    if (!before && firstInRow) t += hint;
    return t;
}

// Walks the melds in stack order and breaks to a new row when the next one does not fit. It
// changes no stack, so FitMeldGrid can call it repeatedly with different scales.
RummyPlayfieldPositionerBase::MeldRows
RummyPlayfieldPositionerBase::CalculateRowsByMeldWithCurrentScale(float meldScale) const {
    const RummyPlayfieldLayoutValues& v = layoutValues;
    MeldRows rows;
    const float w = CardWidth() * meldScale;
    rows.rowHeight = CardHeight() * meldScale + w * Lerp(parameters_.tableMeldBufferBetweenRows);
    const float buffer = w * Lerp(parameters_.tableMeldBufferBetweenMelds);
    const float full = v.meldTableWidth - 2.0f * v.meldTableCardsOffsetX;
    // The width left beside the piles in the table's lower right corner.
    const float shortRow = v.meldTableWidth - v.meldTableDeckOffsetRightX - v.meldTableCardsOffsetX;
    const float clear = v.meldTableHeight - v.meldTableDeckOffsetBottomY - v.meldTableCardsOffsetY;
    // Rows above the pile inset may use the full width.
    auto allowed = [&](int rowCount) {
        // rowCount includes the row being tested, so this checks that row's bottom edge. With a
        // row height of 200 and a clear height of 500, rows 1 and 2 get the full width, while row
        // 3 reaches 600 and gets the short one.
        return rows.rowHeight * static_cast<float>(rowCount) < clear ? full : shortRow;
    };
    // A fractional limit is rounded up, so 2.3 allows 3 rows, and there is at least one.
    const int maxRows =
        std::max(1, static_cast<int>(std::ceil(Lerp(parameters_.tableMeldMaxRows))));
    float sum = 0.0f;
    int stoppedAt = -1;
    bool firstInRow = true;
    for (int i = 0; i < RummyPlayfield::MELD_STACK_COUNT; ++i) {
        const RummyMeldCardStack* meld = rummyPlayfield->meldStack(i);
        if (meld == nullptr || meld->IsEmpty()) {
            // The first empty stack ends the walk, so melds are expected to fill the stacks
            // without gaps. Its index is kept because the next new meld may have to start a row
            // there.
            stoppedAt = i;
            break;
        }
        float t = MeldWidth(*meld, w, false, firstInRow);
        const int n = static_cast<int>(rows.rowStarts.size());
        if (firstInRow) {
            // The very first meld has no earlier row to leave, so a smaller scale is the one
            // remedy if it is too wide.
            if (sum + t > allowed(n)) rows.obstructed = true;
        } else if (sum + t > allowed(n)) {
            // As the first of a new row the meld also needs hint room in front, so it is measured
            // again and tested against the new row's width.
            t = MeldWidth(*meld, w, true, true);
            if (t > allowed(n + 1)) rows.obstructed = true;
            rows.rowStarts.push_back(i);
            sum = 0.0f;
        }
        sum += buffer + t;
        firstInRow = false;
    }
    // Counted before the row for a future meld is added below, so that row does not make
    // FitMeldGrid shrink the cards. rowStarts can therefore hold one entry more than rowCount.
    rows.rowCount = static_cast<int>(rows.rowStarts.size());
    // A last row more than half full sends the next new meld to a new row.
    if (sum > 0.0f && rows.rowCount < maxRows && stoppedAt >= 0 &&
        sum > allowed(rows.rowCount) / 2.0f)
        rows.rowStarts.push_back(stoppedAt);
    return rows;
}

void RummyPlayfieldPositionerBase::FitMeldGrid() {
    const RummyPlayfieldLayoutValues& v = layoutValues;
    float s = layoutValues.tableCardScale;
    const int maxRows =
        std::max(1, static_cast<int>(std::ceil(Lerp(parameters_.tableMeldMaxRows))));
    const float room = v.meldTableHeight - 2.0f * v.meldTableCardsOffsetY;
    MeldRows rows = CalculateRowsByMeldWithCurrentScale(s);
    while (s - MELD_SCALE_STEP >= MELD_SCALE_FLOOR) {
        const bool fits = !rows.obstructed && rows.rowCount <= maxRows &&
                          v.meldTableCardsOffsetY + rows.rowHeight * rows.rowCount <= room;
        if (fits) break;
        s -= MELD_SCALE_STEP;
        rows = CalculateRowsByMeldWithCurrentScale(s);
    }
    // Stored before placing because PlaceMelds reads the scale from here, and it must be the one
    // the rows were measured at.
    layoutValues.tableCardScale = s;
    PlaceMelds(rows);
}

// Places empty stacks too, unlike the measuring walk, so a new meld has a position ready. Stacks
// after the last row start simply continue along that row.
void RummyPlayfieldPositionerBase::PlaceMelds(const MeldRows& rows) {
    const RummyPlayfieldLayoutValues& v = layoutValues;
    const float s = v.tableCardScale;
    const float w = s * CardWidth();
    const float halfHeight = s * CardHeight() / 2.0f;
    const float hint = w * Lerp(parameters_.tableCardPercentageLayoffHintOffset);
    const float buffer = w * Lerp(parameters_.tableMeldBufferBetweenMelds);
    const int lastRow = static_cast<int>(rows.rowStarts.size()) - 1;
    int j = 0, column = 0;
    float sum = 0.0f;
    for (int k = 0; k < RummyPlayfield::MELD_STACK_COUNT; ++k) {
        RummyMeldCardStack* meld = rummyPlayfield->meldStack(k);
        if (meld == nullptr) continue;
        // The last row has no next start, so the first test also keeps the lookup within
        // rowStarts.
        if (j < lastRow && k >= rows.rowStarts[static_cast<std::size_t>(j + 1)]) {
            ++j;
            column = 0;
            sum = 0.0f;
        }
        bool before = false, after = false;
        const int count = meld->GetDesiredCardCountForSpacing(before, after);
        // The leftmost meld gets hint room in front whether it asks for it or not, matching what
        // MeldWidth adds for the first in a row.
        if (column == 0) before = true;
        meld->spacingIsInLeftmostColumn = column == 0;
        // The centre of the meld's first card, hence the half width. With the table's left at
        // -400, an inset of 20, w = 100 and a hint of 20, the first column is at -310.
        const float x =
            sum + v.meldTableLeftOffsetX + v.meldTableCardsOffsetX + w / 2 + (before ? hint : 0.0f);
        // Rows go downwards from the top. With a top of 300, an inset of 20, rows of 160 and a
        // half height of 75, row 1 is centred at 45.
        const float y = v.meldTableTopOffsetY - v.meldTableCardsOffsetY -
                        rows.rowHeight * static_cast<float>(j) - halfHeight;
        meld->GetTransform().SetLocalPosition(GetPixelAlignedVector({x, y, MELD_CARDS_Z_START}));
        meld->background().GetTransform().SetLocalPosition({0.0f, 0.0f, MELD_BACKGROUND_Z});
        // The same sum as in MeldWidth. The two must change together, or melds would be placed at
        // other widths than those the row breaks were based on.
        float width = w + GetSpacePerCard(*meld, w) * static_cast<float>(std::max(count - 1, 0));
        if (before) width += hint;
        if (after) width += hint;
        sum += buffer + width;
        ++column;
    }
}

}  // namespace Rummy::Table
