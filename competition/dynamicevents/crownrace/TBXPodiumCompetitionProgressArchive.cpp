/*
 * Holds the state of one crown race: it creates the field of participants, ranks them, stores and
 * reloads them, and merges a cloud copy into the local one. The participants list stays in slot
 * order, because storage keys and the merge pair participants by slot, while a second list of the
 * same objects is sorted by place. Ranks are written only by that sort, so generating, loading and
 * merging each end with a forced one. The player's crowns live in the archive itself, so they must
 * be up to date before sorting.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"

#include <algorithm>
#include <limits>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using KVT::System::DateTime;
using Bot = TBXPodiumCompetitionParticipantBot;
using Human = TBXPodiumCompetitionParticipantHuman;

namespace {
// The player's collection amount (the merge's sum stops at the largest int)
// and the top of the rivals' score range, none below 0.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXPodiumCompetitionProgressArchive",
    {{TBXPodiumCompetitionProgressArchive::KEY_COLLECTION_AMOUNT, 0,
      std::numeric_limits<std::int32_t>::max()},
     {TBXPodiumCompetitionProgressArchive::KEY_BOT_RANGE_MAX, 0,
      std::numeric_limits<std::int32_t>::max()}}};
}  // namespace

std::string TBXPodiumCompetitionProgressArchive::ParticipantKey(std::int32_t slot) {
    return std::string(KEY_PARTICIPANT_PREFIX) + std::to_string(slot);
}

// ---------------------------------------------------------------------------------------
// The field

void TBXPodiumCompetitionProgressArchive::GenerateParticipants(
    DateTime now, const std::vector<TargetScoreRange>& scoreRanges) {
    // Without game access a default-constructed one stands in, so the code below needs no null
    // checks.
    static const TBXPodiumCompetitionGameAccess none;
    const auto& game = access ? *access : none;
    participants.clear();
    lastSortedParticipants.clear();
    const TargetScoreRange range = ChooseScoreRange(scoreRanges, game.Average());
    botRangeMaximum = range.rangeMax;

    std::vector<std::unique_ptr<TBXPodiumCompetitionScoreTracker>> trackers;
    std::vector<const TBXPodiumCompetitionScoreTracker*> generated;
    for (std::int32_t bot = 1; bot < MAX_TOTAL_PARTICIPANTS; ++bot) {
        auto tracker = std::make_unique<TBXPodiumCompetitionScoreTracker>();
        // Each tracker is generated with sight of the earlier ones. The raw pointers stay valid
        // when the trackers vector grows, because only the owning pointers move, not the trackers.
        tracker->Generate(now, bot, generated, range.rangeMin, range.rangeMax, game.Random());
        generated.push_back(tracker.get());
        trackers.push_back(std::move(tracker));
    }
    for (std::int32_t id = 0; id < MAX_TOTAL_PARTICIPANTS; ++id) {
        if (id == 0) {
            // Participants keep a raw pointer to this archive, so it must outlive them and stay at
            // the same address.
            humanParticipant = std::make_shared<Human>(0, this);
            participants.push_back(humanParticipant);
            continue;
        }
        // Rival id takes the tracker of bot number id + 1; the last takes bot 1's.
        const std::size_t index =
            id == MAX_TOTAL_PARTICIPANTS - 1 ? 0 : static_cast<std::size_t>(id);
        // The 14 trackers sit at indexes 0 to 13, so id 14 has to wrap to 0; each index is used
        // once, which matters because the tracker is moved out.
        auto bot = std::make_shared<Bot>(id, this);
        bot->GenerateBotData(std::move(trackers[index]));
        participants.push_back(std::move(bot));
    }
    GetSortedParticipants(true);
}

const std::vector<TBXPodiumCompetitionProgressArchive::ParticipantPtr>&
TBXPodiumCompetitionProgressArchive::GetSortedParticipants(bool alwaysSort) {
    // The cached order does not notice changed crowns; callers that need current ranks pass true.
    // An empty cache is always rebuilt.
    if (!lastSortedParticipants.empty() && !alwaysSort) return lastSortedParticipants;
    lastSortedParticipants = participants;
    std::sort(lastSortedParticipants.begin(), lastSortedParticipants.end(),
              [](const ParticipantPtr& a, const ParticipantPtr& b) { return a->CompareTo(*b); });
    // Both lists share the participants, so the rank set here is also seen through participants
    // and humanParticipant. Ranks start at 1, leaving 0 for unsorted.
    for (std::size_t i = 0; i < lastSortedParticipants.size(); ++i)
        lastSortedParticipants[i]->rank = static_cast<std::int32_t>(i + 1);
    return lastSortedParticipants;
}

std::int32_t TBXPodiumCompetitionProgressArchive::GetHighestBotScore() const {
    std::int32_t highest = 0;
    for (const auto& participant : participants)
        if (!participant->IsHuman())
            highest = std::max(highest, participant->GetCollectionAmount());
    return highest;
}

std::vector<TBXPodiumCompetitionProgressArchive::ParticipantPtr>
TBXPodiumCompetitionProgressArchive::GetParticipantsAdjacentToHuman() {
    // The forced sort refreshes the ranks as well, so this getter changes state.
    const auto& sorted = GetSortedParticipants(true);
    const auto found = std::find_if(sorted.begin(), sorted.end(),
                                    [](const ParticipantPtr& p) { return p->IsHuman(); });
    if (found == sorted.end() || sorted.size() < 3) return {};
    // The window of three is shifted at the edges to stay inside the list: in a field of 15, place
    // 1 gives places 1 to 3, place 15 gives 13 to 15, and place 6 gives 5 to 7.
    auto first = found == sorted.begin()     ? found
                 : found + 1 == sorted.end() ? found - 2
                                             : found - 1;
    return {first, first + 3};
}

bool TBXPodiumCompetitionProgressArchive::HasCompleteField() const {
    // The size alone is not enough: a load accepts fifteen rival tags, which leaves
    // humanParticipant null.
    return participants.size() == static_cast<std::size_t>(MAX_TOTAL_PARTICIPANTS) &&
           humanParticipant != nullptr;
}

int TBXPodiumCompetitionProgressArchive::GetEventHistoryChartProgress() const {
    return humanParticipant ? humanParticipant->rank : 0;
}

bool TBXPodiumCompetitionProgressArchive::ShouldShowNotificationOnEventWidget(
    DateTime now, bool hasAccessToOnlineEvents) const {
    if (!hasAccessToOnlineEvents) return false;
    // Once the race is over only the unseen result counts; the start popup and rank changes no
    // longer matter.
    if (now >= scheduledEndDate) return !IsSet(viewedFinishedEvent);
    if (!hasShownStartPopup) return true;
    // A larger rank is a worse place, so this reports lost places only: last seen 2 and now 4
    // notifies, 4 and now 2 does not. A never-viewed screen has 0, which is below every sorted
    // rank.
    return humanParticipant && humanParticipant->lastScreenViewedRank < humanParticipant->rank;
}

// ---------------------------------------------------------------------------------------
// Storage

void TBXPodiumCompetitionProgressArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXDynamicEventProgressArchiveBase::SaveMyData(writer);
    writer.SetBool(KEY_HAS_SHOWN_START_POPUP, hasShownStartPopup);
    writer.SetInt(KEY_COLLECTION_AMOUNT, collectionAmount);
    writer.SetInt(KEY_BOT_RANGE_MAX, botRangeMaximum);
    for (std::size_t i = 0; i < participants.size(); ++i) {
        const std::string key = ParticipantKey(static_cast<std::int32_t>(i));
        // The slot key itself holds the type tag and also prefixes the participant's own data.
        // Loading needs the tag first, to know which class to create.
        writer.SetString(key, participants[i]->IsHuman() ? Human::TYPE_TAG : Bot::TYPE_TAG);
        writer.SaveMyDataWithPrefix(*participants[i], key);
    }
}

void TBXPodiumCompetitionProgressArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXDynamicEventProgressArchiveBase::LoadMyData(reader);
    hasShownStartPopup = reader.GetBool(KEY_HAS_SHOWN_START_POPUP, false);
    // Read before the participants, because the sort at the end ranks the player by this amount.
    collectionAmount =
        kStoredKeys.Clamp(KEY_COLLECTION_AMOUNT, reader.GetInt(KEY_COLLECTION_AMOUNT, 0));
    botRangeMaximum = kStoredKeys.Clamp(KEY_BOT_RANGE_MAX, reader.GetInt(KEY_BOT_RANGE_MAX, 0));
    participants.clear();
    lastSortedParticipants.clear();
    humanParticipant = nullptr;

    std::vector<ParticipantPtr> loaded;
    for (std::int32_t i = 0; i < MAX_TOTAL_PARTICIPANTS; ++i) {
        const std::string key = ParticipantKey(i);
        const std::string tag = reader.GetString(key, std::string()).value_or(std::string());
        ParticipantPtr participant;
        // A second player tag fails this test and is not a rival tag either, so it falls through
        // to the branch that rejects the whole field.
        if (tag == Human::TYPE_TAG && !humanParticipant) {
            humanParticipant = std::make_shared<Human>(i, this);
            participant = humanParticipant;
        } else if (tag == Bot::TYPE_TAG) {
            participant = std::make_shared<Bot>(i, this);
        } else {
            loaded.clear();
            humanParticipant = nullptr;
            break;
        }
        reader.LoadMyDataWithPrefix(*participant, key);
        loaded.push_back(std::move(participant));
    }
    // The field is all or nothing: one missing or unknown tag leaves participants empty, while the
    // amounts read above are kept.
    if (loaded.size() != static_cast<std::size_t>(MAX_TOTAL_PARTICIPANTS)) {
        humanParticipant = nullptr;
        return;
    }
    participants = std::move(loaded);
    GetSortedParticipants(true);
}

void TBXPodiumCompetitionProgressArchive::MergeNewDataFromCloud(
    const TBXDynamicEventProgressArchiveBase& cloudBase,
    const TBXDynamicEventProgressArchiveBase* previousBase) {
    TBXDynamicEventProgressArchiveBase::MergeNewDataFromCloud(cloudBase, previousBase);
    const auto* cloud = dynamic_cast<const TBXPodiumCompetitionProgressArchive*>(&cloudBase);
    if (!cloud) return;
    const auto* previous = dynamic_cast<const TBXPodiumCompetitionProgressArchive*>(previousBase);
    hasShownStartPopup = hasShownStartPopup || cloud->hasShownStartPopup;
    // Three-way merge: the gains of both sides since the previous cloud state add up. With
    // previous 10, local 15 and cloud 12 the result is 15 + 12 - 10 = 17. The 64-bit type keeps
    // the sum from overflowing.
    const std::int64_t p = previous ? previous->collectionAmount : 0;
    const std::int64_t summed =
        static_cast<std::int64_t>(collectionAmount) + cloud->collectionAmount - p;
    // The merge never lowers either side's count: with previous 20, local 15 and cloud 12 the sum
    // is only 7, so 15 is kept.
    const std::int64_t merged =
        std::max<std::int64_t>(std::max(collectionAmount, cloud->collectionAmount), summed);
    collectionAmount = static_cast<std::int32_t>(std::min<std::int64_t>(merged, INT32_MAX));
    botRangeMaximum = std::max(botRangeMaximum, cloud->botRangeMaximum);

    const auto full = static_cast<std::size_t>(MAX_TOTAL_PARTICIPANTS);
    // Slots are paired by index, so both fields must be full; otherwise the local participants
    // stay as they are.
    if (participants.size() != full || cloud->participants.size() != full) return;
    for (std::size_t slot = 0; slot < full; ++slot) {
        auto& local = participants[slot];
        const auto& other = cloud->participants[slot];
        if (local->IsHuman() != other->IsHuman()) continue;
        const TBXPodiumCompetitionParticipant* previousSlot =
            previous && slot < previous->participants.size() ? previous->participants[slot].get()
                                                             : nullptr;
        // The result may be another object than the local one. The player does not override this
        // merge, and the default keeps the local object, so humanParticipant still matches its
        // slot.
        local = local->MergeNewDataFromCloud(local, other, previousSlot);
    }
    // Replaced slots and merged crowns make the old order stale, and the sorted list could still
    // hold participants that were swapped out.
    GetSortedParticipants(true);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
