/*
 * Carries out the state changes of one event and its saving and loading. Cans are added to the
 * unused and the earned counters together, and a finished board turns the current tier index into
 * a garden status before the manager raises that index. The tier count, can configuration, hub
 * background and theme are not held here but fetched through the manager singleton on each call,
 * so the results depend on the manager and its garden definition being set. Loading depends on
 * them too, because the tier count limits how many completed boards are read.
 */
#include "events/royalgarden/KVTRoyalGardenEventInstance.h"

#include <string>

#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIEventsHubManager.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Manager = KVTRoyalGardenEventsManager;

// Puts the index in place of "{0}", so i = 2 gives "RoyalGardenCompletedGameData2.". The constant
// must keep the "{0}": without it find returns npos and replace throws std::out_of_range.
std::string CompletedPrefix(std::int32_t i) {
    std::string p(KVTRoyalGardenEventInstance::COMPLETED_GARDEN_GAME_DATA_KEY_PREFIX);
    p.replace(p.find("{0}"), 3, std::to_string(i));
    return p;
}

}  // namespace

KVTRoyalGardenEventInstance::KVTRoyalGardenEventInstance(
    std::shared_ptr<KVTRoyalGardenEventDefinition> definition) {
    InitWithDefinition(std::move(definition));
}

KVTRoyalGardenEventInstance::KVTRoyalGardenEventInstance(DefinitionLookup lookup)
    : Base(std::move(lookup)) {}

// Without a definition the path is empty, which means no sprite.
std::string KVTRoyalGardenEventInstance::GetEventHubIconLockedOverlay() const {
    return eventDefinition() ? eventDefinition()->royalGardenEventAssets().lockedOverlaySprite()
                             : std::string();
}

// The background is shared by the whole kind, so it comes from the manager's collection and not
// from this event's definition.
std::string KVTRoyalGardenEventInstance::GetEventHubBackground() const {
    auto* m = Manager::instance();
    return m ? m->GetSharedEventHubBackground() : std::string();
}

std::optional<KVTEventHubWidgetThemeDefinition> KVTRoyalGardenEventInstance::GetEventHubTheme()
    const {
    auto* m = Manager::instance();
    // No value is returned just when there is no manager. A manager without a matching collection
    // still yields a theme, a default-constructed one.
    if (!m) return std::nullopt;
    return m->GetEventHubTheme();
}

// The lookup passes through the manager, so a missing manager and a missing garden definition both
// give 0. IsValid is then false, and an index of 0 already counts as all tiers completed.
std::int32_t KVTRoyalGardenEventInstance::GetNumberOfLevelsInEvent() const {
    const auto* d = KVTRoyalGardenDefinition::instance();
    return d ? static_cast<std::int32_t>(d->tierDatas().size()) : 0;
}

