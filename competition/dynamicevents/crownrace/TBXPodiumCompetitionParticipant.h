#pragma once
// The fifteen participants of a crown race: the player (tag "H", id 0, whose
// crowns the race's progress archive keeps) and fourteen simulated rivals
// (tag "B", ids 1 to 14, each with its own crowns, look and score tracker).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreTracker.h"
#include "foundations/core/KVTISaveable.h"
#include "meta/progression/bar/KVTProgressionTitleData.h"
#include "player/avatars/TBXOnlineAvatarData.h"

namespace Engine {
class Sprite;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionProgressArchive;
struct TBXPodiumCompetitionGameAccess;

class TBXPodiumCompetitionParticipant : public KVT::Common::KVTISaveable {
public:
    static constexpr const char* KEY_LAST_SCREEN_VIEWED_COLLECTION_AMOUNT =
        "LAST_SCREEN_VIEWED_COLLECTION_AMOUNT";
    static constexpr const char* KEY_LAST_SCREEN_VIEWED_RANK = "LAST_SCREEN_VIEWED_RANK";
    // The stand index of a participant never shown: the last of 15.
    static constexpr std::int32_t LAST_STAND_INDEX = 14;

    // Progression titles a rival may not wear.
    static const std::set<std::int32_t>& titleBlacklist();

    TBXPodiumCompetitionParticipant(std::int32_t id, TBXPodiumCompetitionProgressArchive* archive)
        : enteredEvent(archive), participantId_(id) {}

    std::int32_t rank = 0;  // 0 until the first sort
    std::int32_t lastScreenViewedCollectionAmount = 0;
    std::int32_t lastScreenViewedRank = 0;  // 0: never viewed
    // The race this participant belongs to, as its progress archive.
    TBXPodiumCompetitionProgressArchive* enteredEvent = nullptr;

    std::int32_t participantId() const { return participantId_; }
    virtual bool IsHuman() const = 0;

    // Earlier place first: more crowns; at a shared positive count the player
    // before a rival, at zero after; between rivals by title text.
    virtual bool CompareTo(const TBXPodiumCompetitionParticipant& other) const;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // The participant to keep in the slot (the local one by default).
    virtual std::shared_ptr<TBXPodiumCompetitionParticipant> MergeNewDataFromCloud(
        const std::shared_ptr<TBXPodiumCompetitionParticipant>& self,
        const std::shared_ptr<TBXPodiumCompetitionParticipant>& cloud,
        const TBXPodiumCompetitionParticipant* previousCloud);
    virtual bool IsValid() const { return true; }
    virtual void UpdateLastScreenViewedValues();
    virtual std::int32_t GetCollectionAmount() const = 0;
    virtual void AddCollectionAmount(std::int32_t increment) = 0;
    virtual std::string GetSelectedProgressionTitle() const = 0;
    // The participant's avatar picture; none when the game has no picture at all.
    virtual std::shared_ptr<Engine::Sprite> GetAvatar() const = 0;

    std::int32_t GetRankStandIndex() const { return rank - 1; }
    std::int32_t GetLastScreenViewedRankStandIndex() const {
        return lastScreenViewedRank < 1 ? LAST_STAND_INDEX : lastScreenViewedRank - 1;
    }
    std::string GetCurrentRankText() const { return GetRankTextForRank(rank); }
    static std::string GetRankTextForRank(std::int32_t rank);

protected:
    const TBXPodiumCompetitionGameAccess& Access() const;

private:
    std::int32_t participantId_;
};

class TBXPodiumCompetitionParticipantBot : public TBXPodiumCompetitionParticipant {
public:
    static constexpr const char* TYPE_TAG = "B";
    static constexpr const char* KEY_COLLECTION_AMOUNT = "COLLECT_AMT";
    static constexpr const char* AVATAR_DATA_KEY = "AVATAR_KEY";
    static constexpr const char* BOT_TITLE_ID_KEY = "TITLE_ID";
    static constexpr const char* PREFIX_SCORE_TRACKER = "TRACK_";
    static constexpr int MAX_TITLE_DRAWS = 11;

    using TBXPodiumCompetitionParticipant::TBXPodiumCompetitionParticipant;

    std::int32_t collectionAmount = 0;
    std::optional<Avatars::TBXOnlineAvatarData> cachedAvatarData;
    std::optional<KVT::Progression::KVTTitleData> titleData;
    std::unique_ptr<TBXPodiumCompetitionScoreTracker> scoreTracker;

    bool IsHuman() const override { return false; }
    // Keeps the tracker, then draws the title and the avatar.
    void GenerateBotData(std::unique_ptr<TBXPodiumCompetitionScoreTracker> tracker);
    void GenerateTitle();
    void GenerateAvatar();
    void AttemptToRunScoreUpdate(KVT::System::DateTime start, KVT::System::DateTime now,
                                 KVT::System::DateTime end,
                                 const TBXPodiumCompetitionParticipant& human);
    std::int32_t GetCollectionAmount() const override { return collectionAmount; }
    void AddCollectionAmount(std::int32_t increment) override { collectionAmount += increment; }
    std::string GetSelectedProgressionTitle() const override;
    // The composed avatar for player index -id, else the app-user avatar 1001.
    std::shared_ptr<Engine::Sprite> GetAvatar() const override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    std::shared_ptr<TBXPodiumCompetitionParticipant> MergeNewDataFromCloud(
        const std::shared_ptr<TBXPodiumCompetitionParticipant>& self,
        const std::shared_ptr<TBXPodiumCompetitionParticipant>& cloud,
        const TBXPodiumCompetitionParticipant* previousCloud) override;
};

class TBXPodiumCompetitionParticipantHuman : public TBXPodiumCompetitionParticipant {
public:
    static constexpr const char* TYPE_TAG = "H";
    static constexpr const char* KEY_LAST_BANNER_VIEWED_RANK = "LAST_BANNER_VIEWED_RANK";
    static constexpr const char* KEY_LAST_COLLECTION_INCREMENT = "LAST_COLLECT_INC";

    using TBXPodiumCompetitionParticipant::TBXPodiumCompetitionParticipant;

    std::int32_t lastBannerViewedRank = 0;
    std::int32_t lastCollectionIncrement = 0;

    bool IsHuman() const override { return true; }
    // The race's crown count.
    std::int32_t GetCollectionAmount() const override;
    // Records the award's size only; the crowns are the archive's.
    void AddCollectionAmount(std::int32_t increment) override {
        lastCollectionIncrement = increment;
    }
    std::int32_t UseLastCollectionIncrement() {
        const std::int32_t last = lastCollectionIncrement;
        lastCollectionIncrement = 0;
        return last;
    }
    std::int32_t GetLastBannerViewedRankStandIndex() const {
        return lastBannerViewedRank < 1 ? LAST_STAND_INDEX : lastBannerViewedRank - 1;
    }
    void UpdateLastBannerViewedValues() { lastBannerViewedRank = rank; }
    void UpdateLastScreenViewedValues() override;
    std::string GetSelectedProgressionTitle() const override;
    // The player's composed avatar or the default avatar.
    std::shared_ptr<Engine::Sprite> GetAvatar() const override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
