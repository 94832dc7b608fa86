#pragma once
// The memory game: 24 playing cards face down in a five-by-five grid whose
// centre stays empty; the player turns up two at a time, identical cards
// (same rank and suit) stay up, others turn back after a delay, and the game
// is won when all twelve pairs are up. It shows its own screen over the
// hidden card table, deals with an animation, finds touched cards by a ray
// against its layer's colliders, and keeps the game in progress in the save
// data. Abstract: a subclass gives the point icon and the board's share of
// the screen.
//
// Index: [SECTION] constants and fields; owner operations; base overrides;
// the steps (cards, images, board, scale, layout, deal, touch, flips, win,
// slide, background) in the .cpp in the same order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/Sprite.h"
#include "meta/minigames/KVTMiniGameBase.h"
#include "meta/minigames/KVTMiniGameMemoryBoard.h"
#include "meta/minigames/KVTMiniGameMemoryData.h"
#include "meta/minigames/KVTMiniGameMemoryServices.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Common {
class KVTCard;
}

namespace KVT::Timer {
class KVTTimerBase;
}

namespace KVT::UI {
class KVTTweenSequenceController;
}

namespace KVT::MiniGames {

class KVTMiniGameMemoryReferences;

class KVTMiniGameMemory : public KVTMiniGameBase {
public:
    using CardData = KVTMiniGameMemoryBoard::CardData;
    using CardCallback = std::function<void(Common::KVTCard&, Common::KVTCard&)>;

    // [SECTION] constants and fields
    static constexpr std::int32_t GRID_SIZE = KVTMiniGameMemoryBoard::GRID_SIZE;
    static constexpr std::int32_t NUM_CARDS = KVTMiniGameMemoryBoard::NUM_CARDS;
    static constexpr float DEAL_ANIMATION_MOVE_DURATION = 0.25f;
    static constexpr float DEAL_ANIMATION_MOVE_DELAY_OFFSET = 0.065f;
    static constexpr float TIME_TO_WAIT_AFTER_GAME_WON = 2.25f;
    static constexpr float WINNING_ANIMATION_DURATION = 0.5f;
    static constexpr float WINNING_ANIMATION_DELAY = 1.75f;
    static constexpr std::string_view CARD_LIST_DATA_STRING_KEY =
        KVTMiniGameMemoryBoard::CARD_LIST_DATA_STRING_KEY;
    static constexpr std::string_view IS_FACING_FRONT_DATA_STRING_KEY =
        KVTMiniGameMemoryBoard::IS_FACING_FRONT_DATA_STRING_KEY;
    static constexpr std::int32_t MAX_POINTS_PER_MINI_GAME = 12;
    static constexpr std::string_view MINI_GAMES_LAYER_NAME = "MiniGames";
    static constexpr float CARD_FLIP_DURATION = 0.23f;
    static constexpr float TOUCH_RAY_LENGTH = 1000.0f;

    KVTMiniGameMemory(KVTMiniGameMemoryData data, KVTMiniGameMemoryServices services);
    ~KVTMiniGameMemory() override;
    KVTMiniGameMemory(const KVTMiniGameMemory&) = delete;
    KVTMiniGameMemory& operator=(const KVTMiniGameMemory&) = delete;

    // [SECTION] owner operations
    void SetOnShownCallback(Callback callback) { onShownCallback = std::move(callback); }
    void SetCloseButtonCallback(Callback callback) { closeButtonCallback = std::move(callback); }
    void SetCloseButtonLongPressCallback(Callback callback) {
        closeButtonLongPressCallback = std::move(callback);
    }
    void SetOnMatchMadeCallback(CardCallback callback) {
        onMatchMadeCallback = std::move(callback);
    }
    void StartShowAnimation(Callback onComplete);
    void StartDismissAnimation(Callback onComplete);
    void IncrementMemoryPointsPending(std::int32_t amount) { numMemoryPointsPending += amount; }
    void UpdateMemoryPointsPendingText();
    bool AreAllMatchesMade() const { return board.AreAllMatchesMade(); }
    void ClearGameInProgress() { board.ClearGameInProgress(); }
    void UpdateCanvasScalers();
    Engine::Vector3 GetCurrCardScale() const { return currCardScale; }
    Engine::UI::Image* GetMemoryPointBrainImage() const;
    Engine::UI::RectTransform* GetUIBodyContainerTransform() const;
    bool IsPerformingShowAnimation() const { return isPerformingShowAnimation; }
    bool IsPerformingDismissAnimation() const { return isPerformingDismissAnimation; }
    // The cards on the board, in layout order (none while inactive).
    std::vector<Common::KVTCard*> GetCards() const;

