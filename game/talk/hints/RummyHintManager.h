#pragma once
// The Rummy hint manager: the one way every hint reaches the table. It keeps
// the banner's one situation slot (tutorial hints, refused-action hints and
// the banter settings hint), the once-ever tutorial and situation hints with
// their stored keys, at most ten tracked tutorial hints a round, the idle
// hint's timing (15 s, or 8 s and 3 s in the tutorial deal), and the three
// hint logics that decide what to suggest from the hint bot's suggestions.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/controller/services/RummyTableReactionServices.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintLogic.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Talk {

class RummyEmoteManager;
class RummyHintView;

class RummyHintManager : public KVT::Hints::KVTHintManager, public Controller::RummyHintReactions {
public:
    enum class RummyHintType : std::int32_t { NORMAL = 0, INVALID = 1 };

    static constexpr float HINT_GLOW_X_SCALE = 1.08f;
    static constexpr float HINT_GLOW_Y_SCALE = 1.09f;
    static constexpr float LAYOFF_GLOW_X_SCALE = 1.05f;
    static constexpr float LAYOFF_GLOW_Y_SCALE = 1.06f;
    static constexpr float HINT_FADE_IN_TIME = 0.25f;
    static constexpr float HINT_MOVE_TIME = 0.575f;
    static constexpr float HINT_WAIT_TIME = 4.0f;
    static constexpr float HINT_FADE_OUT_TIME = 0.25f;
    static constexpr float HINT_TEXT_DURATION = -1.0f;
    static constexpr float HINT_SEQUENCE_DELAY = 0.075f;
    static constexpr float AUTO_HINT_DELAY_STANDARD = 15.0f;
    static constexpr float AUTO_HINT_DELAY_FTUE = 8.0f;
    static constexpr float AUTO_HINT_DELAY_FTUE_DISCARD = 3.0f;
    static constexpr std::string_view FTUE_HINTS_SHOWN_KEY = "FTUEHintsShown";
    static constexpr int FTUE_HINTS_PER_ROUND_MAX = 10;
    static constexpr std::string_view SITUATION_HINTS_SHOWN_KEY = "SituationHintsShown";
    static constexpr std::string_view SITUATION_HINT_THIRD_BOT_BANTER =
        "SITUATION_HINT_THIRD_BOT_BANTER";
    // A self-hiding glow is cleared after fade-in, wait and fade-out; a move
    // hint after fade-in, travel and fade-out.
    static constexpr float GLOW_HINT_SECONDS =
        HINT_FADE_IN_TIME + HINT_WAIT_TIME + HINT_FADE_OUT_TIME;
    static constexpr float MOVE_HINT_SECONDS =
        HINT_FADE_IN_TIME + HINT_MOVE_TIME + HINT_FADE_OUT_TIME;

    RummyHintManager(Controller::RummyGameLogic& gameLogic, const Engine::Material& glow,
                     const Engine::Material& glowLayoff, const Engine::Material& glowLayoffRed,
                     RummyHintLibrary library, RummyHintView* view);
    ~RummyHintManager() override;

