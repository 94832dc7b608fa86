/*
 * Connects the emote manager to its screens, which are held through handles that read null once a
 * screen is gone. The first update makes and wires the screens, the next one places the menu and
 * attaches its open buttons, and each update syncs the bursts. Menu requests are passed to the
 * menu screen and do nothing without one. The reply bubble's state lives in the manager instead,
 * so the bubble is synced after the manager has been asked to open or close it. The destructor
 * takes back what was hung on the manager and on the open buttons.
 */
#include "game/talk/views/TBXEmoteUIManager.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteParticleSystemController.h"
#include "game/talk/views/TBXEmoteSounds.h"
#include "game/talk/views/TBXPlayerBubblesController.h"
#include "game/talk/views/TBXReplyBubbleController.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Emotes {

TBXEmoteUIManager::TBXEmoteUIManager(TBXEmoteManager& manager,
                                     const TBXEmoteLazyLoadingDefinitions* definitions,
                                     Engine::Object& parent)
    : emoteManager(manager), definitions_(definitions), parent_(parent) {}

void TBXEmoteUIManager::WatchTouchesOutsideTheMenu() {
    // A touch outside the shown menu closes it.
    emoteManager.emoteMenuWorldBounds =
        [this]() -> std::optional<std::pair<Engine::Vector3, Engine::Vector3>> {
        // Looked up on each call rather than captured, since the menu may be made later or be gone
        // by then.
        const auto* menu = playerEmoteMenuController.Get();
        if (menu == nullptr || !menu->IsShowing()) return std::nullopt;
        const auto box = menu->GetCurrentlyDisplayedElementUIWorldBounds();
        if (!uiWorldToTouchWorld) return box;
        // The corners in the touches' world; the box between them, flat.
        const Engine::Vector3 a = uiWorldToTouchWorld(box.first);
        const Engine::Vector3 b = uiWorldToTouchWorld(box.second);
        // Mapping between worlds can swap which corner is the lower one, so both are sorted again.
        // Corners mapped to (5, 1) and (2, 4) give the box from (2, 1) to (5, 4).
        return std::pair{Engine::Vector3{std::min(a.x, b.x), std::min(a.y, b.y), 0},
                         Engine::Vector3{std::max(a.x, b.x), std::max(a.y, b.y), 0}};
    };
}

TBXEmoteUIManager::~TBXEmoteUIManager() {
    // The function holds this object's address and the manager outlives it, so it has to go here.
    emoteManager.emoteMenuWorldBounds = nullptr;
    // The manager's list holds a plain pointer to a member of this object, which must not stay
    // behind.
    std::erase(emoteManager.mutuallyExclusiveUIElements, &bubblesGiveWay_);
    for (auto& [button, listener] : openButtons_)
        if (auto* b = button.Get()) b->onClick.RemoveListener(listener);
}

// --- Lifecycle -------------------------------------------------------------------------

void TBXEmoteUIManager::BubblesGiveWay::OnEmoteMenuShown() {
    if (auto* b = bubbles.Get()) b->OnEmoteMenuShown();
}

void TBXEmoteUIManager::BubblesGiveWay::OnEmoteMenuHid() {
    if (auto* b = bubbles.Get()) b->OnEmoteMenuHid();
}

void TBXEmoteUIManager::TrackBubblesWhileMenuShows() {
    // Refreshed on every call, even when already tracked, so the one entry in the manager's list
    // follows a controller that was made again.
    bubblesGiveWay_.bubbles = playerBubblesController;
    // Entered only once: with a second entry the bubbles would be told twice about each showing
    // and hiding.
    if (bubblesTracked_ || playerBubblesController.Get() == nullptr) return;
    bubblesTracked_ = true;
    emoteManager.mutuallyExclusiveUIElements.push_back(&bubblesGiveWay_);
}

void TBXEmoteUIManager::DoFirstUpdate() {
    WatchTouchesOutsideTheMenu();
    // The bubbles sound their emotes as they start showing.
    for (TBXPlayerBubble& bubble : emoteManager.bubbles())
        bubble.playDefaultSound = [this](std::int32_t emoteId) {
            // The definition is looked up when the sound is due, not when the bubble is wired, so
            // one that arrives in between is still found.
            PlayDefaultSoundForEmote(emoteId, emoteManager.FindEmoteDefinitionById(emoteId));
        };
    if (auto* bubbles = GetOrCreatePlayerBubblesController()) {
        // Set from outside (tests hand over screens they made).
        TrackBubblesWhileMenuShows();
        bubbles->GetObject().SetActive(true);
    } else {
        KVT::Common::KVTLogger::LogError("Could not create or get playerBubblesController!");
    }
    // The reply bubble's body stays hidden until the tutorial opens it (the
    // controller follows the manager's reply state each frame).
    if (auto* reply = GetOrCreateReplyBubbleController()) {
        // The reply bubble's buttons do the same as the open buttons: they show the menu and end
        // the tutorial.
        reply->InitButtons([this] { OnAvatarButtonPressed(); });
        reply->Sync();
    }
    if (auto* menu = GetOrCreateEmoteMenuController()) {
        // The menu must start inactive, because OnAvatarButtonPressed returns early for an active
        // one and the first tap would then do nothing.
        menu->GetObject().SetActive(false);
        RefreshEquippedEmoteMenu();
    } else {
        KVT::Common::KVTLogger::LogError("Could not create or get playerEmoteMenuController!");
    }
    // The bursts are optional, so their absence is not logged as it is for the bubbles and the
    // menu.
    GetOrCreateParticleSystemsController();
    // A view leaving the stack may let the menu open again: the indicators
    // follow.
    if (auto* ui = KVT::UI::KVTUIControlsHost::UIManager())
        ui->OnViewDismissed +=
            KVT::Common::KVTDelegate<>(static_cast<const KVT::Common::KVTEventTarget&>(*this),
                                       [this] { emoteManager.UpdateEmoteMenuIndicators(false); });
    // The seat's place and its buttons are laid out one frame later.
    firstUpdatePending_ = true;
}

