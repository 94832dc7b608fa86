#pragma once
// The lengths of one table layout, in playfield units, as the positioner
// computes them from the layout data for the current screen.
namespace Rummy::Table {

struct RummyPlayfieldLayoutValues {
    // Hands.
    float bottomHandYOffset = 0, topHandYOffset = 0, sideHandXOffset = 0;
    float bottomHandRegionWidth = 0, topHandRegionWidth = 0, sideHandRegionHeight = 0;
    float sideHandPosY = 0;
    // Scoring hands.
    float topScoringHandXOffset = 0, leftScoringHandXOffset = 0, rightScoringHandXOffset = 0;
    float bottomScoringHandXOffset = 0, topScoringHandYOffset = 0, leftScoringHandYOffset = 0;
    float rightScoringHandYOffset = 0, bottomScoringHandYOffset = 0, scoringHandRegionWidth = 0;
    // The pile area.
    float stackLeftX = 0, stackTopY = 0, stackBottomY = 0, stackRightX = 0;
    float discardOffsetX = 0, drawOffsetX = 0, discardOffsetY = 0, drawOffsetY = 0;
    // The meld table.
    float meldTableTopOffsetY = 0, meldTableLeftOffsetX = 0, meldTableWidth = 0;
    float meldTableHeight = 0, meldTableCardsOffsetY = 0, meldTableCardsOffsetX = 0;
    float meldTableDeckOffsetBottomY = 0, meldTableDeckOffsetRightX = 0;
    float meldTableDeckHeight = 0, meldTableDeckWidth = 0;
    // The meld card scale the grid fit settled on.
    float tableCardScale = 0.8f;
};

}  // namespace Rummy::Table
