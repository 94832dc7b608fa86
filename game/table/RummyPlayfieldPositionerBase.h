#pragma once
// The layout of the Rummy table for one orientation: card size, the four
// hands, the piles, the off-screen trash and the grid of table melds, whose
// card scale shrinks in steps until the melds fit the meld table.
#include <optional>
#include <vector>

#include "game/base/KVTPlayfieldPositioner.h"
#include "game/table/RummyPlayfieldLayoutValues.h"
#include "game/table/RummyPlayfieldParameters.h"

namespace Rummy::Table {

class RummyMeldCardStack;
class RummyPlayfield;

class RummyPlayfieldPositionerBase : public KVT::Playfield::KVTPlayfieldPositioner {
public:
    static constexpr float RUMMY_CARD_WIDTH_HEIGHT_RATIO = 0.6711409f;
    // Sorting orders among the table's cards (resting cards have 0): the UI
    // drawn between card layers, a dragged meld, more UI, and a dragged or
    // flying card over all of it.
    static constexpr int BETWEEN_CARDS_UI_ORDER_1 = 4;
    static constexpr int DRAGGING_MELD_ORDER_IN_LAYER = 6;
    static constexpr int BETWEEN_CARDS_UI_ORDER_2 = 7;
    static constexpr int DRAGGING_CARD_ORDER_IN_LAYER = 8;
    // Depths on the table (smaller is nearer the camera).
    static constexpr float BACKGROUND_Z = 1000.0f;
    static constexpr float BACKGROUND_ELEMENT_Z = 999.0f;
    static constexpr float MOVING_CARDS_Z_START = 0.0f;
    static constexpr float PLAYER_HAND_CARDS_Z_START = 20.0f;
    static constexpr float HAND_CARDS_Z_START = 50.0f;
    static constexpr float ACTIVE_CARDS_Z_START = 60.0f;
    static constexpr float MELD_CARDS_Z_START = 200.0f;
    static constexpr float DISCARD_CARDS_Z_START = 250.0f;
    static constexpr float DECK_CARDS_Z_START = 300.0f;
    // The card-spot backgrounds' depths behind their stacks (local to the
    // stack): behind every card, in front of the table background.
    static constexpr float HAND_BACKGROUND_Z = 949.0f;
    static constexpr float PILE_BACKGROUND_Z = 698.0f;
    static constexpr float TRASH_BACKGROUND_Z = 1099.0f;
    static constexpr float MELD_BACKGROUND_Z = 798.0f;
    // The grid shrinks meld cards by this step, and stops at the first scale
    // under MELD_SCALE_FLOOR + step.
    static constexpr float MELD_SCALE_STEP = 0.05f;
    static constexpr float MELD_SCALE_FLOOR = 0.25f;

    // The result of walking the melds at one scale.
    struct MeldRows {
        std::vector<int> rowStarts{0};
        float rowHeight = 0.0f;
        bool obstructed = false;
        int rowCount = 1;
    };

    RummyPlayfieldPositionerBase(RummyPlayfield& table, const RummyPlayfieldParameters& parameters);

    Engine::Vector2 GetFloatingButtonOffset() const override;
    KVT::Extensions::PivotPreset GetFloatingButtonPivot() const override {
        return KVT::Extensions::PivotPreset::TopLeft;
    }
    void LayoutCardStacks() override;
    // The base rectangle made symmetric about x = 0.
    Engine::Rect GetPlayfieldRect() const override;
    float CalculateCardWidth(const Engine::Rect& cameraRectangle) const override;

    void LayoutForOrientation(const Engine::Rect& playfieldRect);
    virtual void GetStackCenterLayoutValues(const Engine::Rect& playfieldRect) = 0;

    // The card scale of a stack's cards: meld stacks (6 to 26) take the meld
    // grid's scale, the piles the deck scale, hands the plain card scale.
    float GetCardScale(int stackIndex) const;
    float GetSpacePerCard(const RummyMeldCardStack& meld, float meldCardWidth) const;
    MeldRows CalculateRowsByMeldWithCurrentScale(float meldScale) const;
    Engine::Rect GetBorderAreaRect() const;
    // The border sprite's smallest scale at a camera rectangle.
    float CalculateMinimumBorderSpriteScale(const Engine::Rect& cameraRectangle) const;
    // The border area's size on the UI canvas (width, height).
    Engine::Vector2 GetBorderAreaSizeInCanvasSpace() const;
    // The offset of the emote menu's text box at an index, read at the camera
    // rectangle; none when the layout gives no position for it.
    std::optional<Engine::Vector3> GetEmoteTextBoxOffset(int index) const;
    // An aspect-ratio value read at the camera rectangle.
    float Lerp(const KVTAspectRatioLerpedValue& value) const {
        return value.GetValue(cameraRect.width, cameraRect.height);
    }
    const RummyPlayfieldParameters& playfieldParameters() const { return parameters_; }
    // The asset as the portrait or the landscape asset; none when it is the
    // other kind.
    const RummyPlayfieldParameters* portraitParams() const {
        return parameters_.isLandscape ? nullptr : &parameters_;
    }
    const RummyPlayfieldParameters* landscapeParams() const {
        return parameters_.isLandscape ? &parameters_ : nullptr;
    }

    RummyPlayfieldLayoutValues layoutValues;

protected:
    float CardWidth() const { return cardRect.width; }
    float CardHeight() const { return cardRect.height; }
    // The card scale and rectangle from the deck's card mesh.
    void CalculateCardSize();
    void FitMeldGrid();
    // The boost widget's anchor and scale, when the table has one.
    void PlaceBoostWidget(const Engine::Rect& playfieldRect) const;
    void PlaceMelds(const MeldRows& rows);
    // A meld's width on the table at a meld card width, with its lay-off room.
    float MeldWidth(const RummyMeldCardStack& meld, float w, bool forceBefore,
                    bool firstInRow) const;

    RummyPlayfield* rummyPlayfield;
    RummyPlayfieldParameters parameters_;
};

class RummyPlayfieldPortraitPositioner : public RummyPlayfieldPositionerBase {
public:
    using RummyPlayfieldPositionerBase::RummyPlayfieldPositionerBase;
    void GetStackCenterLayoutValues(const Engine::Rect& playfieldRect) override;
};

class RummyPlayfieldLandscapePositioner : public RummyPlayfieldPositionerBase {
public:
    using RummyPlayfieldPositionerBase::RummyPlayfieldPositionerBase;
    void GetStackCenterLayoutValues(const Engine::Rect& playfieldRect) override;
};

}  // namespace Rummy::Table
