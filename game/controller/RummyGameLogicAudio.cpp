// The sounds the controller plays for turns, table plays, sorting and the
// round's end: hooks of the game's sound set by name, played through the
// audio manager. Without an audio manager (or without the named hook)
// nothing plays.
#include "content/audio/RummyAudioManager.h"
#include "content/audio/TBXOnlineAudioHooks.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelActions.h"

namespace Rummy::Controller {

namespace {

// Hands out the manager just when its hook set exists too, so callers need one null test before
// they use audioHooks().
Audio::RummyAudioManager* AudioManager() {
    Audio::RummyAudioManager* audio = Audio::RummyAudioManager::gameInstance();
    return audio != nullptr && audio->audioHooks() != nullptr ? audio : nullptr;
}

}  // namespace

void RummyGameLogic::PlaySoundHook(std::string_view name, float delay) const {
    if (auto* audio = AudioManager())
        audio->PlayAudioHook(audio->audioHooks()->Hook(name), {}, delay);
}

// The online hooks are a sub-set of their own within the game's hooks. If it is absent, the turn
// passes in silence.
void RummyGameLogic::PlayOnlineYourTurnSound() const {
    auto* audio = AudioManager();
    auto* hooks = audio && audio->audioHooks()
                      ? audio->audioHooks()->GetSubHooks<KVT::Audio::TBXOnlineAudioHooks>()
                      : nullptr;
    if (hooks) audio->PlayAudioHook(hooks->Hook("yourTurn"));
}

// An empty list is ruled out first, so the random pick has at least one hook to choose from.
void RummyGameLogic::PlayNextRandomSoundHook(std::string_view name, float delay) const {
    if (auto* audio = AudioManager()) {
        const auto& hooks = audio->audioHooks()->Hooks(name);
        if (!hooks.empty()) audio->PlayNextRandomAudioHook(hooks, true, {}, delay);
    }
}

void RummyGameLogic::PlaySoundHookAtIndex(std::string_view name, int index) const {
    if (auto* audio = AudioManager())
        audio->PlayAudioHook(Audio::RummyAudioManager::GetAudioHookWithIndex(
            index, audio->audioHooks()->Hooks(name)));
}

// Uses the same lookup as PlaySoundHookAtIndex, so preloading a name and index prepares the very
// hook that playing them will ask for. A change to one lookup has to be made in the other.
void RummyGameLogic::PreloadSoundHookAtIndex(std::string_view name, int index) const {
    if (auto* audio = AudioManager())
        audio->PreloadAudioHook(Audio::RummyAudioManager::GetAudioHookWithIndex(
            index, audio->audioHooks()->Hooks(name)));
}

// The number of cards that changed place selects the sound: none gives a single fixed hook, a
// count up to and including the threshold picks from the "few" list, and a larger one from the
// "many" list.
void RummyGameLogic::PlayDeadwoodSortMethodChangedSound(bool nowSortingBySuit,
                                                        int numCardsMoved) const {
    if (numCardsMoved <= 0) {
        PlaySoundHook(nowSortingBySuit ? "deadwoodSortNoneToSuitSound"
                                       : "deadwoodSortNoneToNumericSound");
    } else if (numCardsMoved <= DEADWOOD_THRESHOLD_FOR_MANY_SORT_AUDIO) {
        PlayNextRandomSoundHook(nowSortingBySuit ? "deadwoodSortFewToSuitSounds"
                                                 : "deadwoodSortFewToNumericSounds");
    } else {
        PlayNextRandomSoundHook(nowSortingBySuit ? "deadwoodSortManyToSuitSounds"
                                                 : "deadwoodSortManyToNumericSounds");
    }
}

void RummyGameLogic::PlayCardMoveSound() const {
    // The drag test is an optional callback. Until it is set, moves sound like flung cards.
    if (isDraggingCardGroup && isDraggingCardGroup()) {
        PlaySoundHook("dropCardSound");
    } else {
        PlayNextRandomSoundHook("flingCardSounds");
    }
}

void RummyGameLogic::PlayCardDrawnIntoMeldSound(float delay) const {
    PlayNextRandomSoundHook("drawMeldCardSounds", delay);
}

// At most one branch sounds per play, and a human meld takes precedence over a human layoff. Melds
// are indexed by the number of new melds the player has made in the round, layoffs by a running
// counter.
void RummyGameLogic::PlayLayoffOrMeldCardsHittingTableSound(
    const RummyPlayer& player, const Model::RummyModelActionMoveTable& play, bool humanMeld,
    bool humanLayoff) {
    if (humanMeld) {
        const Model::RummyModelRound* round = model_->currentRound();
        const int made =
            round ? round->GetNumberOfOccurrencesOfPlayerAction<Model::RummyModelActionMoveNewMeld>(
                        play.GetPlayerOfAction())
                  : 0;
        PlaySoundHookAtIndex("playerMeldHitTableSounds", made);
    } else if (humanLayoff) {
        PlaySoundHookAtIndex("layoffCardHitsTableSounds", countPlayerCardLayoffThisTurn);
        // Raised after the sound, so the first layoff after a reset uses index 0 and the next one
        // index 1. DealGame sets the counter back to 0.
        ++countPlayerCardLayoffThisTurn;
    } else if (!player.IsHumanPlayer() && play.cards.Count() >= 2) {
        // Opponents' plays are graded by size: two or three cards share the smallest sound, four
        // and five the middle one, six or more the largest. A single card from an opponent makes
        // no sound in this method.
        const int count = play.cards.Count();
        PlayNextRandomSoundHook(count >= 6   ? "opponentMeldOf6PlusHitTableSounds"
                                : count >= 4 ? "opponentMeldOf4To5HitTableSounds"
                                             : "opponentMeldOf3HitTableSounds");
    }
}

// More than a getter: once the game is complete it plays the victory sound itself and returns
// null, so each call at that point sounds again. During a silent win it returns null without
// playing.
KVT::Audio::KVTAudioHook* RummyGameLogic::GetVictorySoundAudioHook() const {
    Audio::RummyAudioManager* audio = AudioManager();
    if (runningSilentGameWon || audio == nullptr) return nullptr;
    auto* hooks = audio->audioHooks();
    if (IsGameCompleted()) {
        // The game's end is heard once, here, with no round sound after it.
        KVT::Audio::KVTAudioHookExtensions::PlayNullCheck(hooks->Hook("victorySound"));
        return nullptr;
    }
    switch (GetHumanPlayerRoundCompleteType()) {
        case RoundCompleteType::Win:
            return hooks->Hook("goodRoundComplete");
        case RoundCompleteType::LoseBig:
            return hooks->Hook("loseBigRoundComplete");
        case RoundCompleteType::RoundCompleteNoWin:
            break;
    }
    // Reached by rounds that were tied, lost by a small margin or left without a result.
    return hooks->Hook("normalRoundComplete");
}

void RummyGameLogic::PlayVictorySound() {
    KVT::Audio::KVTAudioHookExtensions::PlayNullCheck(GetVictorySoundAudioHook());
}

}  // namespace Rummy::Controller
