#pragma once
// The table's layout data for one device kind and orientation: sizes and
// offsets that depend on the screen's aspect ratio (each a few (ratio, value)
// pairs), and a few plain numbers. Authored as JSON under assets/table/; the
// code reads these values and never writes them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/data/KVTAspectRatioLerpedValue.h"

namespace Rummy::Table {

using KVT::Playfield::KVTAspectRatioLerpedValue;

// Every aspect-ratio value of the asset, in declared order.
// clang-format off
#define RUMMY_PLAYFIELD_LERPED_FIELDS(X) \
    X(cardWidth) \
    X(sideHandXOffset) \
    X(sideHandYOffset) \
    X(sideHandRegionHeight) \
    X(topHandRegionWidth) \
    X(topHandYOffset) \
    X(bottomHandRegionWidth) \
    X(bottomHandYOffset) \
    X(humanHandManualSortModeScaleMultiplier) \
    X(humanHandMinMeldCardSpread) \
    X(humanHandMaxMeldCardSpread) \
    X(humanHandMinDeadwoodCardSpread) \
    X(humanHandMaxDeadwoodCardSpread) \
    X(humanHandOverfullMinMeldCardSpread) \
    X(humanHandOverfullMaxMeldCardSpread) \
    X(humanHandOverfullMinDeadwoodCardSpread) \
    X(humanHandOverfullMaxDeadwoodCardSpread) \
    X(bottomHandCurveControlHeight) \
    X(meldsCardPositionRatioY) \
    X(stackSpacingX) \
    X(stackSpacingY) \
    X(stackCenterOffsetY) \
    X(stackDiscardOffsetY) \
    X(stackDrawOffsetY) \
    X(stackDiscardOffsetX) \
    X(stackDrawOffsetX) \
    X(tableCardPercentageVisibleInMelds) \
    X(tableCardPercentageVisibleInCompletedSet) \
    X(tableCardPercentageVisibleInCompletedSequence) \
    X(tableCardPercentageLayoffHintOffset) \
    X(tableMeldBufferBetweenMelds) \
    X(tableMeldBufferBetweenRows) \
    X(tableMeldMaxRows) \
    X(tableMeldInsetMultiplierOffsetX) \
    X(tableMeldInsetMultiplierOffsetY) \
    X(tableMeldInsetMultiplierWidth) \
    X(tableMeldInsetMultiplierHeight) \
    X(tableMeldCardsInsetMultiplierOffsetX) \
    X(tableMeldCardsInsetMultiplierOffsetY) \
    X(tableMeldDeckInsetMultiplierOffsetX) \
    X(tableMeldDeckInsetMultiplierOffsetY) \
    X(tableMeldDeckWidthMultiplier) \
    X(tableMeldDeckHeightMultiplier) \
    X(tableBottomOffsetY) \
    X(sortPanelPositionRatioX) \
    X(sortPanelOffsetY) \
    X(undoPanelPositionRatioX) \
    X(undoPanelOffsetY) \
    X(goOutButtonOffsetY) \
    X(goOutButtonOffsetX) \
    X(topAvatarOffsetX) \
    X(topAvatarOffsetY) \
    X(bottomAvatarOffsetY) \
    X(sideAvatarOffsetY) \
    X(sideAvatarOffsetX) \
    X(avatarWidth) \
    X(avatarHeight) \
    X(bottomEmoteFixedOffsetX) \
    X(bottomEmoteFixedOffsetY) \
    X(leftEmoteFixedOffsetX) \
    X(leftEmoteFixedOffsetY) \
    X(rightEmoteFixedOffsetX) \
    X(rightEmoteFixedOffsetY) \
    X(topEmoteFixedOffsetX) \
    X(topEmoteFixedOffsetY) \
    X(replyBubbleOffsetX) \
    X(replyBubbleOffsetY) \
    X(topEmoteScalingOffsetX) \
    X(topEmoteScalingOffsetY) \
    X(leftEmoteScalingOffsetX) \
    X(leftEmoteScalingOffsetY) \
    X(rightEmoteScalingOffsetX) \
    X(rightEmoteScalingOffsetY) \
    X(bottomEmoteScalingOffsetX) \
    X(bottomEmoteScalingOffsetY) \
    X(winnerScoringBubbleFixedOffsetX) \
    X(winnerScoringBubbleFixedOffsetY) \
    X(loserScoringBubbleFixedOffsetX) \
    X(loserScoringBubbleFixedOffsetY) \
    X(borderSideOffset) \
    X(borderTopOffset) \
    X(borderBottomOffset) \
    X(borderMinimumScale) \
    X(decalScaleFillPercent) \
    X(decalOffsetY) \
    X(hintBannerWidthRatio) \
    X(hintBannerOffsetY) \
    X(hintBannerOffsetX) \
    X(cardActionOffsetXMultiplier) \
    X(cardActionOffsetYMultiplier) \
    X(cardActionMeldOffsetXMultiplier) \
    X(cardActionMeldOffsetYMultiplier) \
    X(cardActionSizePercentageOfCardWidth) \
    X(cardActionSizePercentageOfCardHeight) \
    X(cardActionAutoButtonsSizePercentageOfCardWith) \
    X(playfieldBoostWidgetAnchorX) \
    X(playfieldBoostWidgetAnchorY) \
    X(playfieldBoostWidgetScale) \
    X(jokerSwapInHandScale) \
    X(jokerSwapInHandXOffset) \
    X(jokerSwapInHandYOffset) \
    X(lastCardScale) \
    X(drawDiscardStackScaler) \
    X(drawStackRecycleImageScale) \
    X(goOutParticleScaler) \
    X(onlinePlayerTurnTimerOffsetX) \
    X(onlinePlayerTurnTimerOffsetY) \
    X(onlineOpponentTurnTimerOffsetX) \
    X(onlineOpponentTurnTimerOffsetY) \
    X(sideHandTopOffset)
// clang-format on

// The plain numbers, with their defaults.
#define RUMMY_PLAYFIELD_PLAIN_FIELDS(X) \
    X(meldsCardScale, 0.8f)             \
    X(cardRaisedRatioY, 0.15f)          \
    X(tableCardScale, 0.8f) X(deckCardScale, 0.8f) X(drawPanelScale, 0.5f)

// The round-end scoring's layout: where the seats' hands go (read into the
// table's layout values), and values the scoring reads itself.
#define RUMMY_SCORING_LERPED_FIELDS(X) \
    X(handRegionWidth)                 \
    X(topHandYOffset)                  \
    X(botHandYOffset)                  \
    X(leftHandYOffset)                 \
    X(rightHandYOffset)                \
    X(topHandXOffset)                  \
    X(botHandXOffset)                  \
    X(leftHandXOffset)                 \
    X(rightHandXOffset) X(cardPointOffsetX) X(cardPointOffsetY) X(cardPointScale) X(maxHandSpread)

struct RummyScoringLayoutPlayfieldParameters {
#define RUMMY_DECLARE_SCORING(name) KVTAspectRatioLerpedValue name;
    RUMMY_SCORING_LERPED_FIELDS(RUMMY_DECLARE_SCORING)
#undef RUMMY_DECLARE_SCORING
    float handCardScale = 0.8f;
    const KVTAspectRatioLerpedValue& maxHandSpace() const {
        return maxHandSpread;
    }
};

// Where the emote menu's text box at one index stands, read by aspect ratio.
struct RummyEmoteTextBoxPosition {
    KVTAspectRatioLerpedValue xPos;
    KVTAspectRatioLerpedValue yPos;
};

struct RummyPlayfieldParameters {
#define RUMMY_DECLARE_LERPED(name) KVTAspectRatioLerpedValue name;
#define RUMMY_DECLARE_PLAIN(name, value) float name = value;
    RUMMY_PLAYFIELD_LERPED_FIELDS(RUMMY_DECLARE_LERPED)
    RUMMY_PLAYFIELD_PLAIN_FIELDS(RUMMY_DECLARE_PLAIN)
#undef RUMMY_DECLARE_LERPED
#undef RUMMY_DECLARE_PLAIN
    bool bottomHandCanExtendOffscreen = false;
    // "emoteTextBoxPositions": a list of {"xPos": ..., "yPos": ...}, each a
    // lerped value.
    std::vector<RummyEmoteTextBoxPosition> emoteTextBoxPositions;
    // "scoringParameters": an object of the same form.
    RummyScoringLayoutPlayfieldParameters scoringParameters;
    // Only the landscape asset reads sideHandTopOffset.
    bool isLandscape = false;
    // "lastCardVFX": the resource path of the effect template shown on the
    // person's last card in hand (scaled by lastCardScale); empty: none.
    std::string lastCardVFX;
    // "drawDiscardStackVFX": the highlight around the stock and the discard
    // pile while the person is to draw, made in pile card widths about the
    // piles' middle (scaled by drawDiscardStackScaler); empty: none.
    std::string drawDiscardStackVFX;
    // "jokerSwapInHandVFX": the flash on a card that a joker swap brought
    // into the person's hand; empty: none. Its size on the table is the
    // camera width x jokerSwapInHandScale (the layouts give the card width
    // over the camera width, so one unit of the flash is one card width);
    // its offsets are in card widths.
    std::string jokerSwapInHandVFX;

    // A JSON object: lerped fields as a number or a list of [ratio, value]
    // pairs, plain fields as numbers. Fields not given keep their defaults;
    // an unknown key, a wrong type or a ratio that is not positive fails the
    // load with `error` naming the key.
    static std::optional<RummyPlayfieldParameters> FromJson(std::string_view text,
                                                            std::string* error = nullptr);
    static std::optional<RummyPlayfieldParameters> LoadFile(const std::string& path,
                                                            std::string* error = nullptr);
};

}  // namespace Rummy::Table
