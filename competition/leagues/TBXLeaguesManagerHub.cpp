// The leagues manager's hooks for the leagues screens (the info popup, the
// steps before the hub opens, after its points animation and the chain of
// steps after its waiting-for-players animation, the play menu's entry and
// the hub's menu button) and the local notifications it can supply.
#include <memory>
#include <utility>

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "engine/render/Sprite.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;
using KVT::Common::KVTNotification;

// --- The hub's hooks --------------------------------------------------------------------------

bool TBXLeaguesManager::ShowLeaguesInfoPopupIfNeeded() {
    // The flag is a one-time request. It is cleared before the popup is shown, so a second call
    // returns false. True comes back even when there is no uiManager, so a caller treats the step
    // as taken.
    if (!autoShowLeaguesInfoPopup) return false;
    autoShowLeaguesInfoPopup = false;
    if (uiManager) uiManager->ShowLeaguesInfoPopup();
    return true;
}

// True means the special opponent has taken over the opening. On false the hub can open as usual.
bool TBXLeaguesManager::OnLeaguesHubWillOpenSoon(std::function<void()> callback) {
    return CheckForAnyActionsBeforeLeaguesHubWillOpen(std::move(callback));
}

bool TBXLeaguesManager::CheckForAnyActionsBeforeLeaguesHubWillOpen(
    std::function<void()> callIfSwizzle) {
    // The ruleset manager fills the selection; the special opponent may take
    // over the opening.
    if (isRulesetCapabilityEnabled()) rulesetManager_->AssignDefaultSelectedRulesetIfNeeded();
    // The && matters for the callback too: with the capability off, callIfSwizzle is not moved or
    // called, and the result is false. The caller must therefore carry on itself on false and not
    // wait for the callback.
    return isSpecialOpponentCapabilityEnabled() &&
           specialOpponentManager_->AttemptToDoSpecialOpponentActionsBeforeOpeningHub(
               std::move(callIfSwizzle));
}

// The steps are tried in order and the first that takes the screen ends the method with true, so
// two popups do not open on top of one another. False means that nothing was shown. The uiManager
// hears of the finished animation first, whichever step follows.
bool TBXLeaguesManager::OnLeaguesHubPointsAnimationFinished() {
    if (uiManager) uiManager->OnLeaguesHubPointsAnimationFinished();
    // The info popup first; then the rulesets' reminders; then the reminder
    // to sign in to cloud save, while the game server's client is there.
    // Nothing waits for the hub after its points animation, so the
    // reminders continue with nothing.
    if (ShowLeaguesInfoPopupIfNeeded()) return true;
    if (isRulesetCapabilityEnabled() &&
        rulesetManager_->AttemptToDoRulesetActionsWhileHubIsOpen(nullptr))
        return true;
    // The client is looked up at the moment of use, and && keeps the popup logic from being asked
    // at all while the lookup gives null.
    return TryGetTBXCloudSaveClient() != nullptr &&
           cloudSavePopupLogic.AttemptToShowNewFeaturePopup();
}

// The return value tells who continues the hub. On true a step has taken over and
// onContinueHubAnimations is left to the chain; on false the callback is not called here and the
// caller goes on by itself. Calling it on false as well would continue the hub twice.
bool TBXLeaguesManager::OnLeaguesHubWaitingForPlayersAnimationFinished(
    std::function<void()> onContinueHubAnimations,
    const std::vector<LeaguesAnimationConditions>& previousConditions) {
    // The conditions are captured by copy because this lambda can run long after the call has
    // returned, when the caller's vector may be gone. It saves at most once: the loop leaves at
    // the first DidPromote or EndGameFlow, even if both are listed. Other conditions save nothing.
    const auto savePoint = [this, previousConditions] {
        if (!cloudUseSavePointAfterLeaguesHubCompletesActivationsInFlow()) return;
        for (const auto c : previousConditions)
            if (c == LeaguesAnimationConditions::DidPromote ||
                c == LeaguesAnimationConditions::EndGameFlow) {
                SaveAppData();
                return;
            }
    };
    // One shared callback serves the whole chain, however many steps it has. It saves first and
    // continues second, so the state is stored before the hub's next animations begin. An empty
    // onContinueHubAnimations is allowed; the save still takes place.
    auto onContinue = std::make_shared<std::function<void()>>(
        [savePoint, done = std::move(onContinueHubAnimations)] {
            savePoint();
            if (done) done();
        });
    if (Recurse_OnLeaguesHubWaitingForPlayersAnimationFinished(onContinue, previousConditions, 0))
        return true;
    // No step: the hub goes on by itself.
    savePoint();
    return false;
}