// A fraction from 0 to 1, not a number out of 100: one finished tier of three gives about 0.33.
// The early return keeps a tier count of 0 from becoming a divisor.
float KVTRoyalGardenEventInstance::GetEventProgressPercentage() const {
    const std::int32_t n = GetNumberOfLevelsInEvent();
    if (n <= 0) return 0.0f;
    const float p = static_cast<float>(GetEventProgress()) / static_cast<float>(n);
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

// Also drops any badge offset. With three tiers, 5 is stored as 3 and -1 as 0; with no tier count
// known the value is stored unchanged, since clamping to 0 would lose it. GetEventProgress reads
// currentTierIndex, not the value stored here.
void KVTRoyalGardenEventInstance::SetEventProgress(std::int32_t progress) {
    badgeNumberOffset = 0;
    const std::int32_t n = GetNumberOfLevelsInEvent();
    if (n != 0) progress = progress < 0 ? 0 : (progress > n ? n : progress);
    eventProgress = progress;
}

bool KVTRoyalGardenEventInstance::ShouldShowPlayfieldButtonDuringSuppression() const {
    auto* m = Manager::instance();
    return Manager::IsFeatureAvailable() && m->IsPlayingEventDeal() &&
           m->hasViewedRoyalGardenScreen;
}

bool KVTRoyalGardenEventInstance::ShouldShowPlayfieldButtonDuringFTUE() const {
    return ShouldShowPlayfieldButtonDuringSuppression();
}

bool KVTRoyalGardenEventInstance::ShouldShowPlayfieldButtonForWinSequence() const {
    return Manager::IsFeatureAvailable() &&
           Manager::instance()->IsRoyalGardenWateringCansEarnedSequencePlaying();
}

void KVTRoyalGardenEventInstance::UpdateWateringCansAwarded() {
    auto* m = Manager::instance();
    if (!m || !m->GetWateringCansConfig()) return;
    const auto& config = *m->GetWateringCansConfig();
    // The starting cans are added to what is there, so the caller must clear the unused count
    // first if the event is to begin with exactly this number. They count as earned as well.
    unusedWateringCans += config.startingWateringCans;
    totalCansEarnedCurrentEvent += config.startingWateringCans;
    defaultWateringCansAwarded = config.defaultWateringCansAwardedPerDeal;
}

// The unused count must be zeroed before UpdateWateringCansAwarded, which adds to it: 0 + 5 leaves
// 5 with the default configuration, while the opposite order would wipe the starting cans.
void KVTRoyalGardenEventInstance::HandleEventStarted() {
    currentTierIndex = 0;
    badgeNumberOffset = 0;
    unusedWateringCans = 0;
    ResetGardenRewardStatus();
    UpdateWateringCansAwarded();
    shouldReceiveExtraWateringCansAfterReset = false;
}

void KVTRoyalGardenEventInstance::ResetEventData() {
    unusedWateringCans = 0;
    ResetGardenRewardStatus();
}

// Despite the name, the garden status in rewardsStatus() stays as it is. What goes are the copies
// of completed boards and the collected mark on the current board.
void KVTRoyalGardenEventInstance::ResetGardenRewardStatus() {
    completedGardensGameData.clear();
    gardenGameData->SetRewardCollectedStatus(false);
}

// Raises both counters, so the earned total keeps its value when cans are spent later.
// SetWateringCanCount, by contrast, changes the unused count alone.
std::int32_t KVTRoyalGardenEventInstance::AwardWateringCans(std::int32_t n) {
    unusedWateringCans += n;
    totalCansEarnedCurrentEvent += n;
    return n;
}

void KVTRoyalGardenEventInstance::UpdateEventProgress() {
    // An event in which no can has been spent is not marked as attempted, even if cans were
    // already awarded.
    if (totalCansUsedCurrentEvent < 1) return;
    MarkEventAttempted();
    SetEventProgress(currentTierIndex);
}

// The current index gives the live board and lower ones the stored copies; a later tier gives
// null, so callers must check. The pointer shares the board, and changes made through it show up
// in this event.
std::shared_ptr<KVTRoyalGardenMiniGameData> KVTRoyalGardenEventInstance::GetGardenDataForIndex(
    std::int32_t i) const {
    if (i < 0) return nullptr;
    if (i == currentTierIndex) return gardenGameData;
    return GetCompletedGardenDataAtIndex(i);
}

std::shared_ptr<KVTRoyalGardenMiniGameData>
KVTRoyalGardenEventInstance::GetCompletedGardenDataAtIndex(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(completedGardensGameData.size())) return nullptr;
    return completedGardensGameData[i];
}

// Must run before the tier index is raised, because both the collected mark and the garden status
// describe the tier just finished.
void KVTRoyalGardenEventInstance::HandleRewardCollected() {
    gardenGameData->SetRewardCollectedStatus(true);
    if (rewardsStatus()) {
        // The index counts from 0 and the status from 1: finishing tier 0 gives FirstGarden, tier
        // 2 gives ThirdGarden. The enum names three gardens, so the cast relies on there being no
        // more tiers than that.
        rewardsStatus()->gardenStatus =
            static_cast<KVTRoyalGardenEventGardenStatus>(currentTierIndex + 1);
        rewardsStatus()->SetNewlyEarned(true);
        rewardsStatus()->SetRewardEarnedDateTime(Common::KVTDateTime::Now());
    }
    auto* m = Manager::instance();
    if (m) KVTRoyalGardenServices::Run(m->gardenServices.hubLogRewardEarnedAnalytics);
    // Comes last so that the button is updated after the new status is in place.
    if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->UpdatePlayfieldButton();
}

