// The souvenir manager's tokens on the cards of its deals: attaching them
// from the pool, the flash on a drag, the coin's flight when a token card is
// turned up (cancelled when the turn is undone), the toolbar that makes room
// in landscape, and the winning sequence's wait for the last coin.
#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTCard;
using Common::KVTLogger;
using S = Travel::KVTTravelEventsServices;

namespace {

// Null is accepted and ignored. The containers are left alone, so each caller must take the
// pointer out of the map or the pool itself, or a dangling one stays behind.
void DestroyToken(KVTTravelSouvenirCardToken* token) {
    if (!token) return;
    token->CancelAnimation(true);
    // The token points at the manager's own tokenScene, so that link is cut before the object goes
    // to the world for destruction.
    token->scene = nullptr;
    token->GetObject().GetWorld().Destroy(token->GetObject());
}

}  // namespace

// The result is the key of cardTokenInstances_. Lookups that start from a card, as on a drag, work
// only while this number matches the ids that the goal's GetTokenCards hands out.
std::int32_t KVTTravelSouvenirEventsManager::GetUniqueCardId(const KVTCard& card) {
    return Common::KVTUtil::MapCardToNumber(&card);
}

void KVTTravelSouvenirEventsManager::AttachTokensToCards() {
    auto* objective = currentDealObjective_.get();
    auto* goal = objective ? objective->tokenGoal() : nullptr;
    if (!goal) return;
    // Runs before the loop because every attached token receives a pointer to this shared scene.
    FillTokenSceneDefaults();
    for (const auto& [id, card] : goal->GetTokenCards(GoalLogic())) {
        if (!card) continue;
        AttachToken(id, *card);
    }
    // Both listeners hold a bare this, so the objective must not call them once the manager is
    // gone.
    objective->SetTokenListeners([this](std::int32_t id, std::int32_t found,
                                        std::int32_t total) { OnTokenRevealed(id, found, total); },
                                 [this](std::int32_t id, std::int32_t found, std::int32_t total) {
                                     OnTokenHidden(id, found, total);
                                 });
}

// Looks for a token in three places in turn: the pool, the creation service, then the templates.
// When a creator yields none, the error is logged and the card simply goes without a token.
void KVTTravelSouvenirEventsManager::AttachToken(std::int32_t cardId, KVTCard& card) {
    KVTTravelSouvenirCardToken* token = nullptr;
    if (!cardTokenPool_.empty()) {
        token = cardTokenPool_.back();
        cardTokenPool_.pop_back();
        // RemoveAllTokens disabled the token when it went into the pool, so it has to be switched
        // on again.
        token->GetObject().SetActive(true);
    } else if (souvenirServices.createCardToken) {
        token = souvenirServices.createCardToken();
    } else {
        token = tokenTemplates.CreateCardToken(card.GetObject().GetWorld());
    }
    if (!token) {
        KVTLogger::LogError(
            "Travel Souvenir Events Error: Failed to create travel card token, please configure "
            "lazy loading definitions");
        return;
    }
    // Set on reused tokens as well as new ones, and before Attach, so the scene is already there
    // when the token is put on the card.
    token->scene = &tokenScene;
    token->Attach(card, KVTCard::Side::Back);
    // A card id holds one token at most. An earlier one is destroyed rather than pooled, and the
    // new one takes over its entry.
    if (auto it = cardTokenInstances_.find(cardId); it != cardTokenInstances_.end()) {
        KVTLogger::LogErrorFormat(
            "Travel Event Error: Travel token already exists for card {0} of {1}",
            Card::GetRankName(card.GetRank()), Card::GetSuitName(card.GetSuit()));
        DestroyToken(it->second);
        cardTokenInstances_.erase(it);
    }
    cardTokenInstances_[cardId] = token;
}