    // [SECTION] base overrides
    void DoFirstUpdate() override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void Activate(Callback argOnGameCompleteCallback) override;
    void Deactivate() override;
    std::optional<std::string> GetBrainPointAnimationEndedSound() const override;
    void HandleMiniGameWon(std::optional<DataDictionary> argDataDictionary) override;
    DataDictionary GetMiniGameBaseRelatedAnalytics(DataDictionary argDataDictionary) override;
    DataDictionary GetMiniGameEndGameRelatedAnalytics(DataDictionary argDataDictionary) override;
    void HandleScreenSizeChanged() override;
    void OnTouchStarted(Engine::Vector3 touchWorldCoord) override;
    Engine::Camera* GetMainCamera() const override;
    Engine::Object* GetUICanvas() const override;
    bool HasCollectedAllMiniGamePoints() const override;
    std::int32_t GetMaxPointsPerMiniGame() const override { return MAX_POINTS_PER_MINI_GAME; }
    std::string GetMiniGameTypeName() const override { return "Memory"; }
    bool HasGameInProgress() const override { return board.HasGameInProgress(); }

    virtual std::optional<Engine::Sprite> GetMemoryPointBrainImageSprite() const = 0;
    virtual float GetMaxGameRectSizeRatio() const = 0;

    // Turns a touched card (ignored when it shows or turns to its front).
    virtual void OnCardTouched(Common::KVTCard& card);

    KVTMiniGameMemoryData gameData;
    KVTMiniGameMemoryServices services;
    Engine::Handle<KVTMiniGameMemoryReferences> references;
    Engine::Handle<Engine::Object> mainObject;
    std::vector<Engine::Handle<Common::KVTCard>> cards;
    Engine::Vector3 currCardScale;
    std::int32_t miniGamesLayer = 0;
    Engine::Handle<Common::KVTCard> firstCardChosen;
    std::unique_ptr<Common::KVTCardAtlasLoaderLogic> atlasLoaderLogic;
    const Common::KVTCardFaceDefinition* cardFaceDefinition = nullptr;
    std::array<Engine::RaycastHit2D, 4> nonAllocRaycastHits{};
    // The game in progress: its cards in layout order.
    KVTMiniGameMemoryBoard board;
    std::vector<CardData>& cardDataList = board.cardDataList;
    CardCallback onMatchMadeCallback;
    Callback onShownCallback;
    Callback closeButtonCallback;
    Callback closeButtonLongPressCallback;
    bool shouldPerformDealAnimation = false;
    std::unique_ptr<UI::KVTTweenSequenceController> dealCardsSequence;
    // Advanced by each point sound the brain-training event asks for.
    mutable std::int32_t nextAudioClipIndexForMatchedCards = 0;
    std::int32_t numMemoryPointsPending = 0;

protected:
    void CreateCards();
    Common::KVTCard* CreateCard(Card::KVTCardSuit suit, Card::KVTCardRank rank, float aspect,
                                bool isFacingFront);
    void UpdateCardImages();
    Engine::Rect GetGameRect() const;
    float CalcScaleForCards() const;
    void UpdateCardScales();
    void LayoutCards();
    void DealCards();
    void OnMatchMade(Common::KVTCard& card1, Common::KVTCard& card2);
    void CheckForGameWon();
    void ResetBackgroundSize();
    void LoadAtlas();
    void FreeAtlas();
    void HandleCloseButton();
    void HandleShown();
    void UpdateCameraSize();
    // The width over the height of the play area's current card rectangle.
    float CardAspectRatio() const;
    bool IsPortrait() const;

private:
    void PlayTurnedCardSounds(Card::KVTCardRank rank, bool withMatch);
    void PlayAudio(const std::string& hook, float delay = 0.0f) const;
    void StopAudio(const std::string& hook) const;
    const std::string* RandomSound(const std::vector<std::string>& sounds) const;
    void StartSlide(bool in, Callback onComplete);
    // A timer whose end runs the action while this game lives.
    void StartTimer(std::shared_ptr<Timer::KVTTimerBase> timer);
    std::function<void()> WhileAlive(std::function<void(KVTMiniGameMemory&)> action);

    bool isPerformingShowAnimation = false;
    bool isPerformingDismissAnimation = false;
    std::optional<Engine::Physics2D> physics_;
    std::vector<std::shared_ptr<Timer::KVTTimerBase>> timers_;
    // A finished deal sequence, kept until the next deal: it ends inside its
    // own callbacks.
    std::unique_ptr<UI::KVTTweenSequenceController> retiredSequence_;
    float gameRootHomeX_ = 0.0f;
    std::shared_ptr<KVTMiniGameMemory*> self_;
};

}  // namespace KVT::MiniGames