void TBXEmoteUIManager::DoUpdate(KVT::Common::KVTTimeVals) {
    if (firstUpdatePending_) {
        // Cleared before the work, so the placing and wiring run once for each first update; a
        // second wiring would add the listeners again.
        firstUpdatePending_ = false;
        PlaceMenuAndWireButtons();
    }
    if (auto* bursts = optionalParticleSystemsController.Get()) bursts->Sync();
}

// The buttons are wired even when there is no menu or no position for it, since a tap also ends
// the reply tutorial.
void TBXEmoteUIManager::PlaceMenuAndWireButtons() {
    if (auto* menu = playerEmoteMenuController.Get())
        if (const auto at = GetAppUserEmoteMenuPosition()) menu->SetMenuPosition(*at);
    SetupEmoteMenuOpenButtons(GetOpenEmoteMenuButtons());
}

// --- Screens -------------------------------------------------------------------------

TBXPlayerBubblesController* TBXEmoteUIManager::GetOrCreatePlayerBubblesController() {
    // A screen set from outside wins over the template, and one that has been destroyed is made
    // again. The other three getters work the same way.
    if (auto* made = playerBubblesController.Get()) return made;
    if (definitions_ == nullptr || !definitions_->playerBubblesController) return nullptr;
    playerBubblesController = definitions_->playerBubblesController(parent_);
    // Needed here as well as in DoFirstUpdate, because the bubbles can be asked for at another
    // time and must give way to the menu from then on.
    TrackBubblesWhileMenuShows();
    return playerBubblesController.Get();
}

TBXReplyBubbleController* TBXEmoteUIManager::GetOrCreateReplyBubbleController() {
    if (auto* made = replyBubbleController.Get()) return made;
    if (definitions_ == nullptr || !definitions_->replyBubbleController) return nullptr;
    replyBubbleController = definitions_->replyBubbleController(parent_);
    return replyBubbleController.Get();
}

TBXEmoteMenuController* TBXEmoteUIManager::GetOrCreateEmoteMenuController() {
    if (auto* made = playerEmoteMenuController.Get()) return made;
    if (definitions_ == nullptr || !definitions_->emoteMenuController) return nullptr;
    playerEmoteMenuController = definitions_->emoteMenuController(parent_);
    if (auto* menu = playerEmoteMenuController.Get()) {
        auto* element = menu->element();
        // Replaces the element's own style offsets, for menus made here only. The screen's shape
        // is read at each call and passed to the virtual method, so a subclass can place the
        // buttons by the current orientation.
        if (element)
            element->textOffsetSource = [this](int index) -> Engine::Vector2 {
                const auto& screen = parent_.GetWorld().GetScreen();
                return GetWorldPositionOffsetForTextEmoteButtonAtIndex(
                    index, screen.Height() > screen.Width());
            };
    }
    return playerEmoteMenuController.Get();
}

TBXEmoteParticleSystemController* TBXEmoteUIManager::GetOrCreateParticleSystemsController() {
    if (auto* made = optionalParticleSystemsController.Get()) return made;
    if (definitions_ == nullptr || !definitions_->particleSystemsController) return nullptr;
    optionalParticleSystemsController = definitions_->particleSystemsController(parent_);
    return optionalParticleSystemsController.Get();
}

Engine::Vector2 TBXEmoteUIManager::GetWorldPositionOffsetForTextEmoteButtonAtIndex(int index,
                                                                                   bool) {
    static constexpr float kDegrees[] = {0.0f, 30.0f, 150.0f, 180.0f};
    // The random angle is drawn anew at each call, so asking twice for index 7 gives two different
    // places.
    const float degrees =
        index >= 0 && index < 4
            ? kDegrees[index]
            : static_cast<float>(KVT::Common::KVTUtil::GetSharedRandom().NextDouble() * 360.0);
    const float radians = degrees * 3.14159265358979f / 180.0f;
    // Index 1 stands at 30 degrees, which gives about (519.6, 300); index 3 at 180 degrees gives
    // about (-600, 0).
    return {600.0f * std::cos(radians), 600.0f * std::sin(radians)};
}

