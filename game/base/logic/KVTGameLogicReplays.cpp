/*
 * Restarts the current deal, plays back a deal's solution, compares deals with textual
 * descriptions and forwards multiplayer events to the services concerned. A solution replay resets
 * the player and replay states, hands control to the replayer and gets it back in
 * OnReplayCompleted, which chooses the closing message. A multiplayer match is requested
 * asynchronously, and its replayer is then told of pauses and forfeits until it is released.
 */
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/replay/KVTDealReplayer.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIEventDealManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTMessageBoxConfig.h"

namespace KVT::Common {

void KVTGameLogic::CreateReplayer() {
    replayer = std::make_unique<KVTDealReplayer>(*this);
}

void KVTGameLogic::DealReplay(bool fromSMHTW) {
    currReplayFromSMHTW = fromSMHTW;
    if (fromSMHTW) SetLastKnownEntryPoint(KVTDealReplayer::ENTRY_POINT_SHOW_ME_HOW_TO_WIN);
    // An event playing its own deal replays it (or eases its objective) itself.
    KVTIEventDealManager* event = nullptr;
    // The first event that claims the deal gets it, in the order holiday, travel, souvenir,
    // weekly. Availability is tested before instance() is used, since the pointer isn't checked.
    if (KVTIHolidayEventsManager::IsFeatureAvailable() &&
        KVTIHolidayEventsManager::instance()->IsPlayingEventDeal())
        event = KVTIHolidayEventsManager::instance();
    else if (KVTITravelEventsManager::IsFeatureAvailable() &&
             KVTITravelEventsManager::instance()->IsPlayingEventDeal())
        event = KVTITravelEventsManager::instance();
    else if (KVTITravelSouvenirEventsManager::IsFeatureAvailable() &&
             KVTITravelSouvenirEventsManager::instance()->IsPlayingEventDeal())
        event = KVTITravelSouvenirEventsManager::instance();
    else if (auto* deal = currDealBase(); KVTIWeeklyEventsManager::IsFeatureAvailable() && deal &&
                                          deal->type == KVTDealBase::Type::WeeklyEvent)
        event = KVTIWeeklyEventsManager::instance();
    if (event) {
        event->ReplayOrEaseDealObjective();
        return;
    }
    DealGame(CurrentDealShared(), true);
}

void KVTGameLogic::ReplaySolutionForDeal(std::shared_ptr<KVTDealBase> deal) {
    if (!deal || !deal->IsValidDeal()) {
        KVTLogger::LogError(
            "Attempting to use Show Me How To Win on an invalid deal. Exiting early.");
        return;
    }
    // Both states are reset further down, so a replay is refused unless the game is in its normal
    // state; starting during a deal would reset them under it.
    if (gameState() != State::Normal) {
        KVTLogger::LogError("Attempting to use Show Me How to Win while a game is being dealt.");
        return;
    }
    if (!deal->CanViewShowMeHowToWin() || !replayer) return;
    // Both states go back to their start before the replayer runs, so that the solution isn't
    // played on top of moves already made.
    if (auto* player = playerLogicStateBase()) player->ResetToBeginning();
    if (auto* replay = replayLogicStateBase()) replay->ResetState();
    replayer->ReplaySolution(
        std::move(deal), [this](bool wasStopped) { OnReplayCompleted(wasStopped); },
        KVTDealReplayer::ReplaySpeed::Double);
}

void KVTGameLogic::StopReplay() {
    if (replayer && replayer->IsActive()) replayer->StopReplay();
}

void KVTGameLogic::OnReplayCompleted(bool replayWasStopped) {
    if (auto* p = playfieldBase()) {
        // Puts the cards in their places whichever way the replay ended, since a stop can come
        // while some are still on the move.
        p->PositionAllCards();
        if (auto* deck = p->deck()) deck->SetCardsVisiblity(false);
    }
    if (auto* ui = KVTIUIManagerBase::instance()) {
        KVTMessageBoxConfig box;
        // A replay that was neither stopped nor won has run out of steps without solving the deal,
        // so the error message is shown. In the other cases the player can choose between the menu
        // and playing the deal.
        if (replayWasStopped || HasGameBeenWon()) {
            box.title = "SMHTW_REPLAY_TITLE";
            box.message = "SMHTW_REPLAY_MESSAGE";
            box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_";
            box.button1 = {"MENU", Guarded([this] { OnReplayCompleteNewDeal(); })};
            box.button2 = {"YES", Guarded([this] { OnReplayCompleteRedeal(); })};
        } else {
            box.title = "SMHTW_SOLUTION_ERROR_TITLE";
            box.message = "SMHTW_SOLUTION_ERROR_BODY";
            box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
            box.button1 = {"OK", {}};
            box.button2Hidden = true;
        }
        ui->ShowMessageBox(std::move(box));
    }
    // Comes last, after the outcome has been read and the message built from it.
    if (replayer) replayer->ResetReplayer();
}

namespace {

// A date of "M/d/yyyy" or "yyyy-MM-dd", a time after it ignored; none for
// any other text.
std::optional<System::DateTime> ParseDate(std::string_view text) {
    // With no space or T in the text, end is npos and substr takes the whole of it.
    const std::size_t end = text.find_first_of(" T");
    const std::string_view date = text.substr(0, end);
    const char sep = date.find('/') != std::string_view::npos ? '/' : '-';
    std::int32_t f[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = date.find(sep, start);
        // The first two fields must be followed by a separator and the third must not. "5/3" fails
        // at the second field and "5/3/2024/1" at the third, while "5/3/2024" passes.
        if ((i < 2) == (at == std::string_view::npos)) return std::nullopt;
        // For the last field at is npos, so the length is far too large and substr cuts it at the
        // end of the text.
        auto value = Extensions::TryParseInt32(date.substr(start, at - start));
        if (!value) return std::nullopt;
        f[i] = *value;
        start = at + 1;
    }
    // TryCreate takes year, month, day. "5/3/2024" fills f with 5, 3, 2024 and is passed as 2024,
    // 5, 3; the dashed form is already in that order.
    return sep == '/' ? System::DateTime::TryCreate(f[2], f[0], f[1])
                      : System::DateTime::TryCreate(f[0], f[1], f[2]);
}

}  // namespace

// Matching is lenient: a Random description accepts any deal, and one without details accepts any
// deal of its type. Details narrow the match only for winning, numbered and daily deals.
bool KVTGameLogic::DealMatchesDescription(const KVTDealBase& deal,
                                          const KVTDealDescription& description) const {
    using Type = KVTDealBase::Type;
    if (description.dealType == Type::Random) return true;
    if (description.dealType != deal.type) return false;
    const std::string& info = description.dealInfo;
    if (info.empty()) return true;
    switch (deal.type) {
        case Type::Winning:
        case Type::Numbered: {
            auto id = Extensions::TryParseInt32(info);
            // Text that isn't a number doesn't exclude the deal: "42" requires gameId 42, but
            // "abc" matches whatever the id.
            return !id || *id == deal.gameId;
        }
        case Type::Daily: {
            if (info == "Today") return deal.date.Date() == KVTDateTime::Today().Date();
            auto date = ParseDate(info);
            // An unreadable date likewise matches. Otherwise the calendar days are compared and
            // the time of day is left out.
            return !date || date->Date() == deal.date.Date();
        }
        default:
            return true;
    }
}

void KVTGameLogic::RequestMultiplayerMatch() {
    auto* manager = KVTIMultiplayerManager::instance();
    if (manager == nullptr) {
        KVTLogger::LogError("Requesting a multiplayer match with a NULL manager");
        return;
    }
    // The answer arrives through a callback, possibly much later, hence the Guarded wrapper around
    // the use of this.
    manager->RequestMultiplayerMatch(
        Guarded([this](std::optional<KVTMultiplayerGhostMatches> matches) {
            OnMultiplayerMatchRequestCompleted(std::move(matches));
        }));
}

void KVTGameLogic::OnMultiplayerMatchRequestCompleted(
    std::optional<KVTMultiplayerGhostMatches> matches) {
    // An empty result is treated as a network problem and leaves the current game as it was.
    if (matches) {
        DoStartMultiplayerMatch(*matches);
    } else if (auto* ui = KVTIUIManagerBase::instance()) {
        ui->ShowNetworkNotAvailableMessageBox({});
    }
}

void KVTGameLogic::OnMultiplayerMatchEnded() {
    // Ends play but keeps multiplayerReplayer; OnMultiplayerEnded is what releases it and clears
    // the cached matches.
    if (auto* s = logicStateBase()) s->gameInProgress = false;
    StopAutoComplete();
}

void KVTGameLogic::OnMultiplayerEnded() {
    multiplayerReplayer.reset();
    if (auto* manager = KVTIMultiplayerManager::instance()) manager->ClearCachedMatches();
    if (auto* ads = KVTIAdManager::instance(); ads && ads->AreAdsEnabled())
        ads->DisplayAd({}, {}, {});
}

void KVTGameLogic::OnMultiplayerMatchForfeited(bool silent) {
    if (!IsPlayingMultiplayerMatch()) return;
    // The replayer hears of the forfeit first, and OnGameLost runs while it still exists.
    // Releasing it any earlier would leave this call with a null pointer.
    multiplayerReplayer->OnMultiplayerMatchForfeited(silent);
    OnGameLost();
    multiplayerReplayer.reset();
}

std::optional<KVTMultiplayerGhostMatch> KVTGameLogic::GetGhostMatchFromCurrentGame() const {
    auto* state = logicStateBase();
    if (state == nullptr || state->currDealBase() == nullptr) return std::nullopt;
    auto* gm = KVTGameManagerBase::instance();
    // The nickname is passed by pointer, null when there is no game manager. A game without a
    // state or deal has already given an empty result.
    return state->ToGhostMatch(gm ? &gm->nickname : nullptr);
}

void KVTGameLogic::OnPause() {
    // IsPlayingMultiplayerMatch() must imply that multiplayerReplayer is set, as the pointer is
    // used here and in OnResume on the strength of that test alone.
    if (IsPlayingMultiplayerMatch()) multiplayerReplayer->OnAppPause();
}

void KVTGameLogic::OnResume() {
    if (IsPlayingMultiplayerMatch()) multiplayerReplayer->OnAppResume();
}

}  // namespace KVT::Common
