// The brain-training instance: hub answers, the requirement lookups, the
// points and tiers rules, and its storage with the tier text.
#include "events/braintraining/KVTBrainTrainingEventInstance.h"

#include <algorithm>
#include <stdexcept>

#include "events/framework/KVTEventTexts.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTStoredRange.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"

namespace KVT::Events::BrainTraining {

using Common::KVTLogger;

// ---------------------------------------------------------------------------
// Hub answers

bool KVTBrainTrainingEventInstance::IsEventCardInteractable() const {
    if (!IsEventInProgress()) return false;
    if (!IsEventCompleted()) return true;
    // Completion alone does not close the card. The last tier keeps its full points, so the page
    // still has a final stretch to replay until its finish step copies them into the start points.
    // If the last tier asks for 30 and 10, start points of 25 and 10 leave the card open, and 30
    // and 10 close it.
    const auto* last = GetTierPointsConfig(MAX_TIER);
    if (last == nullptr) return true;
    return !(cardGameAnimationStartPoints == last->cardGamePointsRequired() &&
             miniGameAnimationStartPoints == last->miniGamePointsRequired());
}

std::string KVTBrainTrainingEventInstance::GetEventCardButtonText() const {
    if (hasPendingBadgeAnimation) return KVTEventTexts::Get("BRAIN_TRAIN_EVENT_HUB_CLAIM_BADGE");
    return Base::GetEventCardButtonText();
}

bool KVTBrainTrainingEventInstance::ShouldShowPlayfieldButtonDuringSuppression() const {
    using Manager = Common::KVTIBrainTrainingEventsManager;
    // The availability test comes first and short-circuits, so the manager instance is not
    // dereferenced when the feature is unavailable.
    return Manager::IsFeatureAvailable() && Manager::instance()->IsPlayingEventDeal();
}

// ---------------------------------------------------------------------------
// Requirements, points and tiers

const KVTBrainTrainingEventInstance::TierList&
KVTBrainTrainingEventInstance::GetBrainTrainingTiers() const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const TierList none;
    // The list is used whole or not at all: with three entries the definition's tiers are
    // returned, not a mix of both.
    if (brainTrainingTiers.size() == NUM_TIERS) return brainTrainingTiers;
    return eventDefinition() ? eventDefinition()->GetBrainTrainingTiers() : none;
}

const KVTBrainTrainingEventTierPointsConfig* KVTBrainTrainingEventInstance::GetTierPointsConfig(
    Tier tier) const {
    // A list of the right length can still lack the tier, for example when another tier is listed
    // twice. That is logged here, and the definition is asked next.
    if (brainTrainingTiers.size() == NUM_TIERS) {
        for (const auto& c : brainTrainingTiers)
            if (c.badgeTierLevel() == tier) return &c;
        KVTLogger::LogErrorFormat(
            "Unable to find KVTBrainTrainingEventTierPointsConfig for tier: {0}, returning "
            "default tier instead",
            TierName(tier));
    }
    return eventDefinition() ? eventDefinition()->GetEventPointsConfigForTier(tier) : nullptr;
}

// A tier nobody describes asks for nothing, so no point can be collected in it.
std::int32_t KVTBrainTrainingEventInstance::CardRequirement() const {
    const auto* c = GetCurrentTierPointsConfig();
    return c ? c->cardGamePointsRequired() : 0;
}

std::int32_t KVTBrainTrainingEventInstance::MiniGameRequirement() const {
    // A requirement of 0 also counts as collected, since HasCollectedAllMiniGamePoints compares
    // with >= and 0 >= 0 holds.
    const auto* c = GetCurrentTierPointsConfig();
    return c ? c->miniGamePointsRequired() : 0;
}

void KVTBrainTrainingEventInstance::IncrementCardGamePoints(std::int32_t n) {
    // The sum is made in 64 bits so that a large n cannot overflow before the clamp. At 8 of 10
    // points, adding 5 gives 13 and stores 10; a negative n stops at 0. The inner max keeps the
    // upper bound from falling below 0, which clamp requires.
    const std::int64_t v = static_cast<std::int64_t>(cardGamePoints) + n;
    cardGamePoints =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::max(0, CardRequirement())));
    SetEventProgress(GetEventProgress());
}

std::int32_t KVTBrainTrainingEventInstance::IncrementMiniGamePoints(std::int32_t n) {
    const std::int32_t before = miniGamePoints;
    const std::int64_t v = static_cast<std::int64_t>(miniGamePoints) + n;
    miniGamePoints = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, 0, std::max(0, MiniGameRequirement())));
    // The base class keeps its own progress value, so it is told the new sum of both halves after
    // a change to either one.
    SetEventProgress(GetEventProgress());
    // At 8 of 10 points, adding 5 returns 2. The result is negative if the stored points were
    // above the requirement: 12 of 10 plus 1 is clamped to 10 and returns -2.
    return miniGamePoints - before;
}