// Looks for one step to run and gives it a continuation that looks for the next. True means a step
// was started or the chain was ended here; false means no step applied and onContinue has not been
// called, which is left to the caller.
bool TBXLeaguesManager::Recurse_OnLeaguesHubWaitingForPlayersAnimationFinished(
    std::shared_ptr<std::function<void()>> onContinue,
    std::vector<LeaguesAnimationConditions> conditions, int depth) {
    // Because next searches the whole list again after a finished step, a step that keeps saying
    // yes would go on without end. The depth stops that. Here onContinue is run and true returned,
    // so that the caller does not run it a second time.
    if (depth >= MAX_HUB_STEP_DEPTH) {
        KVTLogger::LogError(
            "Reached maximum popup depth in leagues hub actions. May have a recursion error or "
            "too many popups");
        (*onContinue)();
        return true;
    }
    // Runs when a step has finished. It captures by value, since the popup can outlive this call,
    // and starts again from the first step with depth + 1. If nothing more applies, it calls
    // onContinue. For example, two popups run at depths 0 and 1, and the search at depth 2 finds
    // nothing and continues the hub.
    auto next = [this, onContinue, conditions, depth] {
        if (!Recurse_OnLeaguesHubWaitingForPlayersAnimationFinished(onContinue, conditions,
                                                                    depth + 1))
            (*onContinue)();
    };
    return CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(next, conditions, depth);
}

// Asks the possible steps in a fixed order and stops at the first that returns true. That step
// then owns the call to next; a step returning false must not call it, or the chain would run
// twice. The search restarts from the top after a step, so a step has to notice by its own state
// that it is done.
bool TBXLeaguesManager::CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(
    std::function<void()> next, const std::vector<LeaguesAnimationConditions>& conditions,
    int depth) {
    // A mini hub showing goes, with the hub, and nothing more follows.
    if (uiManager && uiManager->IsShowingMiniLeagueHub()) {
        // next is not called on this path: the hub that it would continue is being dismissed.
        uiManager->CallDismissalOfMiniPanelHubUI();
        uiManager->DimissLeaguesHubUI(false);
        return true;
    }
    // In order: the points-allocation popups, champions, the seasons, the
    // special opponent, then the dynamic events.
    if (pointsAllocationManager) {
        // The conditions are converted by their number, not by name, so the two enums must keep
        // the same values. Reordering one alone would silently turn a condition into another.
        std::vector<TBXLeaguesPointsAllocationManager::AnimationCondition> previous;
        for (const auto c : conditions)
            previous.push_back(
                static_cast<TBXLeaguesPointsAllocationManager::AnimationCondition>(c));
        if (pointsAllocationManager->TryShowLeaguesPointsChangePopup(previous, next)) return true;
        if (pointsAllocationManager->AttemptToShowLeaguesRebalancePopup(next)) return true;
    }
    if (championsManager && championsManager->HandleLeaguesHubOpened(next, conditions, depth))
        return true;
    if (seasonsManager != nullptr &&
        seasonsManager->CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(next, depth))
        return true;
    if (isSpecialOpponentCapabilityEnabled()) {
        // The conditions travel to the special opponent as a set of bits.
        int conditionBits = 0;
        // Bit c stands for the condition with value c: the values 1 and 3 give 2 | 8 = 10. A
        // repeated condition sets the same bit again, and the order is lost. The values must stay
        // small enough for the bits of an int.
        for (const auto c : conditions) conditionBits |= 1 << static_cast<int>(c);
        if (specialOpponentManager_->AttemptToDoSpecialOpponentActionsWhileHubIsOpen(
                next, conditionBits, depth))
            return true;
    }
    // With no collection manager there is no step left, so false lets the hub go on.
    auto* events = TBX::DynamicEvent::TBXDynamicEventCollectionManager::instance();
    if (events == nullptr) return false;
    TBX::DynamicEvent::TBXLeaguesAnimationConditions previous;
    // The dynamic events receive the plain numbers, in the original order and with repeats kept,
    // unlike the bits above.
    for (const auto c : conditions) previous.push_back(static_cast<std::int32_t>(c));
    return events->AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(next, previous, depth);
}