void KVTRoyalGardenEventInstance::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    // The tier index is written under two keys. On loading, this one sets how many completed
    // boards are read, and KEY_CURRENT_TIER_INDEX gives the index that is kept; a change to one
    // must be matched in the other.
    writer.SetInt(GARDEN_INDEX_KEY, currentTierIndex);
    writer.SetBool(HAS_SHOWN_NEW_EVENT_POPUP_KEY, hasSeenEventStartedPopup);
    writer.SetBool(ENGAGED_WITH_EVENT_STARTED_PROMPT, engagedWithEventStartedPrompt);
    // The number of boards is not stored; loading derives it from the garden index, which fits
    // because one board is added per completed tier.
    for (std::size_t i = 0; i < completedGardensGameData.size(); ++i)
        writer.SaveMyDataWithPrefix(*completedGardensGameData[i],
                                    CompletedPrefix(static_cast<std::int32_t>(i)));
    writer.SetBool(SHOULD_RECEIVE_EXTRA_WATERING_CANS_AFTER_RESET,
                   shouldReceiveExtraWateringCansAfterReset);
    writer.SetInt(UNUSED_WATERING_CANS_KEY, unusedWateringCans);
    writer.SaveMyDataWithPrefix(*gardenGameData, GARDEN_GAME_DATA_KEY_PREFIX);
    writer.SetInt(KEY_CURRENT_TIER_INDEX, currentTierIndex);
    writer.SetInt(LATEST_WATERING_CANS_SEEN_COLLECTED_KEY, latestNumWateringCansSeenCollected);
    writer.SetInt(CANS_USED_CURRENT_TIER_KEY, cansUsedCurrentTier);
    writer.SetInt(TOTAL_CANS_USED_CURRENT_EVENT_KEY, totalCansUsedCurrentEvent);
    writer.SetInt(TOTAL_CANS_EARNED_CURRENT_EVENT_KEY, totalCansEarnedCurrentEvent);
    writer.SetInt(CANS_AWARDED_DEFAULT_WIN_KEY, defaultWateringCansAwarded);
}

// The completed boards read are as many as the stored garden index says,
// never more than the tier count (a damaged index cannot make the load read
// or allocate without bound).
void KVTRoyalGardenEventInstance::LoadMyData(Common::KVTIStorageReader& reader) {
    // The manager's garden definition has to be set before this runs. With a tier count of 0 no
    // completed board is read, whatever the stored index says.
    Base::LoadMyData(reader);
    currentTierIndex = reader.GetInt(GARDEN_INDEX_KEY, 0);
    hasSeenEventStartedPopup = reader.GetBool(HAS_SHOWN_NEW_EVENT_POPUP_KEY, false);
    engagedWithEventStartedPrompt = reader.GetBool(ENGAGED_WITH_EVENT_STARTED_PROMPT, false);
    completedGardensGameData.clear();
    // An index of 2 in a three-tier garden means that boards 0 and 1 are finished and get read. A
    // negative index reads none.
    std::int32_t completed = currentTierIndex < 0 ? 0 : currentTierIndex;
    const std::int32_t tiers = GetNumberOfLevelsInEvent();
    if (completed > tiers) completed = tiers;
    for (std::int32_t i = 0; i < completed; ++i) {
        auto board = std::make_shared<Board>();
        reader.LoadMyDataWithPrefix(*board, CompletedPrefix(i));
        completedGardensGameData.push_back(std::move(board));
    }
    shouldReceiveExtraWateringCansAfterReset =
        reader.GetBool(SHOULD_RECEIVE_EXTRA_WATERING_CANS_AFTER_RESET, false);
    unusedWateringCans = reader.GetInt(UNUSED_WATERING_CANS_KEY, 0);
    // A new object replaces the board instead of being loaded into the old one, so holders of the
    // earlier pointer keep the earlier board.
    gardenGameData = std::make_shared<Board>();
    reader.LoadMyDataWithPrefix(*gardenGameData, GARDEN_GAME_DATA_KEY_PREFIX);
    currentTierIndex = reader.GetInt(KEY_CURRENT_TIER_INDEX, 0);
    if (currentTierIndex < 0) currentTierIndex = 0;
    // The index may equal the tier count, which means that all tiers are completed. With no tier
    // count known the upper limit is skipped, so stored progress is not cut to 0.
    if (tiers > 0 && currentTierIndex > tiers) currentTierIndex = tiers;
    latestNumWateringCansSeenCollected = reader.GetInt(LATEST_WATERING_CANS_SEEN_COLLECTED_KEY, 0);
    cansUsedCurrentTier = reader.GetInt(CANS_USED_CURRENT_TIER_KEY, 0);
    totalCansUsedCurrentEvent = reader.GetInt(TOTAL_CANS_USED_CURRENT_EVENT_KEY, 0);
    totalCansEarnedCurrentEvent = reader.GetInt(TOTAL_CANS_EARNED_CURRENT_EVENT_KEY, 0);
    // The fallback 3 matches the field's initial value; keep the two alike, so that a save without
    // this key loads like a new event.
    defaultWateringCansAwarded = reader.GetInt(CANS_AWARDED_DEFAULT_WIN_KEY, 3);
}

}  // namespace KVT::Events::RoyalGarden