bool KVTBrainTrainingEventInstance::AttemptToProgressToNextTier() {
    if (!CanProgressToNextTier()) return false;
    // This must be recorded before currentTier moves on, because the page later reads it to know
    // which badge to play and whose requirements to fill.
    rewardsStatus()->highestCompletedBadgeTier = currentTier;
    // The last tier keeps its points. IsEventCompleted needs both halves to be full still, so
    // clearing them here would make a finished event look unfinished.
    if (currentTier < MAX_TIER) {
        cardGamePoints = 0;
        miniGamePoints = 0;
        currentTier = static_cast<Tier>(static_cast<std::int32_t>(currentTier) + 1);
        SetEventProgress(0);
    }
    hasPendingBadgeAnimation = true;
    return true;
}

bool KVTBrainTrainingEventInstance::IsEventCompleted() const {
    return rewardsStatus() && rewardsStatus()->highestCompletedBadgeTier == MAX_TIER &&
           CanProgressToNextTier();
}

// Walks the tiers in list order. For earned totals, tiers before the current one count with their
// whole requirement, and field(nullptr) then supplies the points collected in the current one.
// With card requirements 10, 20, 30, 40 and 5 points in the third tier, the earned total is 10 +
// 20 + 5 = 35 and the needed total is 100. The list must therefore be in ascending tier order.
template <typename Field>
std::int32_t KVTBrainTrainingEventInstance::SumOverTiers(Field field, bool earned) const {
    std::int32_t sum = 0;
    for (const auto& c : GetBrainTrainingTiers()) {
        if (earned && c.badgeTierLevel() == currentTier) return sum + field(nullptr);
        sum += field(&c);
    }
    return sum;
}

std::int32_t KVTBrainTrainingEventInstance::GetTotalCardGamePointsEarned() const {
    return SumOverTiers(
        [this](const KVTBrainTrainingEventTierPointsConfig* c) {
            return c ? c->cardGamePointsRequired() : cardGamePoints;
        },
        true);
}

std::int32_t KVTBrainTrainingEventInstance::GetTotalMiniGamePointsEarned() const {
    return SumOverTiers(
        [this](const KVTBrainTrainingEventTierPointsConfig* c) {
            return c ? c->miniGamePointsRequired() : miniGamePoints;
        },
        true);
}

std::int32_t KVTBrainTrainingEventInstance::GetTotalCardGamePointsNeeded() const {
    return SumOverTiers(
        [](const KVTBrainTrainingEventTierPointsConfig* c) {
            // With earned set to false SumOverTiers does not pass null, so the 0 is not reached
            // from here.
            return c ? c->cardGamePointsRequired() : 0;
        },
        false);
}

std::int32_t KVTBrainTrainingEventInstance::GetTotalMiniGamePointsNeeded() const {
    return SumOverTiers(
        [](const KVTBrainTrainingEventTierPointsConfig* c) {
            return c ? c->miniGamePointsRequired() : 0;
        },
        false);
}

// ---------------------------------------------------------------------------
// Storage and the tier text

void KVTBrainTrainingEventInstance::SaveMyData(Common::KVTIStorageWriter& writer) {
    Base::SaveMyData(writer);
    // The tier is stored by its number, so the enumerators' values are part of the save format.
    writer.SetInt(CURRENT_TIER_KEY, static_cast<std::int32_t>(currentTier));
    writer.SetInt(CARD_GAME_POINTS_KEY, cardGamePoints);
    writer.SetInt(MINI_GAME_POINTS_KEY, miniGamePoints);
    writer.SetInt(MINI_GAME_PENDING_INVALID_KEY, miniGamePendingInvalidPoints);
    writer.SetInt(CARD_GAME_PENDING_INVALID_KEY, cardGamePendingInvalidPoints);
    writer.SetBool(STARTED_POPUP_KEY, hasSeenEventStartedPopup);
    writer.SetBool(ENDED_POPUP_KEY, hasSeenEventEndedPopup);
    writer.SetBool(DISENGAGEMENT_KEY, hasUserShownSignOfDisengagement);
    writer.SetInt(CARD_ANIMATION_START_KEY, cardGameAnimationStartPoints);
    writer.SetInt(MINI_ANIMATION_START_KEY, miniGameAnimationStartPoints);
    writer.SetInt(TOTAL_MINI_GAMES_KEY, totalMiniGamesCompleted);
    writer.SetBool(PENDING_BADGE_ANIMATION_KEY, hasPendingBadgeAnimation);
    // Writes the event's own list, not the definition's. An event without one stores an empty text
    // and takes its requirements from the definition again after loading.
    writer.SetString(TIER_POINTS_CONFIG_KEY, CreateTierPointsConfigString());
    // The three animating flags are left out: they describe a replay on the screen and start as
    // false in a new instance.
    writer.SetBool(HAS_SEEN_EVENT_PAGE_KEY, hasSeenEventPage);
}

