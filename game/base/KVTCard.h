#pragma once
// One playing card on the table: a scene component with a rank, a suit, the
// side it shows, a resting scale and rotation, the double-sided card quad and
// its shadow, and the animations every card game needs (flip, invalid-move
// shake, left-to-right colour wipe). It answers what the table asks of a card
// (visible, moving, resting place, hit area) and offers the card vocabulary of
// the system as static operations. The deck creates and owns every card; a
// card lies in at most one stack, which sets and clears myStack.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/data/KVTICard.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

class KVTCardStack;

class KVTCard : public Engine::Component, public virtual KVTIUpdatable, public Card::KVTICard {
public:
    using Side = Card::KVTCardSide;
    using Suit = Card::KVTCardSuit;
    using Rank = Card::KVTCardRank;
    using SuitColor = Card::KVTCardSuitColor;
    using TweenEasing = UI::KVTTweenerBase::TweenEasing;

    static constexpr const char* TAG = "Card";
    static constexpr int NUMBER_OF_TIMES_TO_SHAKE = 2;
    static constexpr float SHAKE_DURATION = 0.175f;
    static constexpr float SHAKE_DISTANCE_PHONE = 0.075f;
    static constexpr float SHAKE_DISTANCE_TABLET = 0.065f;
    // The highest local depth a shaken card is brought forward to (just below it).
    static constexpr float SHAKE_CARD_Z = 5.0f;
    static constexpr float FLIP_DURATION = 0.23f;
    static constexpr float SELECTED_COLOR_VALUE = 0.41f;
    static constexpr int DEFAULT_CARD_ORDER_IN_LAYER = 0;
    static constexpr const auto& allRanks = Card::allRanks;
    static constexpr const auto& blackSuits = Card::blackSuits;
    static constexpr const auto& redSuits = Card::redSuits;

    KVTCard();
    ~KVTCard() override;

    // KVTICard
    Rank GetRank() const override { return rank; }
    Suit GetSuit() const override { return suit; }

    // "[KVTCard: rank=Ace, suit=Spades]"
    virtual std::string ToString() const;
    void DoUpdate(KVTTimeVals timeVals) override;
    void DoFirstUpdate() override {}
    // (suit - other suit) x 14 + (rank - other rank).
    virtual std::int32_t CompareTo(const KVTCard& other) const;
    virtual bool IsTouchable() const { return GetVisibility(); }

    bool Equals(Rank argRank, Suit argSuit) const { return rank == argRank && suit == argSuit; }
    SuitColor GetSuitColor() const { return Card::GetSuitColor(suit); }

    void UpdateNormalScale(float scale);
    void ResetScaleToNormal();
    Engine::Vector3 GetNormalScale() const { return {normalScale, normalScale, 1.0f}; }
    float GetNormalScaleValue() const { return normalScale; }
    void SetNormalRotationZ(float degrees) { normalRotationZ = Card::NormalizeRotationZ(degrees); }
    float GetNormalRotationZ() const { return normalRotationZ; }
    void ResetRotation();
    Engine::Quaternion GetNormalRotation() const { return GetRotationForSide(sideShown); }
    Engine::Quaternion GetRotationForSide(Side side) const;
    void SetRotation(const Engine::Quaternion& rotation);

    // Turns the card to a side, animated or at once; returns the second-half
    // tween of an animated flip (or of the flip already running), else none.
    std::shared_ptr<UI::KVTTweenerBase> FlipToSide(Side side, bool animate, float delay = 0.0f,
                                                   float duration = FLIP_DURATION,
                                                   float midYScale = 1.0f,
                                                   TweenEasing firstHalf = TweenEasing::Linear,
                                                   TweenEasing secondHalf = TweenEasing::Linear,
                                                   bool force = false);
    void FlipToSideRotationOnly(Side side);
    void SetSideShownDataOnly(Side side) { sideShown = side; }
    Side GetSideShown() const { return sideShown; }
    bool IsAnimatingFlip() const { return animatingFlip; }

    void DoInvalidMoveShake(bool bringToFront);
    void StartHorizColorWipeAnimation(Engine::Color startColor, Engine::Color endColor,
                                      float duration, float delay);
    void StopHorizColorWipeAnimation(bool applyEndColor);
    bool IsColorWipeActive() const { return horizColorWipeActive; }

