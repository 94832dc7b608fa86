// The brain-training manager's lifecycle, saved keys, event deals and
// counts.
#include "events/braintraining/KVTBrainTrainingEventsManager.h"

#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTINotificationManager.h"
#include "meta/minigames/KVTMiniGameBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Events::BrainTraining {

namespace {
// Deals until the next card-point toast: a few, far fewer than this.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTBrainTrainingEventsManager",
    {{KVTBrainTrainingEventsManager::NUM_DEALS_UNTIL_NEXT_TOAST, 0, 100000}}};
}  // namespace

// During construction a virtual call reaches this class's version at most, so an override in the
// concrete game does not take part in these two steps.
KVTBrainTrainingEventsManager::KVTBrainTrainingEventsManager() {
    OnCreate();
    ResetFirebaseEventTimingConfigDataToDefault();
}

KVTBrainTrainingEventsManager::~KVTBrainTrainingEventsManager() {
    // DoFirstUpdate hands the notification manager a reference to this object, so it has to be
    // withdrawn before the object goes. At shutdown there may be no manager left to tell.
    if (auto* n = Common::KVTINotificationManager::instance())
        n->UnRegisterNotificationProvider(*this);
}

void KVTBrainTrainingEventsManager::DoFirstUpdate() {
    if (brainServices.subscribeRemoteConfigActivated)
        brainServices.subscribeRemoteConfigActivated(
            [this] { HandleEventTimingRemoteConfigManagerValuesActivated(); });
    // The timing and point values are settled before the base's first update and the status check,
    // so an event that either of them creates or starts can already use them.
    ValidateAndUpdateLatestEventTimingRemoteConfigData();
    ValidateAndLoadBrainTrainingEventPointsParameters();
    Base::DoFirstUpdate();
    CheckEventsStatus();
    if (auto* n = Common::KVTINotificationManager::instance())
        n->RegisterNotificationProvider(*this);
}

void KVTBrainTrainingEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    Base::DoUpdate(timeVals);
    // The active event is fetched after the base update, so a change of event made there is
    // already seen here.
    auto a = activeEvent();
    if (eventPageController_ == nullptr || !a) return;
    // The cast drops the fraction: 59.9 seconds left reaches the label as 59.
    const double seconds = a->GetTimeRemainingInEvent().TotalSeconds();
    eventPageController_->UpdateTimeLeftLabel(
        static_cast<int>(seconds),
        brainServices.hubTimeLeftText ? brainServices.hubTimeLeftText() : std::string());
    eventPageController_->HandleEventPageInteractivity();
}

// The cloud save also goes through this method, so a value added here is written there too.
void KVTBrainTrainingEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    writer.SetInt(NUM_DEALS_UNTIL_NEXT_TOAST, numDealsUntilNextToastShown);
    writer.SetBool(HAS_VIEWED_FTUE_OVERLAY_KEY, hasViewedFTUEOverlay_);
}

void KVTBrainTrainingEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    // A missing count loads as 0, meaning no deals left to wait, and a stored one is held to the 0
    // to 100000 range of kStoredKeys.
    numDealsUntilNextToastShown =
        kStoredKeys.Clamp(NUM_DEALS_UNTIL_NEXT_TOAST, reader.GetInt(NUM_DEALS_UNTIL_NEXT_TOAST, 0));
    hasViewedFTUEOverlay_ = reader.GetBool(HAS_VIEWED_FTUE_OVERLAY_KEY, false);
}

// Ordinary deals (random, winning and numbered) of a running event, and of
// a completed one whose badge animation the page has not yet taken.
bool KVTBrainTrainingEventsManager::IsPlayingEventDeal() const {
    auto a = activeEvent();
    if (!a || (a->IsEventCompleted() && !a->hasPendingBadgeAnimation)) return false;
    const Common::KVTDealBase* deal = services.CurrentDeal();
    if (deal == nullptr) return false;
    using T = Common::KVTDealBase::Type;
    return deal->type == T::Random || deal->type == T::Winning || deal->type == T::Numbered;
}

void KVTBrainTrainingEventsManager::OnEventGameDealt() {
    // The count stops at zero: from 2, three deals give 1, 0 and 0.
    if (numDealsUntilNextToastShown > 0) --numDealsUntilNextToastShown;
}

bool KVTBrainTrainingEventsManager::HasCollectedAllMiniGamePoints() const {
    auto a = activeEvent();
    // No active event also gives false, so a caller that must tell this from points still being
    // open has to ask HasActiveEvent as well.
    return a && a->HasCollectedAllMiniGamePoints();
}

void KVTBrainTrainingEventsManager::IncrementCompletedMiniGames() {
    // A mini game finished while no event is active is not counted.
    if (auto a = activeEvent()) a->IncrementCompletedMiniGames();
}

bool KVTBrainTrainingEventsManager::IsMiniGameActive() const {
    const auto* g = GetMiniGame();
    return g != nullptr && g->IsActive();
}

std::int32_t KVTBrainTrainingEventsManager::GetNumMiniGamesCompleted() const {
    auto a = activeEvent();
    // The running event and the archive are added together, so 3 games now and 10 archived give
    // 13. The sum holds only while an event is never in both places at once.
    const std::int32_t active = a ? a->totalMiniGamesCompleted : 0;
    const auto* c = brainTrainingEventArchiveCollection();
    return active + (c ? c->GetNumMiniGamesCompleted() : 0);
}

std::int32_t KVTBrainTrainingEventsManager::GetNumRewardsEarned() const {
    auto a = activeEvent();
    // The running event adds at most 1, whichever tier it has reached, and 0 when it has no
    // rewards status.
    const std::int32_t active =
        a && a->rewardsStatus() && a->rewardsStatus()->IsRewardEarned() ? 1 : 0;
    const auto* c = brainTrainingEventArchiveCollection();
    return active + (c ? c->GetNumRewardsEarned() : 0);
}

void KVTBrainTrainingEventsManager::LogAnalytics(
    std::string_view name, const std::map<std::string, std::string, std::less<>>& params) const {
    // Empty parameters go out as a null pointer. Otherwise the pointer refers to the caller's map,
    // which may be a temporary that ends with the call.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name,
                            params.empty() ? nullptr : &params);
}

}  // namespace KVT::Events::BrainTraining