void KVTBrainTrainingEventInstance::LoadMyData(Common::KVTIStorageReader& reader) {
    Base::LoadMyData(reader);
    // A damaged save's tier outside the badge tiers loads as the nearest one:
    // a tier nobody describes would ask for nothing and earn a badge no
    // picture shows.
    currentTier = static_cast<Tier>(Common::StoredClamp(
        CURRENT_TIER_KEY, reader.GetInt(CURRENT_TIER_KEY, 1),
        static_cast<std::int32_t>(Tier::First), static_cast<std::int32_t>(MAX_TIER)));
    // The points are taken as stored, without a check against the requirement; the next increment
    // clamps them.
    cardGamePoints = reader.GetInt(CARD_GAME_POINTS_KEY, 0);
    miniGamePoints = reader.GetInt(MINI_GAME_POINTS_KEY, 0);
    miniGamePendingInvalidPoints = reader.GetInt(MINI_GAME_PENDING_INVALID_KEY, 0);
    cardGamePendingInvalidPoints = reader.GetInt(CARD_GAME_PENDING_INVALID_KEY, 0);
    hasSeenEventStartedPopup = reader.GetBool(STARTED_POPUP_KEY, false);
    hasSeenEventEndedPopup = reader.GetBool(ENDED_POPUP_KEY, false);
    hasUserShownSignOfDisengagement = reader.GetBool(DISENGAGEMENT_KEY, false);
    cardGameAnimationStartPoints = reader.GetInt(CARD_ANIMATION_START_KEY, 0);
    miniGameAnimationStartPoints = reader.GetInt(MINI_ANIMATION_START_KEY, 0);
    totalMiniGamesCompleted = reader.GetInt(TOTAL_MINI_GAMES_KEY, 0);
    hasPendingBadgeAnimation = reader.GetBool(PENDING_BADGE_ANIMATION_KEY, false);
    // A missing text becomes an empty one and so an empty list, which sends the requirement
    // lookups to the definition.
    brainTrainingTiers = ParseTierPointsConfigString(
        reader.GetString(TIER_POINTS_CONFIG_KEY, "").value_or(std::string()));
    hasSeenEventPage = reader.GetBool(HAS_SEEN_EVENT_PAGE_KEY, false);
}

std::string KVTBrainTrainingEventInstance::CreateTierPointsConfigString() const {
    std::string text;
    for (const auto& c : brainTrainingTiers) {
        // A first tier asking for 10 card and 5 mini-game points gives "1,10,5;". The divider
        // after the last entry is harmless, because the parser drops empty pieces.
        text += std::to_string(static_cast<std::int32_t>(c.badgeTierLevel()));
        text += TIER_GAMES_DIVIDER;
        text += std::to_string(c.cardGamePointsRequired());
        text += TIER_GAMES_DIVIDER;
        text += std::to_string(c.miniGamePointsRequired());
        text += TIER_CONFIG_DIVIDER;
    }
    return text;
}

namespace {
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char divider) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The loop also runs with start equal to the size, so a part after the last divider is found.
    // For "1,10,5;" split at ';' the first round takes "1,10,5", the second finds nothing between
    // start and end, and start then passes the size. The parts are views into text and are valid
    // only as long as it is.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(divider, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
}  // namespace

KVTBrainTrainingEventInstance::TierList KVTBrainTrainingEventInstance::ParseTierPointsConfigString(
    std::string_view text) {
    // No text is the ordinary case of an event without its own list, so it returns before anything
    // can be reported as an error.
    if (text.empty()) return {};
    try {
        const auto pieces = SplitDroppingEmpty(text, TIER_CONFIG_DIVIDER);
        if (pieces.size() != NUM_TIERS)
            throw std::runtime_error(
                "Unable to parse brain training point threshold - data doesn't contain matching "
                "number of tiers " +
                TierName(MAX_TIER));
        // The list is returned only when all its pieces were accepted. A fault in the third piece
        // also discards the first two, so a partial list never reaches the requirement lookups.
        TierList tiers;
        for (const auto piece : pieces) {
            const auto parts = SplitDroppingEmpty(piece, TIER_GAMES_DIVIDER);
            if (parts.size() != 3)
                throw std::runtime_error(
                    "Unable to parse brain training point threshold - data per tier does not "
                    "contain 3 entries!");
            const std::int32_t tier = Extensions::ToInt32(parts[0], 0);
            const std::int32_t card = Extensions::ToInt32(parts[1], 0);
            const std::int32_t mini = Extensions::ToInt32(parts[2], 0);
            // A requirement below 1 could never be met as asked: refused with 0.
            if (tier == 0 || card <= 0 || mini <= 0)
                throw std::runtime_error(
                    "Unable to parse brain training point threshold - invalid tier points data");
            tiers.emplace_back(static_cast<Tier>(tier), card, mini);
        }
        return tiers;
    } catch (const std::exception& e) {
        // The exception ends here, so a malformed text costs the event its own list but not the
        // rest of its load.
        KVTLogger::LogException(e);
        return {};
    }
}

}  // namespace KVT::Events::BrainTraining