    void SetVertexColor(Engine::Color colour) { SetVertexColorPerSide(colour, colour); }
    void SetVertexColorPerSide(Engine::Color left, Engine::Color right);
    Engine::Color GetLeftVertexColor();
    Engine::Color GetRightVertexColor();
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }
    void UpdateVertexColors();
    void SetShadowVertColor(Engine::Color colour);

    bool GetVisibility() const;
    void SetVisibility(bool visible, bool alsoShadow = true);
    void SetShadowVisibility(bool visible);
    void OverrideOrderInLayer(int order);
    void CancelAllAnimations(bool tweenValueToEnd, bool callOnComplete);
    bool IsMoving() const;
    Engine::Vector3 GetLocalPositionAfterAnimationCompletes() const;
    // The card's resting area in world units: the quad's size at the resting
    // scale, centred on the card's world position.
    Engine::Rect GetHitRect();

    void SetCardGeometry(const KVTMeshComponents& components);
    void SetShadowGeometry(const KVTMeshComponents& components) { shadowComponents = components; }
    // A card that belongs to no stack or deck (a mini game's own board):
    // tag, rank and suit as the deck would give them.
    void InitOutsideDeck(Rank argRank, Suit argSuit) { Init(argRank, argSuit); }
    // The card mesh's vertex positions and the colour array, made on first
    // use; none without a mesh.
    const std::vector<Engine::Vector3>* cachedVerts();
    std::vector<Engine::Color>* cachedColors();

    std::string ToSimpleString() const { return Card::ToSimpleString(rank, suit); }
    std::string FormatToTMPLabel(bool colorize) const {
        return Card::FormatCardToTMPLabel(suit, rank, colorize);
    }

    // The card vocabulary.
    static void CopyCard(KVTCard& source, KVTCard& target, bool makeMaterialCopies);
    static SuitColor GetStandardColorForSuit(Suit s) { return Card::GetStandardColorForSuit(s); }
    static std::string GetCardSuitName(Suit s) { return Card::GetCardSuitName(s); }
    static std::string GetCardRankName(Rank r) { return Card::GetCardRankName(r); }
    static std::string GetCardRankCardText(Rank r) { return Card::GetCardRankCardText(r); }
    static std::string GetCardSuitSymbol(Suit s) { return Card::GetCardSuitSymbol(s); }
    static std::string GetCardSuitTMPSpriteName(Suit s) {
        return Card::GetCardSuitTMPSpriteName(s);
    }
    static std::string GetCardSuitColorTMPColor(SuitColor c) {
        return Card::GetCardSuitColorTMPColor(c);
    }
    static std::string FormatCardToTMPLabel(Suit s, Rank r, bool colorize) {
        return Card::FormatCardToTMPLabel(s, r, colorize);
    }
    static std::string FormatSuitToTMPLabel(Suit s) { return Card::FormatSuitToTMPLabel(s); }
    static std::string FormatSuitToOutlinedTMPLabel(Suit s) {
        return Card::FormatSuitToOutlinedTMPLabel(s);
    }
    static std::string FormatSuitToGoldTMPLabel(Suit s) {
        return Card::FormatSuitToGoldTMPLabel(s);
    }

    // The stack that holds the card, its suit and its rank: read by all,
    // written only by their owners (the stack sets and clears myStack, the
    // deck gives the rank and suit).
    const Engine::Handle<KVTCardStack>& myStack = myStack_;
    const Suit& suit = suit_;
    const Rank& rank = rank_;
    KVTMeshComponents cardComponents;
    KVTMeshComponents shadowComponents;
    // Raised by SetVisibility with the new visibility, and by CancelAllAnimations.
    KVTEvent<bool> onVisibilityChanged;
    KVTEvent<> onAnimationsCancelled;

protected:
    void OnDestroyed() override;

private:
    friend class KVTCardStack;
    friend class KVTDeck;

    // Tag "Card", rank and suit, front shown (no visual change).
    void Init(Rank argRank, Suit argSuit);
    void SetRankAndSuit(Rank argRank, Suit argSuit) {
        rank_ = argRank;
        suit_ = argSuit;
    }
    void RaiseCardFlipped();
    void ApplyWipe();

    std::vector<Engine::Vector3> _cachedVerts;
    bool _haveCachedVerts = false;
    std::vector<Engine::Color> _cachedVertColor;
    Side sideShown = Side::Front;
    bool horizColorWipeActive = false;
    float horizColorWipeElapsed = 0.0f;
    float horizColorWipeDuration = 0.0f;
    Engine::Color horizColorWipeStartColor;
    Engine::Color horizColorWipeEndColor;
    float normalScale = 1.0f;
    float normalRotationZ = 0.0f;
    bool animatingFlip = false;
    std::array<std::shared_ptr<UI::KVTTweenerBase>, 2> flipTweeners;
    bool selected = false;
    bool didOverrideSortingLayer = false;
    Engine::Handle<KVTCardStack> myStack_;
    Suit suit_ = Suit::None;
    Rank rank_ = Rank::None;
};

}  // namespace KVT::Common