// A running leagues game is forfeited before the hub is shown, so the hub opens on the state after
// the forfeit. If forfeiting is not allowed at the moment, the game is left as it is and the hub
// still opens.
void TBXLeaguesManager::OpenLeaguesFromPlayMenu() {
    if (CanForfeitLeaguesGame() && IsLeaguesGameActive()) ForfeitLeaguesGame();
    if (uiManager) uiManager->ShowLeaguesHubUI(false, true, false);
}

// Null is a normal answer here: for the app user, for an index with no player, for a player
// without a definition and for a definition without a sprite. Callers need a picture of their own
// for these cases.
std::shared_ptr<Engine::Texture> TBXLeaguesManager::GetActiveLeaguesPlayerAvatar(
    int playerIndex, bool isAppUserAvatar) {
    if (isAppUserAvatar) return nullptr;
    const auto* player = GetActiveLeaguesPlayer(playerIndex);
    if (player == nullptr || !player->participantDefinition) return nullptr;
    const auto sprite = player->participantDefinition->GetAvatarSprite();
    // The cast drops const from the sprite's texture to fit the return type. The texture stays
    // shared with the sprite, so changing it would change it for other users as well.
    return sprite ? std::const_pointer_cast<Engine::Texture>(sprite->GetTexture()) : nullptr;
}

void TBXLeaguesManager::OnMenuButtonOnLeaguesHubUIPressed() {
    LogLeaguesEvent("LeagueHubPlay");
    ShowPlayMenu();
}

// --- Notifications ------------------------------------------------------------------------------

std::vector<KVTNotification> TBXLeaguesManager::GetLocalNotificationsToSchedule() {
    // An empty list is the answer when notifications are not supported, when leagues are off, and
    // for a user still in tier 0.
    std::vector<KVTNotification> list;
    if (!supportsNotifications()) return list;
    if (IsLeaguesEnabled() && GetHumanPlayerCurrentLeagueTier() > 0) AddLeaguesNotifications(list);
    return list;
}

// Adds nothing, one notification or the whole set of candidates. The two creators below add either
// none or two wordings, so there are 0, 2 or 4 candidates.
void TBXLeaguesManager::AddLeaguesNotifications(std::vector<KVTNotification>& list) {
    std::vector<KVTNotification> candidates;
    CreateEligibleNextTierNotifications(candidates);
    CreateEligibleMatchResultsNotifications(candidates);
    // This return also protects the modulo further down, which would divide by zero on an empty
    // list.
    if (candidates.empty()) return;
    const auto* notifications = KVT::Common::KVTINotificationManager::instance();
    if (notifications && notifications->IsSmartNotificationSchedulerEnabled()) {
        // The smart scheduler picks among them and chooses the times.
        for (auto& n : candidates) list.push_back(std::move(n));
        return;
    }
    // Without the smart scheduler, or without a notification manager, one candidate goes out,
    // since they all fire at the same time. The remainder keeps the index in range: with 4
    // candidates a draw of 10 picks index 2.
    const auto pick = static_cast<std::size_t>(random.Next()) % candidates.size();
    list.push_back(std::move(candidates[pick]));
}

namespace {
// Tomorrow at 09:00 local time.
KVT::System::DateTime TomorrowMorning() {
    return KVT::Common::KVTDateTime::Today().AddDays(1).AddHours(9);
}
}  // namespace

KVTNotification TBXLeaguesManager::CreateAlmostTierNotification(std::int32_t requestCode,
                                                                const std::string& body,
                                                                KVT::System::DateTime fireDate) {
    return TBX::Notifications::TBXNotificationManager::GenerateNotification(
        requestCode, "Leagues_AlmostReward",
        TBX::Notifications::TBXNotificationManager::NOTIFICATION_CHANNEL_ID_COME_BACK,
        GetAppTitleForNotifications(), body, {}, fireDate, {});
}

// Returns a loader and not a picture, so the sprite is looked up when the notification asks for
// it. The lambda holds the shared definition, which keeps it alive until then. A null definition
// gives an empty function, which must not be called.
std::function<std::shared_ptr<Engine::Texture>()> TBXLeaguesManager::GetParticipantAvatarTexture(
    const DefinitionPtr& definition) const {
    if (!definition) return {};
    return [definition]() -> std::shared_ptr<Engine::Texture> {
        const auto sprite = definition->GetAvatarSprite();
        return sprite ? std::const_pointer_cast<Engine::Texture>(sprite->GetTexture()) : nullptr;
    };
}

