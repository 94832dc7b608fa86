/*
 * Keeps one player's state in a community event and derives from it the tier progress, the
 * player's standing among helpers, the rewards and the popups that are due. Setting a definition
 * hands it to the server data and rebuilds the standing thresholds, so those follow the definition
 * in use. Load and save share one key set and skip most of it for an event that is over. Tier
 * indexes start at 0, and without a definition the queries answer with empty lists or fixed
 * defaults.
 */
#include "competition/timedevents/KVTCommunityEventData.h"

#include <algorithm>
#include <cmath>

#include "content/localization/CultureFormat.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIABTestManager.h"

namespace KVT::TimedEvents {

using Status = KVTTimedEventStatus;
using System::DateTime;

namespace {

// One character per tier in index order: true, false, true becomes "101". FlagsFrom reads the same
// form back.
std::string FlagsText(const std::vector<bool>& flags) {
    std::string text;
    for (bool flag : flags) text += flag ? '1' : '0';
    return text;
}

// The saved array, or all false with one entry per tier when the text is
// missing, holds another character or is too short.
std::vector<bool> FlagsFrom(const std::optional<std::string>& text, std::size_t tiers) {
    std::vector<bool> flags(tiers, false);
    if (!text || text->size() < tiers) return flags;
    // Read into a second list, so that a bad character halfway still returns the all-false one.
    // With three tiers "1x1" gives three false entries.
    std::vector<bool> read;
    for (char c : *text) {
        if (c != '0' && c != '1') return flags;
        read.push_back(c == '1');
    }
    // A longer text is returned whole: with three tiers "1010" gives four entries, which keeps the
    // flags of tiers the definition no longer has.
    return read;
}

}  // namespace

DateTime KVTCommunityEventData::Now() const {
    // A clock set in the now member goes before the system's, which lets a caller fix the date
    // that the day count uses.
    return now ? now() : Common::KVTDateTime::Now();
}

// A tier outside the list reads as not shown, so callers need no range check.
bool KVTCommunityEventData::Flag(const std::vector<bool>& flags, std::int32_t tier) {
    return tier >= 0 && static_cast<std::size_t>(tier) < flags.size() &&
           flags[static_cast<std::size_t>(tier)];
}

// A tier outside the list is ignored; the list grows only when a definition is set or saved flags
// are loaded.
void KVTCommunityEventData::SetFlag(std::vector<bool>& flags, std::int32_t tier) {
    if (tier >= 0 && static_cast<std::size_t>(tier) < flags.size())
        flags[static_cast<std::size_t>(tier)] = true;
}

// ---------------------------------------------------------------------------------------
// Definition and storage

void KVTCommunityEventData::SetTimedEventDefinition(
    std::shared_ptr<KVTCommunityEventDefinition> definition) {
    // Comes first, because the next two calls work from eventDefinition.
    KVTTimedEventData::SetTimedEventDefinition(std::move(definition));
    serverData.SetEventDefinition(eventDefinition);
    BuildHelperRankingTierData();
    // Every tier of the new definition has its entry; entries of tiers it no
    // longer has are kept.
    const auto tiers = static_cast<std::size_t>(GetMaximumNumberOfTiers());
    if (hasShownUnlockedPopupForTier.size() < tiers)
        hasShownUnlockedPopupForTier.resize(tiers, false);
    if (hasShownPlayfieldMessage_TierUnlocked.size() < tiers)
        hasShownPlayfieldMessage_TierUnlocked.resize(tiers, false);
}

bool KVTCommunityEventData::ShouldIgnoreEvent() const {
    // An elapsed event is still handled while it is marked active; a completed one is ignored
    // whatever its status.
    return hasCompletedEvent || (!isActiveEvent && currentEventStatus == Status::Elapsed);
}

void KVTCommunityEventData::HandleAdParamsReady() {
    if (ShouldIgnoreEvent() || !eventDefinition) return;
    // A null result means there is no updated definition, and the present one stays. An updated
    // one goes through the full setter, so thresholds and flag lists follow it.
    if (auto updated = eventDefinition->AttemptToGetAdParamsUpdatedDefinition(false, true))
        SetTimedEventDefinition(std::move(updated));
}

void KVTCommunityEventData::LoadMyData(Common::KVTIStorageReader& reader) {
    KVTTimedEventData::LoadMyData(reader);
    // The completed mark and the status are settled before the check below, because
    // ShouldIgnoreEvent depends on both. For an ignored event the remaining fields keep the values
    // they had.
    hasCompletedEvent = reader.GetBool(KEY_HAS_COMPLETED_EVENT, false);
    RecomputeStatus();
    if (ShouldIgnoreEvent()) return;
    hasShownEventStartPopup = reader.GetBool(KEY_HAS_SHOWN_START_POPUP, false);
    hasShownEventEndPopup = reader.GetBool(KEY_HAS_SHOWN_END_POPUP, false);
    variantSelected = reader.GetString(KEY_VARIANT, std::nullopt);
    // An empty text counts as no choice; otherwise the choice popup would be held back by a
    // variant that does not exist.
    if (variantSelected && variantSelected->empty()) variantSelected.reset();
    playerWins = reader.GetInt(KEY_PLAYER_WINS, 0);
    maxHelperPercentage = reader.GetFloat(KEY_MAX_HELPER_PERCENTAGE, 0.0f);
    hasShownEventStartingSoonPopup = reader.GetBool(KEY_HAS_SHOWN_STARTING_SOON, false);
    // The count comes from the definition in place at this point. Without one it is 0, so saved
    // flags are taken at their own length, and SetTimedEventDefinition can lengthen them later.
    const auto tiers = static_cast<std::size_t>(GetMaximumNumberOfTiers());
    hasShownUnlockedPopupForTier =
        FlagsFrom(reader.GetString(KEY_UNLOCKED_TIER_ARRAY, std::nullopt), tiers);
    hasShownPlayfieldMessage_Intro = reader.GetBool(KEY_MESSAGE_INTRO, false);
    hasShownPlayfieldMessage_TierUnlocked =
        FlagsFrom(reader.GetString(KEY_MESSAGE_TIER_ARRAY, std::nullopt), tiers);
    hasShownPlayfieldMessage_Expiring = reader.GetBool(KEY_MESSAGE_EXPIRING, false);
    serverData.LoadEventData(reader);
}

void KVTCommunityEventData::SaveMyData(Common::KVTIStorageWriter& writer) {
    KVTTimedEventData::SaveMyData(writer);
    // Written before the check, so that the next load can recognise a completed event and skip the
    // rest.
    writer.SetBool(KEY_HAS_COMPLETED_EVENT, hasCompletedEvent);
    if (ShouldIgnoreEvent()) return;
    writer.SetBool(KEY_HAS_SHOWN_START_POPUP, hasShownEventStartPopup);
    writer.SetBool(KEY_HAS_SHOWN_END_POPUP, hasShownEventEndPopup);
    // No key is written while nothing is chosen, and the load reads a missing key as no choice.
    if (variantSelected) writer.SetString(KEY_VARIANT, *variantSelected);
    writer.SetInt(KEY_PLAYER_WINS, playerWins);
    writer.SetFloat(KEY_MAX_HELPER_PERCENTAGE, maxHelperPercentage);
    writer.SetBool(KEY_HAS_SHOWN_STARTING_SOON, hasShownEventStartingSoonPopup);
    writer.SetString(KEY_UNLOCKED_TIER_ARRAY, FlagsText(hasShownUnlockedPopupForTier));
    writer.SetBool(KEY_MESSAGE_INTRO, hasShownPlayfieldMessage_Intro);
    writer.SetString(KEY_MESSAGE_TIER_ARRAY, FlagsText(hasShownPlayfieldMessage_TierUnlocked));
    writer.SetBool(KEY_MESSAGE_EXPIRING, hasShownPlayfieldMessage_Expiring);
    serverData.SaveEventData(writer);
}

// ---------------------------------------------------------------------------------------
// Tiers and progress

const std::vector<KVTCommunityEventTierRequirements>& KVTCommunityEventData::GetTierRequirements()
    const {
    // A static empty list, so the returned reference stays valid when there is no definition.
    static const std::vector<KVTCommunityEventTierRequirements> none;
    return eventDefinition ? eventDefinition->tierRequirements : none;
}

std::int32_t KVTCommunityEventData::GetMaximumNumberOfTiers() const {
    return static_cast<std::int32_t>(GetTierRequirements().size());
}

std::int32_t KVTCommunityEventData::GetNumberOfTiersCompleted() const {
    std::int32_t completed = 0;
    for (const auto& tier : GetTierRequirements()) {
        // Reaching the requirement exactly completes the tier, and counting stops at the first one
        // not met. With requirements 100, 300 and 500, a value of 300 gives 2 and 299 gives 1.
        if (Value(false) < tier.requirementCount) break;
        ++completed;
    }
    return completed;
}

// The first tier whose requirement is above the value. With 100, 300 and 500, a value of 350 gives
// index 2; 600 has passed them all and gives the last index, 2 as well. Without tiers the result
// is -1.
std::int32_t KVTCommunityEventData::GetInProgressTierIndex(bool isLastSeenValue) const {
    const auto& tiers = GetTierRequirements();
    if (tiers.empty()) return -1;
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (Value(isLastSeenValue) < tiers[i].requirementCount) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(tiers.size()) - 1;
}

double KVTCommunityEventData::GetProgressTowardsNextTierPercentageValue(
    bool isLastSeenValue) const {
    const auto& tiers = GetTierRequirements();
    // Has to come before the indexing below, since the in-progress index is -1 when there are no
    // tiers.
    if (tiers.empty()) return 1.0;
    const std::int32_t value = Value(isLastSeenValue);
    const std::int32_t inProgress = GetInProgressTierIndex(isLastSeenValue);
    double previous = 0.0;
    // Finds where the current tier starts: the requirement of the last tier passed before it, or 0
    // in the first tier. With 100, 300 and 500 and a value of 350, previous becomes 300.
    for (std::int32_t i = 0; i + 1 < static_cast<std::int32_t>(tiers.size()); ++i)
        if (value >= tiers[static_cast<std::size_t>(i)].requirementCount && i < inProgress)
            previous = tiers[static_cast<std::size_t>(i)].requirementCount;
    const double next = tiers[static_cast<std::size_t>(inProgress)].requirementCount;
    // Guards the division: requirements that are equal or out of order would give a zero or
    // negative span, and this counts as full progress.
    if (next - previous < 1.0) return 1.0;
    // For 350 between 300 and 500 this is 50 / 200 = 0.25. A value of 600 would give 1.5 and is
    // capped at 1.
    const double p = std::min((value - previous) / (next - previous), 1.0);
    // A player with a win sees a little progress even when the shared total has hardly moved: 10
    // of 100000 is 0.0001 and is raised to 0.001.
    if (p <= 0.001 && playerWins >= 1) return 0.001;
    return p;
}

std::string KVTCommunityEventData::FormatProgressPercentage(double value) {
    // A local copy, so the two decimals set here do not change the format of the culture itself. A
    // value of 0.25 shows 25.00 with the culture's own separator and percent sign.
    auto format = Content::Culture::NumberFormatOf(Content::KVTLocalization::currentCulture());
    format.percentDecimalDigits = 2;
    return Content::Culture::FormatPercent(value, format);
}

std::string KVTCommunityEventData::GetProgressTowardsNextTierPercentageText(
    bool isLastSeenValue) const {
    return FormatProgressPercentage(GetProgressTowardsNextTierPercentageValue(isLastSeenValue));
}

// Returns the lowest completed tier whose popup has not been shown, or -1. When several tiers are
// completed at once, their popups come one after another as each is flagged.
std::int32_t KVTCommunityEventData::GetTierForNextUnlockPopup() const {
    const std::int32_t completed = GetNumberOfTiersCompleted();
    for (std::int32_t tier = 0; tier < completed; ++tier)
        if (!Flag(hasShownUnlockedPopupForTier, tier)) return tier;
    return -1;
}

// ---------------------------------------------------------------------------------------
// Helper standing

void KVTCommunityEventData::BuildHelperRankingTierData() {
    // Cleared before the early returns, so a definition without figures leaves no thresholds of
    // the previous one behind.
    helperRankingTierThresholds.clear();
    if (!eventDefinition || eventDefinition->helperRankingTiers.empty()) return;
    // Sorts a copy, so the definition keeps its own order.
    std::vector<std::int32_t> figures = eventDefinition->helperRankingTiers;
    std::sort(figures.begin(), figures.end(), std::greater<>());
    const std::size_t count = figures.size();
    if (count < 2) return;  // a single figure gives no usable threshold
    // Spreads the figures evenly from 0 to 1, the largest first. 100, 1000 and 500 become 0 ->
    // 1000, 0.5 -> 500 and 1 -> 100, so a higher share leads to a smaller top group.
    for (std::size_t i = 0; i < count; ++i)
        helperRankingTierThresholds.emplace_back(
            static_cast<float>(i) / static_cast<float>(count - 1), figures[i]);
}

// Measures the player's wins against the number needed for the current day of the event. Each call
// with thresholds also raises the stored maximum, even when getMax is false, so asking for the
// current share changes what is saved later.
float KVTCommunityEventData::GetHelperPercentage(bool getMax) {
    if (!eventDefinition || eventDefinition->helperThresholdPerDay.empty()) return 1.0f;
    const auto& thresholds = eventDefinition->helperThresholdPerDay;
    // Times of day are dropped, so the event day changes with the calendar date and not at the
    // hour the event began.
    const DateTime start = eventDefinition->startDate.Date();
    const DateTime end = eventDefinition->endDate.Date();
    const auto days = static_cast<std::int64_t>(std::floor((Now().Date() - start).TotalDays()));
    const auto length = static_cast<std::int64_t>(std::floor((end - start).TotalDays()));
    // Before the start this is day 0, and after the end it stays on the last day. An event from
    // the 1st to the 8th has a length of 7 and so runs from day 0 to day 6.
    std::int64_t day =
        std::min(std::max<std::int64_t>(days, 0), std::max<std::int64_t>(length - 1, 0));
    // With fewer thresholds than days, the last one serves for the remaining days. The list is not
    // empty here, so the index cannot fall below 0.
    day = std::min<std::int64_t>(day, static_cast<std::int64_t>(thresholds.size()) - 1);
    const float needed = static_cast<float>(thresholds[static_cast<std::size_t>(day)]);
    // With 3 wins and 4 needed the share is 0.75. A need of zero or less counts as met, which also
    // avoids dividing by zero.
    const float p =
        needed > 0.0f ? std::clamp(static_cast<float>(playerWins) / needed, 0.0f, 1.0f) : 1.0f;
    maxHelperPercentage = std::max(maxHelperPercentage, p);
    return getMax ? maxHelperPercentage : p;
}

std::string KVTCommunityEventData::GetHelperRankingTopPlayersNumberText(bool getMax) {
    std::int32_t top = DEFAULT_TOP_PLAYERS;
    if (!helperRankingTierThresholds.empty()) {
        const float share = GetHelperPercentage(getMax);
        // The thresholds rise through the list, so the last one not above the share wins. With 0
        // -> 1000, 0.5 -> 500 and 1 -> 100, a share of 0.75 gives 500. An empty list leaves the
        // default in place.
        for (const auto& [threshold, figure] : helperRankingTierThresholds)
            if (threshold <= share) top = figure;
    }
    return Content::Culture::FormatGrouped(top, Content::KVTLocalization::currentCulture());
}

// ---------------------------------------------------------------------------------------
// Variants, popups and eligibility

const std::vector<KVTCommunityEventVariant>& KVTCommunityEventData::GetVariants() const {
    static const std::vector<KVTCommunityEventVariant> none;
    return eventDefinition ? eventDefinition->Variants() : none;
}

// The result points into the list of variants and is null for an unknown id, so it should not be
// kept across a change of definition.
const KVTCommunityEventVariant* KVTCommunityEventData::GetVariant(
    const std::string& variantId) const {
    for (const auto& variant : GetVariants())
        if (variant.variantId == variantId) return &variant;
    return nullptr;
}

const KVTCommunityEventVariant* KVTCommunityEventData::GetSelectedVariant() const {
    // Null when nothing is chosen and also when the saved id is not among the present variants;
    // the name, preview and reward methods then answer with empty results.
    return variantSelected ? GetVariant(*variantSelected) : nullptr;
}

std::string KVTCommunityEventData::GetSelectedVariantName() const {
    const auto* variant = GetSelectedVariant();
    return variant ? variant->displayName : std::string();
}

std::vector<ResourceDefinitionPtr> KVTCommunityEventData::GetPreviewDefinitionsForSelectedVariants(
    bool includeNulls) const {
    const auto* variant = GetSelectedVariant();
    return variant ? variant->GetPreviewDefinitionsForRewards(includeNulls)
                   : std::vector<ResourceDefinitionPtr>{};
}

std::vector<ResourceDefinitionPtr> KVTCommunityEventData::GetAllRewardsForAllVariants() const {
    std::vector<ResourceDefinitionPtr> all;
    // Goes variant by variant and drops no duplicates, so a reward that two variants share appears
    // twice.
    for (const auto& variant : GetVariants())
        for (auto& definition : variant.GetAllDefinitionsForRewards())
            all.push_back(std::move(definition));
    return all;
}

std::vector<ResourceDefinitionPtr> KVTCommunityEventData::GetRewardsUnlockedForTier(
    std::int32_t tier) const {
    const auto* variant = GetSelectedVariant();
    // The tier is an index into the chosen variant's own rewards, which may be a shorter list than
    // the tier requirements, hence the separate range check.
    if (!variant || tier < 0 || static_cast<std::size_t>(tier) >= variant->tierRewards.size())
        return {};
    return variant->tierRewards[static_cast<std::size_t>(tier)].GetAllDefinitionsForRewards();
}

bool KVTCommunityEventData::ShouldShowChoicePopup() const {
    // The choice can be made before the event is playable as well as during it, but no longer once
    // that time is over.
    return !variantSelected &&
           (currentEventStatus == Status::BeforePlayable || currentEventStatus == Status::Playable);
}

bool KVTCommunityEventData::ShouldShowStartingSoonPopup() const {
    return !hasShownEventStartingSoonPopup && currentEventStatus == Status::BeforePlayable;
}

bool KVTCommunityEventData::ShouldShowStartPopup() const {
    return !hasShownEventStartPopup && currentEventStatus == Status::Playable;
}

bool KVTCommunityEventData::ShouldShowEndPopup() const {
    // A player who took no part never gets the end popup, and one who has seen it does not get it
    // again.
    if (!hasParticipatedInEvent || hasShownEventEndPopup) return false;
    // Completing the last tier brings the popup forward, even while the event is still playable.
    return currentEventStatus == Status::AfterPlayable || currentEventStatus == Status::Elapsed ||
           GetNumberOfTiersCompleted() == GetMaximumNumberOfTiers();
}

bool KVTCommunityEventData::IsEligibleForCurrentBucket() const {
    if (!eventDefinition) return false;
    const auto* buckets =
        dynamic_cast<const KVTICommunityEventABTest*>(Common::KVTIABTestManager::instance());
    // The bucket limits the event only when it names one and the test manager offers the community
    // event interface. The cast gives null for a missing manager too, and then the player is
    // eligible.
    if (!buckets || eventDefinition->requiredBucket.empty()) return true;
    return eventDefinition->requiredBucket == buckets->GetCommunityEventBucketName();
}

bool KVTCommunityEventData::IsEligibleForCurrentVersion() const {
    // The minimum itself is enough: a minimum of 120 admits version codes 120 and up. Without a
    // definition the answer is false.
    return eventDefinition && eventDefinition->minimumVersionCode <= currentVersionCode;
}

}  // namespace KVT::TimedEvents