// Each maker from the camera down is filled in only when empty, so a second deal keeps what the
// first one set up, along with anything supplied beforehand.
void KVTTravelSouvenirEventsManager::FillTokenSceneDefaults() {
    // A scene given its own coin maker (a test's) keeps its own makers.
    if (!tokenScene.createUICoin) tokenTemplates.FillScene(tokenScene);
    // The coins cross from the table's camera to the UI manager's canvas.
    if (!tokenScene.gameCamera)
        tokenScene.gameCamera = []() -> Engine::Camera* {
            // Looked up on each call instead of being stored, so the camera is that of the game
            // manager present at that moment, or null when there is none.
            auto* game = Common::KVTIGameManagerBase::instance();
            return game ? game->gameCamera() : nullptr;
        };
    if (!tokenScene.mainCanvas)
        tokenScene.mainCanvas = [this]() -> Engine::UI::Canvas* {
            return travelServices.uiManager ? travelServices.uiManager->GetUIRootCanvas() : nullptr;
        };
    if (!tokenScene.audioHooks) tokenScene.audioHooks = [this] { return SouvenirAudioHooks(); };
    if (!tokenScene.playHook)
        tokenScene.playHook = [this](Audio::KVTAudioHook* hook) { PlayCoreAudioHook(hook); };
    if (!tokenScene.random) tokenScene.random = [this](int count) { return Random().Next(count); };
}

Audio::KVTCoreAudioHooks* KVTTravelSouvenirEventsManager::CoreAudioHooks() const {
    return souvenirServices.coreAudioHooks ? souvenirServices.coreAudioHooks()
                                           : Audio::KVTCoreAudioHooks::instance();
}

const Audio::KVTTravelSouvenirAudioHooks* KVTTravelSouvenirEventsManager::SouvenirAudioHooks()
    const {
    // The result is a borrowed pointer that the core hooks own, so it must not be kept beyond
    // their lifetime.
    const Audio::KVTCoreAudioHooks* core = CoreAudioHooks();
    return core ? core->travelSouvenirAudioHooks.get() : nullptr;
}

void KVTTravelSouvenirEventsManager::PlayCoreAudioHook(Audio::KVTAudioHook* hook) const {
    if (!hook) return;
    if (souvenirServices.playCoreAudioHook)
        souvenirServices.playCoreAudioHook(hook);
    else
        Audio::KVTAudioHookExtensions::PlayNullCheck(hook);
}

// Animations are stopped first, then tokens go back to the pool until it holds
// TOKEN_POOL_CAPACITY, and the rest are destroyed. With one place left and three tokens, one is
// pooled and two are destroyed. Passing clearPool destroys them all, pooled ones included.
void KVTTravelSouvenirEventsManager::RemoveAllTokens(bool clearPool) {
    CancelTokenAnimations();
    // The exchange empties the member before the loop starts, so code that looks up a token
    // meanwhile finds no entry for one already destroyed or pooled.
    for (auto& [id, token] : std::exchange(cardTokenInstances_, {})) {
        if (clearPool || cardTokenPool_.size() >= TOKEN_POOL_CAPACITY) {
            DestroyToken(token);
        } else {
            token->Disable();
            cardTokenPool_.push_back(token);
        }
    }
    if (clearPool)
        for (auto* token : std::exchange(cardTokenPool_, {})) DestroyToken(token);
}

// The tokens keep their map entries, so they can still be found and animated afterwards.
void KVTTravelSouvenirEventsManager::CancelTokenAnimations() {
    for (auto& [id, token] : cardTokenInstances_) token->CancelAnimation(true);
}

std::int32_t KVTTravelSouvenirEventsManager::GetNumTokenAnimationsInProgress() const {
    std::int32_t n = 0;
    for (const auto& [id, token] : cardTokenInstances_)
        if (token->IsAnimating()) ++n;
    return n;
}

// The top card is the last item of the stack. An empty stack, or a deal without a token goal,
// answers false.
bool KVTTravelSouvenirEventsManager::IsTopCardToken(const Common::KVTCardStack& stack) const {
    const KVTCard* top = stack.IsEmpty() ? nullptr : stack.Item(stack.Count() - 1);
    return top && currentDealObjective_ && currentDealObjective_->tokenGoal() &&
           cardTokenInstances_.contains(GetUniqueCardId(*top));
}