// --- The menu -------------------------------------------------------------------------

void TBXEmoteUIManager::RefreshEquippedEmoteMenu() {
    if (auto* menu = playerEmoteMenuController.Get()) menu->RefreshEquippedEmoteMenu();
}

void TBXEmoteUIManager::OnAvatarButtonPressed() {
    // With the menu already active a tap changes nothing, the tutorial's state included.
    if (emoteMenuIsActive()) return;
    if (auto* menu = playerEmoteMenuController.Get()) menu->ShowEmoteMenu();
    // Reached without a menu screen too, so the tutorial ends either way. The close that follows
    // also drops a tutorial that is still waiting to be shown.
    emoteManager.MarkReplyFtueFinished();
    TryCloseReplyBubbleFtue();
}

void TBXEmoteUIManager::SetupEmoteMenuOpenButtons(const std::vector<Engine::UI::Button*>& buttons) {
    for (Engine::UI::Button* button : buttons) {
        if (button == nullptr) continue;
        // The listener's number is kept beside the handle because the destructor needs both to
        // remove it. A button passed in twice gets two listeners.
        openButtons_.emplace_back(button,
                                  button->onClick.AddListener([this] { OnAvatarButtonPressed(); }));
    }
}

bool TBXEmoteUIManager::emoteMenuIsActive() const {
    const auto* menu = playerEmoteMenuController.Get();
    // Looks at the menu's own switch only. Under a hidden parent this is still true while
    // IsEmoteMenuShowing is false.
    return menu && menu->GetObject().IsActiveSelf();
}

bool TBXEmoteUIManager::IsEmoteMenuShowing() const {
    const auto* menu = playerEmoteMenuController.Get();
    return menu && menu->GetObject().IsActiveInHierarchy();
}

// Works on the screens that exist and makes none, so a size change before the first update is
// harmless.
void TBXEmoteUIManager::HandleScreenSizeChanged(bool portrait) {
    CancelAllAnimations(std::nullopt);
    if (auto* reply = replyBubbleController.Get()) reply->Sync();
    if (auto* bubbles = playerBubblesController.Get()) bubbles->HandleScreenSizeChanged(portrait);
    if (auto* bursts = optionalParticleSystemsController.Get()) bursts->ClearAllParticleSystems();
}

void TBXEmoteUIManager::CancelAllAnimations(std::optional<int> page) {
    if (auto* menu = playerEmoteMenuController.Get()) menu->CancelAllAnimations(page);
}

void TBXEmoteUIManager::AddEmoteMenuBlocker(const std::string& name) {
    if (auto* menu = playerEmoteMenuController.Get()) menu->AddEmoteMenuBlocker(name);
}

void TBXEmoteUIManager::RemoveEmoteMenuBlocker(const std::string& name) {
    if (auto* menu = playerEmoteMenuController.Get()) menu->RemoveEmoteMenuBlocker(name);
}

void TBXEmoteUIManager::ClearEmoteMenuBlockers() {
    if (auto* menu = playerEmoteMenuController.Get()) menu->ClearEmoteMenuBlockers();
}

bool TBXEmoteUIManager::CanOpenEmoteMenu() const {
    const auto* menu = playerEmoteMenuController.Get();
    return menu && menu->CanOpenEmoteMenu();
}

void TBXEmoteUIManager::CloseEmoteMenu() {
    if (auto* menu = playerEmoteMenuController.Get()) menu->CloseEmoteMenu();
}

// --- Bubbles ---------------------------------------------------------------------------

bool TBXEmoteUIManager::TryOpenReplyBubbleFtue() {
    auto* reply = replyBubbleController.Get();
    // The manager is not asked without a bubble, so no tutorial starts that nobody could see.
    if (reply == nullptr) return false;
    const bool opened = emoteManager.TryOpenReplyBubbleFtue();
    reply->Sync();
    return opened;
}

bool TBXEmoteUIManager::TryCloseReplyBubbleFtue() {
    emoteManager.CancelScheduledShowBanterFtue();
    auto* reply = replyBubbleController.Get();
    // Unlike opening, closing reaches the manager even without a bubble, so its state cannot stay
    // open. The result is still false then, as no bubble was closed.
    const bool closed = emoteManager.TryCloseReplyBubbleFtue();
    if (reply == nullptr) return false;
    // The bubble takes its look from the manager's state, so the sync has to follow the change.
    reply->Sync();
    return closed;
}

bool TBXEmoteUIManager::IsReplyBubbleActive() const {
    // The manager's state alone is not enough, since it knows nothing of whether the bubble's
    // screen exists.
    return replyBubbleController.Get() != nullptr && emoteManager.IsReplyBubbleActive();
}

bool TBXEmoteUIManager::IsEmoteBubbleShowing(int bubbleIndex) const {
    const auto* bubbles = playerBubblesController.Get();
    return bubbles && bubbles->IsEmoteBubbleShowing(bubbleIndex);
}

}  // namespace TBX::Emotes
