// The jigsaw manager's lifecycle, saved keys, instances and archives, the
// parameters in force (remote values, each defaulted or clamped) and its
// queries.
#include "events/jigsaw/KVTJigsawEventsManager.h"

#include <algorithm>

#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::Jigsaw {

using Common::KVTDateTime;
using Hub = Common::KVTIEventsHubManager;

KVTJigsawEventsManager::KVTJigsawEventsManager() {
    // The service is looked up on each call, not captured here, so jigsawServices may be filled in
    // after construction; until then the lock has no effect on input.
    uiInputLock.setInputEnabled = [this](bool on) {
        if (jigsawServices.setUIInputEnabled) jigsawServices.setUIInputEnabled(on);
    };
    OnCreate();
    // Puts the defaults in force, so that a query made before DoFirstUpdate reads the remote
    // values already finds usable parameters.
    ResetFirebaseEventInstanceParamsToDefault();
}

KVTJigsawEventsManager::~KVTJigsawEventsManager() {
    // A board that outlives the manager no longer reaches it.
    if (auto* screen = jigsawController.Get()) {
        screen->onPuzzleEventPuzzleBoardViewed -= boardViewedListener_;
        // Cleared only while the screen still points here; a screen that has since been given
        // another manager keeps that one.
        if (screen->jigsawEventsManager == this) screen->jigsawEventsManager = nullptr;
    }
}

Common::KVTRandom& KVTJigsawEventsManager::random() {
    return Common::KVTUtil::GetSharedRandom();
}

// ---------------------------------------------------------------------------
// Lifecycle and saved keys

void KVTJigsawEventsManager::RememberGameLogic() {
    // Fills in the two game queries from the current game logic. Each is set only when empty, so a
    // callback supplied from outside wins. Without game logic the method returns early and leaves
    // both as they were.
    const auto* gameManager = Common::KVTIGameManagerBase::instance();
    kvtGameLogic = gameManager ? gameManager->gameLogicBase() : nullptr;
    if (!kvtGameLogic) return;
    if (!jigsawServices.isGameInProgress)
        jigsawServices.isGameInProgress = [this] {
            // Reads the member at call time, so a later call that finds other game logic, or none,
            // takes effect without replacing the callback. With none, no game counts as in
            // progress.
            return kvtGameLogic && kvtGameLogic->IsGameInProgress();
        };
    if (!services.currentDeal)
        services.currentDeal = [this]() -> const Common::KVTDealBase* {
            return kvtGameLogic ? kvtGameLogic->currentDeal() : nullptr;
        };
}

void KVTJigsawEventsManager::DoFirstUpdate() {
    if (jigsawServices.subscribeRemoteConfigActivated)
        jigsawServices.subscribeRemoteConfigActivated(
            [this] { OnRemoteConfigManagerValuesActivated(); });
    // The parameters come before the base update and the event check, so both run with the remote
    // values in force instead of the constructor's defaults.
    UpdateDataWithFirebaseRemoteConfigValues();
    Base::DoFirstUpdate();
    RememberGameLogic();
    ClearPendingAwardedPiece();
    UpdateLatestDateTimeEver();
    CheckEventsStatus();
    // Fetched only after CheckEventsStatus, so the steps below work on the event that is active
    // once that check is done. It may be null, hence the test before the extra pieces.
    auto active = activeEvent();
    ConfigureActiveEvent(active);
    if (active && active->shouldReceiveExtraPiecesAfterReset)
        AwardExtraPieces(GetNumExtraPiecesToAward(), nullptr);
}

void KVTJigsawEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    Base::DoUpdate(timeVals);
    auto active = activeEvent();
    if (auto* screen = jigsawController.Get(); screen && active) {
        // The cast below drops the fraction: 59.9 seconds left reach the label as 59. The text is
        // empty when no hubTimeLeftText service is set.
        const double seconds = active->GetTimeRemainingInEvent().TotalSeconds();
        const std::string text =
            jigsawServices.hubTimeLeftText ? jigsawServices.hubTimeLeftText(true) : std::string();
        screen->UpdateTimeLeftLabel(static_cast<std::int32_t>(seconds), text);
    }
}

void KVTJigsawEventsManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    // The base state goes first, then five flags under their own keys. LoadMyData reads the same
    // keys, so a flag added here needs its counterpart there.
    Base::SaveMyData(writer);
    writer.SetBool(VIEWED_ACTIVE_KEY, hasViewedActiveEventPuzzleMenu);
    writer.SetBool(VIEWED_EVER_KEY, hasViewedPuzzleMenu);
    writer.SetBool(POINTER_DISMISSED_KEY, hasJigsawPointerDismissed);
    writer.SetBool(AUTO_PLACEMENT_ON_KEY, isAutoPlacementToggledOn);
    writer.SetBool(EARNED_ANIMATION_KEY, hasSeenEarnedPieceAnimation);
}

void KVTJigsawEventsManager::LoadMyData(Common::KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    // A key that is absent, as in a first save, reads as false: not viewed, not dismissed, auto
    // placement off.
    hasViewedActiveEventPuzzleMenu = reader.GetBool(VIEWED_ACTIVE_KEY, false);
    hasViewedPuzzleMenu = reader.GetBool(VIEWED_EVER_KEY, false);
    hasJigsawPointerDismissed = reader.GetBool(POINTER_DISMISSED_KEY, false);
    isAutoPlacementToggledOn = reader.GetBool(AUTO_PLACEMENT_ON_KEY, false);
    hasSeenEarnedPieceAnimation = reader.GetBool(EARNED_ANIMATION_KEY, false);
}

// ---------------------------------------------------------------------------
// Instances, archives and deals

void KVTJigsawEventsManager::HandleEventSelectedTyped(const std::shared_ptr<Instance>&) {
    ShowPuzzleUI("EventHub");
    // The parameters are built after the board has been asked to show, so they describe the state
    // that ShowPuzzleUI leaves behind.
    LogAnalytics("ClickedEventHubPlayCurrentEvent", CreateJigsawAnalyticsParams());
}

