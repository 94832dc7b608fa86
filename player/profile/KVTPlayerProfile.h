#pragma once
// The player's progression values (level, experience within the level, title
// and title gender): saved, merged from cloud copies, and reported on a level
// change.
#include <cstdint>
#include <functional>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Profile {

enum class KVTGender : std::int32_t { Unknown = 0, Female = 1, Male = 2 };

// What the merge needs of the progression manager's level table.
class KVTIProgressionTable {
public:
    virtual ~KVTIProgressionTable() = default;
    // Experience needed up to the end of the level (levels 0 to `level`).
    virtual std::uint64_t GetTotalExperiencePointsNeededForLevel(std::uint32_t level) const = 0;
    virtual std::int32_t GetNewestTitleForLevel(std::uint32_t level) const = 0;
    // Adds experience to the profile, raising its level as the table says.
    virtual void AddExpToPlayer(std::uint64_t amount) = 0;
    virtual bool IsPerformingFreeTransferMerge() const { return false; }
};

// Where the player's level, XP within the level, title and title gender are
// kept, as the progression manager reads and writes them.
class KVTIProgressionProfile {
public:
    virtual ~KVTIProgressionProfile() = default;
    virtual std::uint32_t GetPlayerProgressionLevel() const = 0;
    virtual void SetPlayerProgressionLevel(std::uint32_t level) = 0;
    virtual std::uint32_t GetExpForCurrentPlayerProgressionLevel() const = 0;
    virtual void SetExpForCurrentPlayerProgressionLevel(std::uint32_t exp) = 0;
    virtual std::int32_t GetSelectedProgressionTitleID() const = 0;
    virtual void SetSelectedProgressionTitleID(std::int32_t id) = 0;
    virtual KVTGender GetSelectedProgressionTitleGender() const = 0;
    virtual void SetSelectedProgressionTitleGender(KVTGender gender) = 0;
    virtual void ResetProgression() = 0;
};

class KVTPlayerProfile : public KVTIProgressionProfile,
                         public Common::KVTISaveable,
                         public Common::KVTICloudSaveable {
public:
    static constexpr const char* PROGRESSION_LEVEL_KEY = "Profile_Progression_Level";
    static constexpr const char* PROGRESSION_EXP_KEY = "Profile_Progression_Exp";
    static constexpr const char* PROGRESSION_TITLE_ID_KEY = "Profile_Progression_Title_ID";
    static constexpr const char* PROGRESSION_TITLE_GENDER_KEY = "Profile_Progression_Title_Gender";

    std::uint32_t GetPlayerProgressionLevel() const override { return progressionLevel; }
    void SetPlayerProgressionLevel(std::uint32_t level) override;
    std::uint32_t GetExpForCurrentPlayerProgressionLevel() const override { return progressionExp; }
    void SetExpForCurrentPlayerProgressionLevel(std::uint32_t exp) override {
        progressionExp = exp;
    }
    std::int32_t GetSelectedProgressionTitleID() const override { return progressionTitleID; }
    void SetSelectedProgressionTitleID(std::int32_t id) override { progressionTitleID = id; }
    KVTGender GetSelectedProgressionTitleGender() const override { return progressionTitleGender; }
    void SetSelectedProgressionTitleGender(KVTGender g) override { progressionTitleGender = g; }
    void ResetProgression() override;

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader& previousData) override;
    // previousData may be absent. Needs the level table; without one nothing merges.
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader* previousData);

    static std::uint32_t GetBestValue(std::uint32_t a, std::uint32_t b, bool highestIsBest) {
        return highestIsBest ? std::max(a, b) : std::min(a, b);
    }

    KVTIProgressionTable* progressionTable = nullptr;
    // Level-up reports (analytics "LevelUp", the level leaderboard), when present.
    std::function<void(std::uint32_t)> onLevelChanged;

private:
    std::uint32_t progressionLevel = 0;
    std::uint32_t progressionExp = 0;
    std::int32_t progressionTitleID = 0;
    KVTGender progressionTitleGender = KVTGender::Unknown;
};

}  // namespace KVT::Profile