    void DoFirstUpdate() override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader);
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) const;
    void ResetForNewRound() { numFTUEHintsShownThisRound = 0; }

    // --- The turn flow's calls ------------------------------------------------------
    void OnRoundDealt() override;
    void ClearAllHints() override { ClearHints(true, true); }
    void OnDrawApplied(int seat, const Model::RummyCard& card, bool fromDiscard) override;
    void OnOpponentTablePlayShown(int seat, bool isNewMeld) override;
    void OnGoOutPossible(const Model::RummyModelGoOutPrediction& prediction) override;

    // --- The hint base's operations --------------------------------------------------
    bool CanShowHints() const override;
    bool CanShowAutoHints() const override;
    // The framework's automatic-hints setting, which the game logic reads from
    // the game manager; a game logic run without a game manager (tests) is
    // given the setting here.
    bool AreAutoHintsEnabled() const override {
        return autoHintsSetting ? autoHintsSetting() : KVTHintManager::AreAutoHintsEnabled();
    }
    std::function<bool()> autoHintsSetting;
    float GetAutoHintDelay() const override;
    void PerformAutoHint(const MoveList& moves) override;
    void PerformSingleHint(const MoveList& moves, std::int32_t index) override;
    RummyHintType GetPreferredHintType() const;
    MoveList GetUsefulMovesList() override { return {}; }
    Engine::Vector2 GetHintGlowScale() const override {
        return {HINT_GLOW_X_SCALE, HINT_GLOW_Y_SCALE};
    }
    Engine::Rect GetCardRect(const KVT::Common::KVTCard& card) const override;
    void ClearHints() override { ClearHints(true, false); }
    void CancelHints() override;
    void CleanupHintsObjects() override;

    // --- Text ----------------------------------------------------------------------
    void ShowNormalHintText(const std::string& text, const std::function<void()>& onHintShown = {});
    void ShowSituationHintText(const std::string& text,
                               const std::function<void()>& onHintShown = {});
    void ClearHints(bool forceClearAutoHints, bool forceClearTutorialHints) override;
    void ShowInvalidDiscardDrawnThisTurnHint();
    void ShowInvalidDiscardHoldingStolenJokerHint();
    void ShowNoMovesAvailableInvalidDiscardHoldingStolenJokerHint();
    void ShowInvalidLayoffThisTurnHint();
    void OnBotBanter();
    // After a tap or input that does not fit the phase; true when a hint showed.
    bool TryShowWrongPhaseHint(bool cardInHumanHand) override;

    bool IsSituationHintShowing() const { return situationHintShowing; }
    bool CanShowSituationalHintNow() const { return !situationHintShowing; }
    bool potentialMeldHighlightShowing() const { return !potentialMeldCards.empty(); }
    bool IsSettingsSituationHintShowing() const override;
    bool IsNormalHintShowing() const { return !situationHintShowing && bannerShown; }
    const std::string& bannerText() const { return shownText; }

    // --- Tutorial hints --------------------------------------------------------------
    bool CanShowAnyFTUEHint() const;
    bool CanShowSpecificFTUEHint(const RummyFTUEHint& hint) const;
    bool TryShowFTUEHint(const RummyFTUEHint& hint, std::string textToShow,
                         const std::function<void()>& onHintShown, bool playShowAudio);
    bool TryShowFTUEHintForAppUserTurn(int seat, int phase) override;
    bool TryShowFTUEHintForOpponentMoveDraw(int seat, const Model::RummyCard& card,
                                            bool fromDiscard);
    // The hint for the person's own draw (the tutorial logic has none).
    bool TryShowPlayerHintMoveDraw(int seat, const Model::RummyCard& card, bool fromDiscard);
    bool TryShowFTUEHintForOpponentMeld(int seat, bool isNewMeld);
    bool TryShowFTUEGoOutHints(const Model::RummyModelGoOutPrediction& prediction);

    // --- Potential melds ---------------------------------------------------------------
    bool TryShowPotentialMeldHighlighting() override;
    std::optional<std::vector<Model::RummyCardList>> TryGetPotentialMeldsWithCurrentDiscardCard(
        bool onlyConsiderHintSuggestedDiscards);
    std::optional<std::vector<Model::RummyCardList>> TryGetPotentialMeldsWithNewCard(
        const std::optional<Model::RummyCard>& newCard) const;
    // The same search with removedCard taken out of the deadwood; none when
    // it is not deadwood of the active hand.
    std::optional<std::vector<Model::RummyCardList>> TryGetPotentialMeldsWithNewCardAndRemovedCard(
        const std::optional<Model::RummyCard>& newCard, const Model::RummyCard& removedCard) const;

    // --- Glows (drawn by the view) -------------------------------------------------------
    void ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone, bool isLayoff);
    void ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone, bool isLayoff,
                          Engine::Color color, float positionXOffset);
    void ShowStackTweener(int stackIdx, bool hideWhenDone);
    void ShowMoveHintTweeners(const Model::RummyCardList& cards, int destinationStack,
                              const std::vector<int>& destinationIndeces,
                              std::function<void()> continueSequenceCallback);
    void FlashHintButton();

    // --- Label helpers -------------------------------------------------------------------
    std::string FormatCardToTMPLabel(const std::optional<Model::RummyCard>& card) const;
    std::string GetTMPLabelSuitSymbol(std::int32_t suit) const;

    Controller::RummyGameLogic& gameLogic() const { return gameLogic_; }
    const RummyHintLibrary& library() const { return hintLibrary; }
    // The sound to play for a tutorial hint (index into `ftueHintSounds`).
    std::function<void(std::size_t index)> playFtueHintSound;
    std::size_t ftueHintSoundCount = 0;
    // Plays the next idle-hint reminder sound (the audio manager's next random
    // hook of the reminder list); may be absent.
    std::function<void()> playHintReminderSound;
    // The player's completed Rummy rounds ever (statistics).
    std::function<std::int32_t()> completedRounds;
    // The emote manager, for the banter settings hint; may be absent.
    RummyEmoteManager* emotes = nullptr;
    // Whether the table is busy with a touch, a drag, raised cards or a view.
    std::function<bool()> isTableBusy;

    std::set<std::string> ftueHintsShown;
    std::set<std::string> situationHintsShown;
    bool situationHintShowing = false;
    std::string currentSituationHintKey;
    int numFTUEHintsShownThisRound = 0;
    Model::RummyCardList potentialMeldCards;
    std::unique_ptr<RummyHintLogic> manualHintLogic;
    std::unique_ptr<RummyFTUEHintLogic> FTUEHintLogic;
    std::unique_ptr<RummyIdleHintLogic> idleHintLogic;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> singleHintActiveTimer;

private:
    void ShowHintText(const std::string& text, float fadeInDuration);
    void HideBanner();
    void StartSingleHintTimer(float seconds, std::function<void()> done);

    Controller::RummyGameLogic& gameLogic_;
    RummyHintLibrary hintLibrary;
    RummyHintView* view_;
    std::shared_ptr<Engine::Material> hintGlowMaterialLayoffs;
    std::shared_ptr<Engine::Material> hintGlowMaterialLayoffsRed;
    bool bannerShown = false;
    std::string shownText;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Rummy::Talk