int KVTJigsawEventsManager::CompareProgress(const Instance& a, const Instance& b) const {
    // Three-way result on the pieces awarded for each instance's current puzzle: 3 against 5 gives
    // -1, 5 against 3 gives 1, equal counts give 0.
    const std::int32_t pa = a.GetNumPiecesAwardedForCurrentPuzzle();
    const std::int32_t pb = b.GetNumPiecesAwardedForCurrentPuzzle();
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

System::DateTime KVTJigsawEventsManager::GetFirstDefinitionDateTime() const {
    // The first definition's id encodes its date as an integer. An empty list, a null first entry
    // or an id rejected as out of range all fall through to 1 January 2023.
    const auto list = GetEventDefinitionsTyped();
    if (!list.empty() && list.front()) {
        try {
            return Common::KVTUtil::ConvertIntToDate(list.front()->definitionId());
        } catch (const std::out_of_range&) {
        }
    }
    return System::DateTime(2023, 1, 1);
}

// ---------------------------------------------------------------------------
// Parameters in force

void KVTJigsawEventsManager::ResetFirebaseEventInstanceParamsToDefault() {
    firebaseEventRefreshDayOfWeek = defaultEventRefreshDayOfWeek;
    firebaseEventDurationInDays = defaultEventDurationInDays;
    firebaseNumPuzzles = defaultNumPuzzles;
    firebasePuzzleSize = defaultPuzzleSize;
    firebasePiecesAwarded = defaultPiecesAwarded;
    firebaseAutoPlacementFeatureAvailable = defaultAutoPlacementFeatureAvailable;
}

System::DayOfWeek KVTJigsawEventsManager::FireBaseIntToDayOfWeek(std::int32_t day) const {
    // Only 0 to 6 map to a weekday. A remote 7 or -1 yields the default day, which keeps the cast
    // below within the enum.
    if (day < 0 || day > 6) return defaultEventRefreshDayOfWeek;
    return static_cast<System::DayOfWeek>(day);
}

void KVTJigsawEventsManager::UpdateDataWithFirebaseRemoteConfigValues() {
    // Resetting first means that both early returns leave plain defaults, with nothing remaining
    // from an earlier remote read.
    ResetFirebaseEventInstanceParamsToDefault();
    if (!ShouldUseFirebaseDataForEventParameters()) return;
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (!remote) return;
    firebaseEventRefreshDayOfWeek = FireBaseIntToDayOfWeek(remote->GetRemoteConfigValueInt(
        START_DAY_KEY, static_cast<std::int32_t>(defaultEventRefreshDayOfWeek)));
    firebaseEventDurationInDays =
        remote->GetRemoteConfigValueInt(DURATION_KEY, defaultEventDurationInDays);
    // The count has a lower bound only, applied here and not in ValidateFirebaseParameters: a
    // remote 0 or -2 becomes 1.
    firebaseNumPuzzles =
        std::max(1, remote->GetRemoteConfigValueInt(NUM_PUZZLES_KEY, defaultNumPuzzles));
    firebasePuzzleSize.clear();
    // The remote keys count from 1 while the list counts from 0, so entry 0 is read with "1" put
    // into the key. The loop runs over the defaults, so the list keeps their length whatever the
    // remote side holds.
    for (std::size_t i = 0; i < defaultPuzzleSize.size(); ++i) {
        const std::string key = Common::FormatCompositeLenient(
            PUZZLE_SIZE_KEY, std::vector<std::string>{std::to_string(i + 1)});
        firebasePuzzleSize.push_back(remote->GetRemoteConfigValueInt(key, defaultPuzzleSize[i]));
    }
    firebaseAutoPlacementFeatureAvailable =
        remote->GetRemoteConfigValueBool(AUTO_PLACEMENT_KEY, defaultAutoPlacementFeatureAvailable);
    firebasePiecesAwarded =
        remote->GetRemoteConfigValueInt(PIECES_AWARDED_KEY, defaultPiecesAwarded);
    // Has to come last, since it checks the raw numbers stored above.
    ValidateFirebaseParameters();
}

void KVTJigsawEventsManager::ValidateFirebaseParameters() {
    // The duration moves to the nearest limit, so 0 becomes 1 and too long a value becomes
    // NUM_DAYS_IN_WEEK. Puzzle sizes and pieces awarded are treated differently: one out of range
    // is replaced by its default, for a size the default of the same position.
    firebaseEventDurationInDays = std::clamp(firebaseEventDurationInDays, 1, NUM_DAYS_IN_WEEK);
    for (std::size_t i = 0; i < firebasePuzzleSize.size() && i < defaultPuzzleSize.size(); ++i)
        if (firebasePuzzleSize[i] < MIN_PUZZLE_SIZE || firebasePuzzleSize[i] > MAX_PUZZLE_SIZE)
            firebasePuzzleSize[i] = defaultPuzzleSize[i];
    if (firebasePiecesAwarded < MIN_PIECES_AWARDED || firebasePiecesAwarded > MAX_PIECES_AWARDED)
        firebasePiecesAwarded = defaultPiecesAwarded;
}

void KVTJigsawEventsManager::OnRemoteConfigManagerValuesActivated() {
    // The parameters must be refreshed before the check, which compares the upcoming event with
    // them.
    UpdateDataWithFirebaseRemoteConfigValues();
    CheckFireBaseEventDataChanges();
}

void KVTJigsawEventsManager::CheckFireBaseEventDataChanges() {
    if (!NeedToUpdateUpcomingEvent()) return;
    // The list is emptied so that the upcoming event is made anew under the changed parameters.
    // The active event is not touched here.
    upcomingEvents.clear();
    AttemptToCreateUpcomingEvent(true);
}

bool KVTJigsawEventsManager::NeedToUpdateUpcomingEvent() const {
    auto upcoming = upcomingEvent();
    if (!upcoming) return false;
    // The cast cuts to whole days, so 6.9 days count as 6 and differ from a parameter of 7.
    const auto days = static_cast<std::int32_t>(upcoming->GetEventDuration().TotalDays());
    // Only the start weekday and the length are compared. A new puzzle count, puzzle size or
    // number of pieces awarded does not by itself cause the upcoming event to be rebuilt.
    return upcoming->GetEventStartTime().DayOfWeek() != firebaseEventRefreshDayOfWeek ||
           days != firebaseEventDurationInDays;
}

std::int32_t KVTJigsawEventsManager::GetPuzzleSizeForPuzzleNumber(std::int32_t n) const {
    // The number is zero-based. Out of range gives 0 without logging, unlike the default lookup
    // below, which reports the error.
    if (n < 0 || n >= static_cast<std::int32_t>(firebasePuzzleSize.size())) return 0;
    return firebasePuzzleSize[static_cast<std::size_t>(n)];
}

std::int32_t KVTJigsawEventsManager::GetDefaultPuzzleSizeForPuzzleNumber(std::int32_t n) const {
    if (n < 0 || n >= static_cast<std::int32_t>(defaultPuzzleSize.size())) {
        Common::KVTLogger::LogErrorFormat(
            "Unable to find puzzle size for puzzle number {0}! Index out of range - We only have "
            "{1} puzzle sizes data!",
            n, static_cast<std::int32_t>(defaultPuzzleSize.size()));
        return 0;
    }
    return defaultPuzzleSize[static_cast<std::size_t>(n)];
}

std::optional<Common::KVTPuzzleShape>
KVTJigsawEventsManager::GetPuzzleShapeForPuzzleNumberNextEvent(std::int32_t n) {
    // One number serves as both rows and columns, so a size of 5 asks for a cut of 5 x 5, or 25
    // pieces. The result is empty when the pool has no cut of that size, so callers must check it.
    const std::int32_t size = GetPuzzleSizeForPuzzleNumber(n);
    return jigsawEventsData.GetPuzzleShapeForSize(size, size, random());
}

// ---------------------------------------------------------------------------
// Queries

bool KVTJigsawEventsManager::ShouldShowJigsawPointer() const {
    auto a = activeEvent();
    if (hasJigsawPointerDismissed || !a) return false;
    // Needs a piece waiting in the holding area while the first puzzle has none placed, so placing
    // the first piece there ends the pointer even if it was not dismissed.
    return a->GetNumPiecesCompletedForPuzzleIndex(0) == 0 && a->holdingAreaPieceCount > 0;
}

bool KVTJigsawEventsManager::ShouldShowPuzzleBoxAnimation() const {
    auto a = activeEvent();
    if (!a || a->numPuzzles() == 0) return false;
    // Requires an empty holding area where the pointer requires a filled one, so the two hints
    // cannot both apply. Having viewed the active event's puzzle menu also rules it out.
    return a->GetNumPiecesCompletedForPuzzleIndex(0) == 0 && a->holdingAreaPieceCount == 0 &&
           !hasViewedActiveEventPuzzleMenu;
}

bool KVTJigsawEventsManager::ShouldFlashJigsawScreenPlayButton() const {
    auto a = activeEvent();
    // Stays null without an active event or a current puzzle, and the test below then answers
    // false before anything is read through it.
    const auto* p = a ? a->GetCurrentPuzzleData() : nullptr;
    return p && !p->IsPuzzleCompleted() && !p->rewardCollected &&
           !S::Ask(jigsawServices.isGameInProgress);
}

std::string KVTJigsawEventsManager::GetPuzzleIconShadow() const {
    // Without a definition collection the result is an empty string; the four getters that follow
    // keep to the same rule.
    const auto* c = jigsawEventDefinitionCollection();
    return c ? c->eventHubIconShadow() : std::string();
}

std::string KVTJigsawEventsManager::GetPuzzleIconLockedOverlay() const {
    const auto* c = jigsawEventDefinitionCollection();
    return c ? c->eventHubLockedOverlay() : std::string();
}

std::string KVTJigsawEventsManager::GetSharedEventHubBackground() const {
    const auto* c = jigsawEventDefinitionCollection();
    return c ? c->sharedEventHubBackground() : std::string();
}

std::string KVTJigsawEventsManager::GetEventHubIconBarIcon() const {
    const auto* c = jigsawEventDefinitionCollection();
    return c ? c->eventHubIconBarIcon : std::string();
}

std::string KVTJigsawEventsManager::GetEventHubIconBarEmptyIcon() const {
    const auto* c = jigsawEventDefinitionCollection();
    return c ? c->eventHubIconBarEmptyIcon() : std::string();
}

void KVTJigsawEventsManager::LogAnalytics(std::string_view name, const Params& params) const {
    // Without an analytics manager the event is dropped silently. The parameters go by address and
    // still belong to the caller.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, name, &params);
}

}  // namespace KVT::Events::Jigsaw
