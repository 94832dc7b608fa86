#pragma once
// The completed events of one kind by completion date, earliest first, one
// per date. The event kinds derive their own to make their completed
// archives and statistics.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventCompletedArchiveBase.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventDefinitionBase;

// One line of a history's statistics, or an entry a kind adds to the
// statistics list (an id, and for a link the action of a tap).
struct TBXDynamicEventArchiveStatLine {
    std::string name;
    std::string value;
    std::string id;
    std::function<void()> action;
};

class TBXDynamicEventHistoricArchiveBase : public KVT::Common::KVTISaveable {
public:
    using CompletedArchivePtr = std::shared_ptr<TBXDynamicEventCompletedArchiveBase>;
    static constexpr const char* KEY_ENTRY = "Entry_{0}";
    static constexpr const char* NUM_ENTRIES_KEY = "NumEntries";

    explicit TBXDynamicEventHistoricArchiveBase(const TBXDynamicEventDefinitionBase* definition)
        : eventDefinition(definition) {}

    const TBXDynamicEventDefinitionBase* eventDefinition = nullptr;
    std::map<KVT::System::DateTime, CompletedArchivePtr> completedArchives;

    virtual bool HasContent() const { return !completedArchives.empty(); }
    virtual std::vector<TBXDynamicEventArchiveStatLine> GetStatList() const { return {}; }
    virtual CompletedArchivePtr CreateCompletedArchive(std::optional<KVT::System::DateTime>) {
        return nullptr;
    }
    virtual bool CloudMerge_IsCompletedArchiveDateEquivalent(
        const TBXDynamicEventCompletedArchiveBase& a,
        const TBXDynamicEventCompletedArchiveBase& b) const {
        return a.dateCompleted() == b.dateCompleted();
    }
    // Archives of equivalent dates merge; cloud archives missing here are
    // adopted; local ones without a cloud counterpart stay.
    virtual void MergeNewDataFromCloud(const TBXDynamicEventHistoricArchiveBase& cloud);
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    virtual void Reset() { completedArchives.clear(); }

    // Adds the archive under its completion date unless that date is taken;
    // false when it was taken.
    bool AddIfDateFree(const CompletedArchivePtr& archive);
    // Puts the archive under its completion date, replacing what was there.
    void Put(const CompletedArchivePtr& archive);

    static std::string EntryKey(std::size_t index);
};

}  // namespace TBX::DynamicEvent
