/*
 * Passes lifecycle calls on to the managers collected at load and sends the game's prompts and
 * toolbar questions to the first one with an active event. LoadMyData has to run first, since it
 * fills the lists the other methods walk. DoFirstUpdate then settles which event is active, and
 * HandleAdParamsReady does so again when the ad parameters arrive. The active event is not stored
 * here but read from the managers on each call, so a manager destroyed with its scene object
 * simply stops counting.
 */
#include "competition/timedevents/KVTTimedEventLibraryManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/localization/KVTLocalization.h"
#include "game/base/services/KVTIAdManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::TimedEvents {

KVTTimedEventLibraryManager::~KVTTimedEventLibraryManager() {
    // The registered callback captures this, so it must not outlive the object.
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

void KVTTimedEventLibraryManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // Both lists are emptied together because ManagerAt uses one index for both; a second load
    // starts afresh.
    eventManagers.clear();
    managerHandles_.clear();
    if (const auto* root = sceneObject.Get()) root->CollectInChildren(eventManagers);
    // The manager interface does not derive from Component, so the cast crosses over to the
    // component side of the same object. One handle is added per manager, which keeps the indexes
    // equal.
    for (auto* manager : eventManagers)
        managerHandles_.emplace_back(dynamic_cast<Engine::Component*>(manager));
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.LoadMyData(reader); });
}

void KVTTimedEventLibraryManager::DoFirstUpdate() {
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.DoFirstUpdate(); });
    UpdateActiveEventStatusIfNeeded();
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTTimedEventLibraryManager.HandleAdParamsReady",
                                       [this] { HandleAdParamsReady(); });
}

void KVTTimedEventLibraryManager::DoUpdate(Common::KVTTimeVals timeVals) {
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.DoUpdate(timeVals); });
}

void KVTTimedEventLibraryManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.SaveMyData(writer); });
}

void KVTTimedEventLibraryManager::HandleAdParamsReady() {
    // The managers take in the parameters first, so the choice of the active event below sees what
    // they changed.
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.HandleAdParamsReady(); });
    UpdateActiveEventStatusIfNeeded();
}

void KVTTimedEventLibraryManager::UpdateActiveEventStatusIfNeeded() {
    // An active event keeps its place: a new one is sought only when there is none or a manager
    // has just given its event up.
    if (!HasActiveEvent() || AttemptToDeactivateEvent()) AttemptToActivateEvent();
    auto* ui = UI::KVTUIManager::instance();
    if (auto* active = GetActiveManager(); ui && active && active->ShouldShowToolbar())
        if (const auto asset = active->GetToolbarAsset()) ui->SetupTimedEventToolbar(*asset);
    // Runs without an active event too, so the toolbar is also refreshed after an event has ended.
    if (ui) ui->UpdateTimedEventToolbar(false);
}

KVTITimedEventManagerBase* KVTTimedEventLibraryManager::GetActiveManager() const {
    for (std::size_t i = 0; i < eventManagers.size(); ++i)
        if (auto* manager = ManagerAt(i); manager && manager->GetActiveEvent()) return manager;
    return nullptr;
}

KVTITimedEventData* KVTTimedEventLibraryManager::GetActiveEvent() const {
    auto* manager = GetActiveManager();
    return manager ? manager->GetActiveEvent() : nullptr;
}

bool KVTTimedEventLibraryManager::AttemptToDeactivateEvent() {
    if (!HasActiveEvent()) return false;
    bool any = false;
    // The manager call stands left of the || so that each manager is asked even after one has said
    // yes.
    ForEachManager(
        [&](KVTITimedEventManagerBase& m) { any = m.AttemptToDeactivateEvent() || any; });
    return any;
}

bool KVTTimedEventLibraryManager::AttemptToActivateEvent() {
    if (HasActiveEvent()) return false;
    bool activated = false;
    // HasActiveEvent is asked again before each manager, so the first in scene order to activate
    // an event wins and the later ones are not tried.
    for (std::size_t i = 0; i < eventManagers.size() && !HasActiveEvent(); ++i)
        if (auto* manager = ManagerAt(i))
            activated = manager->AttemptToActivateEvent() != nullptr || activated;
    return activated;
}

bool KVTTimedEventLibraryManager::ShouldShowToolbar() const {
    auto* manager = GetActiveManager();
    return manager && manager->ShouldShowToolbar();
}

void KVTTimedEventLibraryManager::HandleToolbarButtonClicked() {
    if (auto* manager = GetActiveManager()) manager->HandleToolbarButtonClicked();
}

void KVTTimedEventLibraryManager::OnGameWon() {
    if (auto* manager = GetActiveManager()) manager->OnGameWon();
}

bool KVTTimedEventLibraryManager::ShowStartupPrompts() {
    auto* manager = GetActiveManager();
    return manager && manager->ShowStartupPrompts();
}

bool KVTTimedEventLibraryManager::ShowPromptForDeal() {
    auto* manager = GetActiveManager();
    return manager && manager->ShowPromptForDeal();
}

bool KVTTimedEventLibraryManager::ShowAfterGamePrompts() {
    auto* manager = GetActiveManager();
    return manager && manager->ShowAfterGamePrompts();
}

bool KVTTimedEventLibraryManager::WillOverrideUpcomingResultsScreenWindowInAudio() const {
    auto* manager = GetActiveManager();
    return manager && manager->WillOverrideUpcomingResultsScreenWindowInAudio();
}

void KVTTimedEventLibraryManager::ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                                         Common::KVTResultsView& screen) {
    if (auto* manager = GetActiveManager()) manager->ConfigureResultsScreen(result, screen);
}

// No active manager and a manager that wants no bubble both give an empty string, so callers
// cannot tell them apart.
std::string KVTTimedEventLibraryManager::GetToolbarMessageText() {
    auto* manager = GetActiveManager();
    if (!manager) return {};
    return manager->GetToolbarMessageText().value_or(std::string());
}

// Goes to each existing manager, whether or not it has an active event, unlike the prompts above.
void KVTTimedEventLibraryManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    ForEachManager([&](KVTITimedEventManagerBase& m) { m.PopulatePlayerData(data); });
}

// The prefix and the builder must be different strings, since the builder is emptied before the
// prefix is read.
void KVTTimedEventLibraryManager::SetTimeLeftText(const std::string& prefix, std::string& builder,
                                                  double approximateSecondsLeft) {
    builder.clear();
    builder += prefix;
    // Fractions are dropped before the comparison: 86400.9 becomes 86400 and still shows hours,
    // while 86401 is over a day and shows 2 days.
    const double truncated = std::trunc(approximateSecondsLeft);
    // No time known (NaN) reads as the most time there is.
    if (!std::isnan(truncated) && truncated <= SECONDS_PER_DAY) {
        const double clamped = std::max(0.0, truncated);
        Content::KVTLocalization::AppendTimeStringHours(static_cast<std::int32_t>(clamped),
                                                        builder);
        return;
    }
    // The day count is a 32-bit number: more days than it holds show its
    // largest value.
    constexpr double kMostDays = std::numeric_limits<std::int32_t>::max();
    // The cap comes before the cast below, because converting a double too large for the integer
    // is undefined. 259200 seconds give 3 days, 259201 give 4.
    const double days = std::isnan(truncated)
                            ? kMostDays
                            : std::min(kMostDays, std::ceil(truncated / SECONDS_PER_DAY));
    builder += Content::KVTLocalization::Get(Content::LocKey::KVT::SPECIAL_EVENTS_TIME_DAYS_LEFT,
                                             std::to_string(static_cast<std::int32_t>(days)));
}

}  // namespace KVT::TimedEvents