// The opponent must not be null: its uniqueId is read without a check, and
// CreateEligibleMatchResultsNotifications returns early when it finds none.
KVTNotification TBXLeaguesManager::CreateOpponentNotification(std::int32_t requestCode,
                                                              const std::string& body,
                                                              KVT::System::DateTime fireDate,
                                                              const DefinitionPtr& opponent) {
    using TBX::Notifications::TBXNotificationManager;
    // The name is derived from the request code so that the two agree. Any code other than
    // Leagues_PostVictory is named as a loss.
    const bool won =
        requestCode == static_cast<std::int32_t>(KVT::Common::KVTRequestCodes::Leagues_PostVictory);
    return TBXNotificationManager::GenerateNotificationWithCustomImage(
        requestCode, won ? "Leagues_PostVictory" : "Leagues_PostLoss",
        TBX::Notifications::TBXNotificationManager::NOTIFICATION_CHANNEL_ID_COME_BACK,
        GetAppTitleForNotifications(), body, {}, fireDate, std::to_string(opponent->uniqueId),
        "NOTI_LEAGUES_OPPONENT", GetParticipantAvatarTexture(opponent), {});
}

// Adds two wordings when one more game could carry the user into the next tier, and nothing
// otherwise.
void TBXLeaguesManager::CreateEligibleNextTierNotifications(std::vector<KVTNotification>& list) {
    if (IsInChampionsTier() || IsAtMaxLeagueTier()) return;
    const auto tiers = Tiers();
    const std::int32_t tier = GetHumanPlayerCurrentLeagueTier();
    // The next tier is read at tier + 1, so the last index has to be ruled out first: with 10
    // tiers, tier 9 stops here.
    if (tier + 1 >= static_cast<std::int32_t>(tiers.size())) return;
    const auto& next = tiers[static_cast<std::size_t>(tier + 1)];
    if (!next) return;
    // Both values are point totals. With 500 required and 460 held, 40 are missing; if placement 0
    // pays 50, the notification is made, and if it pays 30, it is not. Zero or less means the goal
    // is already reached, and there is nothing to announce.
    const std::int32_t missing = GetRequiredProgressForNextTier() - GetPlayerCurrentPoints();
    if (missing <= 0 || missing > GetPointsForGameResultPlacement(0)) return;
    const std::string title = LeaguesText(next->tierTitle);
    const auto code = static_cast<std::int32_t>(KVT::Common::KVTRequestCodes::Leagues_AlmostReward);
    // The two wordings share one request code and one time. The first takes the missing points and
    // the tier title, the second the title alone, so the arguments must follow the placeholders of
    // the text in use.
    list.push_back(CreateAlmostTierNotification(
        code, LeaguesTextFormat("TBX_NOTI_LEAGUES_ALMOST_PROMOTE_GENERIC_1", missing, title),
        TomorrowMorning()));
    list.push_back(CreateAlmostTierNotification(
        code, LeaguesTextFormat("TBX_NOTI_LEAGUES_ALMOST_PROMOTE_GENERIC_2", title),
        TomorrowMorning()));
}

void TBXLeaguesManager::CreateEligibleMatchResultsNotifications(
    std::vector<KVTNotification>& list) {
    if (!lastMatchResult.HasMatch()) return;
    // The opponent is looked up in the current configuration by the stored id. If it is not found
    // there, no notification is made, since both the image and the id need the definition.
    const auto opponent =
        FindParticipantDefinitionFromConfig(lastMatchResult.GetOptionalOpponentParticipantId());
    if (!opponent) return;
    using Codes = KVT::Common::KVTRequestCodes;
    const bool won = lastMatchResult.WasWinner();
    const auto code =
        static_cast<std::int32_t>(won ? Codes::Leagues_PostVictory : Codes::Leagues_PostLoss);
    const std::string app = GetAppTitleForNotifications();
    static constexpr const char* kWon[] = {"TBX_NOTI_LEAGUES_WON_GENERIC_1",
                                           "TBX_NOTI_LEAGUES_WON_GENERIC_2"};
    static constexpr const char* kLost[] = {"TBX_NOTI_LEAGUES_LOST_GENERIC_1",
                                            "TBX_NOTI_LEAGUES_LOST_GENERIC_2"};
    // The choice between the two arrays compiles as a range because they have the same length.
    // Adding a text to one of them means adding one to the other too.
    for (const char* key : won ? kWon : kLost)
        list.push_back(CreateOpponentNotification(code, LeaguesTextFormat(key, app),
                                                  TomorrowMorning(), opponent));
}

}  // namespace TBX::Leagues
