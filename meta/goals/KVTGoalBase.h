#pragma once
// A goal: an ordered list of stats that all have to be met. Templates are
// authored data; runtime copies (made by KVTGoalLibrary) own copies of the
// stats, are evaluated through the four entry points and save themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocString.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/events/KVTEvent.h"
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Goals {

class KVTIGoalGameLogic;

class KVTGoalBase : public Common::KVTISaveable {
public:
    static constexpr std::string_view STAT_SERIALIZE_PREFIX = "STAT{0}.";

    ~KVTGoalBase() override = default;
    // A copy of this goal's own values, without stats and listeners.
    virtual std::unique_ptr<KVTGoalBase> CloneWithoutStats() const = 0;

    virtual std::int32_t GetProgressCurValue(bool alwaysReturnCurValue) const = 0;
    virtual std::int32_t GetProgressMaxValue() const = 0;
    virtual bool HasActiveProgress() const = 0;
    virtual void GetInspectorStringParameters(std::vector<std::string>& list) const;
    virtual std::string GetGoalDisplayDescription(bool getDescriptionForAnalytics) const;
    virtual void DetermineDynamicStatContent();
    virtual bool IsGoalValidForSettings() const { return true; }
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    virtual bool ShouldEvaluateGoalForState() const = 0;
    virtual void SetGoalStateAchieved() = 0;
    virtual void ResetGoalStats();
    virtual std::string ToString() const;

    void ProcessGameDealt();
    void ProcessCurrentGameState(const KVTIGoalGameLogic* logic, bool argNotTriggeredByMove);
    void ProcessGameWon(const KVTIGoalGameLogic* logic);
    void ProcessGameLost(const KVTIGoalGameLogic* logic, bool argIsReplayingSameDeal);
    bool AreAllAdditionalRequirementsMet();
    // The English format without commas (for the analytics sheet).
    std::string GetDisplayFormatForExporting() const;
    bool isProgressive() const;
    // The formatted description text of the given format.
    std::string FormatDescription(const std::string& format, bool forAnalytics) const;

    // The asset name; runtime copies keep it, so they are found again by it.
    std::string name;
    std::vector<std::unique_ptr<KVTGoalStatBase>> stats;
    // The first stat of that kind, or none.
    template <typename T>
    T* GetGoalStatOfType() const {
        for (const auto& stat : stats)
            if (auto* found = dynamic_cast<T*>(stat.get())) return found;
        return nullptr;
    }
    std::int32_t goalID = 0;
    bool onlyEvaluatePostMovePerformed = false;
    bool onlyEvaluateOnGameOver = false;
    Content::LocString displayFormatString;
    // A literal format used where no text key is authored (test data).
    std::string displayFormatText;
    bool runtimeInstance = false;
    Common::KVTEvent<KVTGoalBase*> onGoalStateChanged;

protected:
    KVTGoalBase() = default;
    // Copies the authored values; stats and listeners stay behind.
    KVTGoalBase(const KVTGoalBase& other);
    KVTGoalBase& operator=(const KVTGoalBase&) = delete;

    // Load and save of the stats with saved data, each under "STAT{i}.".
    void LoadStats(Common::KVTIStorageReader& reader);
    void SaveStats(Common::KVTIStorageWriter& writer);
    // The translated (or literal) format text.
    std::string DisplayFormat() const;
};

// The copy operation of a concrete goal kind.
template <typename Derived, typename Base>
class KVTGoalKind : public Base {
public:
    std::unique_ptr<KVTGoalBase> CloneWithoutStats() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace KVT::Goals