void KVTTravelSouvenirEventsManager::OnCardsDragStarted(Common::KVTTouchCardGroup& group) {
    Common::KVTCardStack* source = group.sourceStack();
    if (!source || source->type != Common::KVTCardStack::StackType::TABLEAU) return;
    // Index of the card directly under the dragged group, with the dragged cards still counted in
    // the source. Seven cards with two dragged give 7 - 2 - 1 = 4; dragging all seven gives -1,
    // meaning nothing lies beneath.
    const int below = source->Count() - static_cast<int>(group.cards.size()) - 1;
    if (below < 0) return;
    KVTCard* card = source->Item(below);
    auto* goal = currentDealObjective_ ? currentDealObjective_->tokenGoal() : nullptr;
    if (!card || !goal || card->GetSideShown() != KVTCard::Side::Back) return;
    auto it = cardTokenInstances_.find(GetUniqueCardId(*card));
    if (it == cardTokenInstances_.end()) return;
    const auto* stat = goal->tokenStat();
    const auto found = stat ? static_cast<std::int32_t>(stat->tokenCardsFound.size()) : 0;
    const auto total = stat ? stat->progressMaxVal() : 0;
    // The first flag marks the last missing token: with 2 found of 3, 2 >= 3 - 1 holds.
    it->second->PlayFlashAnimation(tokenAnimationParameters, found >= total - 1, true);
}

void KVTTravelSouvenirEventsManager::OnTokenRevealed(std::int32_t cardId, std::int32_t found,
                                                     std::int32_t total) {
    if (!hasTokenAnimationParameters) {
        KVTLogger::LogError(
            "Travel Souvenir Events Error: Unable to start token coin animation, please configure "
            "the animation parameters on the scene instance");
        return;
    }
    auto it = cardTokenInstances_.find(cardId);
    if (it == cardTokenInstances_.end()) return;
    // A toolbar showing in landscape is toggled before the coin starts; OnTokenAnimationComplete
    // arranges for it to come back.
    if (S::Ask(souvenirServices.isLandscape) && S::Ask(souvenirServices.isToolbarShowing))
        S::Call(souvenirServices.toggleToolbar);
    it->second->AnimateCoinToObjectiveHeader(
        tokenAnimationParameters, [this] { OnTokenAnimationComplete(); },
        S::Ask(souvenirServices.isDraggingCardGroup), found, total);
}

// Only this card's animation is cancelled. Its token stays in the map, so turning the card up
// again can launch the coin once more.
void KVTTravelSouvenirEventsManager::OnTokenHidden(std::int32_t cardId, std::int32_t,
                                                   std::int32_t) {
    if (auto it = cardTokenInstances_.find(cardId); it != cardTokenInstances_.end())
        it->second->CancelAnimation(true);
}

void KVTTravelSouvenirEventsManager::OnTokenAnimationComplete() {
    if (destroying_) return;
    if (Goal* goal = CurrentGoal()) {
        if (travelServices.updateHeaderProgress) travelServices.updateHeaderProgress(*goal);
        // With two coins in flight, the first to land still sees the other one animating and
        // leaves the tokens in place, so a finished goal doesn't cut off the later coin.
        if (goal->currentGoalState() > Goals::GoalState::InProgress &&
            GetNumTokenAnimationsInProgress() == 0)
            RemoveAllTokens(false);
    }
    if (!S::Ask(souvenirServices.isLandscape) || S::Ask(souvenirServices.isToolbarShowing)) return;
    const auto back = [this] {
        // Checked when the delay has run out, not when the timer starts, so a deal completed in
        // between does not get its toolbar toggled.
        if (!HasCompletedCurrentEventDeal()) S::Call(souvenirServices.toggleToolbar);
    };
    // The timer may outlast the manager, and back holds a bare this. The weak pointer to alive_
    // tells the callback whether it may still run. Without a timer manager the toggle happens at
    // once.
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartCountdownTimer(TOGGLE_TOOLBAR_LANDSCAPE_DELAY,
                                    [back, alive = std::weak_ptr(alive_)](Timer::KVTTimerBase&) {
                                        if (!alive.expired()) back();
                                    });
    else
        back();
}

// Waits for the slowest token and then adds the fixed pause: remaining times of 0.4 and 1.2 with a
// gameWonDelay of 0.5 give 1.7. With no tokens only the pause is left.
float KVTTravelSouvenirEventsManager::GetObjectiveWinningSequenceDelay() const {
    float longest = 0.0f;
    for (const auto& [id, token] : cardTokenInstances_)
        longest = std::max(longest, token->GetAnimationTimeRemaining());
    return longest + tokenAnimationParameters.gameWonDelay;
}

}  // namespace KVT::Events::TravelSouvenir
