#pragma once
// The running event of the travel pattern over the framework's instance: the
// number of levels, the badge levels, the ending-soon prompt flag and the
// map's blocker, with their stored keys. The kind gives its defaults at
// construction (its manager's defaults); an instance keeps its own copies.
// A stored level count outside 1..MAX_STORED_NUMBER_OF_NODES, and a stored
// progress beyond the level count, load as the nearest bound with a log line.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/framework/KVTEventInstance.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"
#include "events/travel/KVTTravelLevelList.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::Travel {

// The level count, badge levels and blocker an instance starts with and
// loads when nothing is stored.
template <typename TBlocker = KVTSagaMapBlockerDefinition>
struct KVTTravelInstanceDefaultsOf {
    std::int32_t numberOfNodes = 30;
    std::vector<std::int32_t> badgeLevels{10, 20, 30};
    TBlocker blockerDefinition{};
};
using KVTTravelInstanceDefaults = KVTTravelInstanceDefaultsOf<>;

template <typename TEventDefinition, typename TEventRewards, typename TEventRewardsStatus,
          typename TBlocker = KVTSagaMapBlockerDefinition>
class KVTTravelPatternInstance
    : public KVTEventInstance<TEventDefinition, TEventRewards, TEventRewardsStatus> {
public:
    using Base = KVTEventInstance<TEventDefinition, TEventRewards, TEventRewardsStatus>;
    using typename Base::DefinitionLookup;

    static constexpr const char* NUMBER_OF_NODES_KEY = "NumberOfNodes";
    static constexpr const char* BADGE_LEVELS_KEY = "BadgeLevels";
    static constexpr const char* STARTED_POPUP_KEY = "HasShownEventStartedPopup";
    static constexpr const char* ENDING_SOON_POPUP_KEY = "HasShownEventEndingSoonPopup";
    static constexpr const char* ENDED_POPUP_KEY = "HasShownEventEndedPopup";
    static constexpr const char* DISENGAGEMENT_KEY = "hasUserShownSignOfDisengagement";

    std::int32_t GetNumberOfLevelsInEvent() const override { return numberOfNodes; }
    const std::vector<std::int32_t>& badgeLevels() const { return badgeLevels_; }

    void MarkEventStartedPopupSeen() { this->hasSeenEventStartedPopup = true; }
    void MarkEventEndingSoonPopupSeen() { hasSeenEventEndingSoonPopup = true; }
    void MarkEventEndedPopupSeen() { this->hasSeenEventEndedPopup = true; }
    bool HasSeenEventEndingSoonPopup() const { return hasSeenEventEndingSoonPopup; }

    // The level count, a copy of the badge levels and the blocker of the
    // event starting.
    void HandleEventStarted(std::int32_t numNodes, const std::vector<std::int32_t>& levels,
                            const TBlocker& blocker) {
        numberOfNodes = numNodes;
        badgeLevels_ = levels;
        blockerDefinition = blocker;
    }
    void ResetEventProgress() override {
        Base::ResetEventProgress();
        if (ResetClearsEndingSoonFlag()) hasSeenEventEndingSoonPopup = false;
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        Base::SaveMyData(writer);
        writer.SetInt(NUMBER_OF_NODES_KEY, numberOfNodes);
        writer.SetString(BADGE_LEVELS_KEY, FormatStringFromListOfLevels(badgeLevels_));
        writer.SetBool(STARTED_POPUP_KEY, this->hasSeenEventStartedPopup);
        writer.SetBool(ENDING_SOON_POPUP_KEY, hasSeenEventEndingSoonPopup);
        writer.SetBool(ENDED_POPUP_KEY, this->hasSeenEventEndedPopup);
        if (KeepsDisengagementFlag())
            writer.SetBool(DISENGAGEMENT_KEY, this->hasUserShownSignOfDisengagement);
        blockerDefinition.SaveMyData(writer);
        SaveKindData(writer);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        Base::LoadMyData(reader);
        numberOfNodes = Common::StoredClamp(
            NUMBER_OF_NODES_KEY, reader.GetInt(NUMBER_OF_NODES_KEY, defaults_.numberOfNodes), 1,
            MaxStoredNumberOfNodes());
        this->eventProgress =
            Common::StoredClamp(Base::EVENT_PROGRESS_KEY, this->eventProgress, 0, numberOfNodes);
        const std::string levels =
            reader.GetString(BADGE_LEVELS_KEY, std::string()).value_or(std::string());
        badgeLevels_ = levels.empty() ? defaults_.badgeLevels : ParseStoredLevels(levels);
        this->hasSeenEventStartedPopup = reader.GetBool(STARTED_POPUP_KEY, false);
        hasSeenEventEndingSoonPopup = reader.GetBool(ENDING_SOON_POPUP_KEY, false);
        this->hasSeenEventEndedPopup = reader.GetBool(ENDED_POPUP_KEY, false);
        if (KeepsDisengagementFlag())
            this->hasUserShownSignOfDisengagement = reader.GetBool(DISENGAGEMENT_KEY, false);
        blockerDefinition.LoadMyData(reader);
        LoadKindData(reader);
    }

    std::int32_t numberOfNodes = 30;
    TBlocker blockerDefinition;

protected:
    using Defaults = KVTTravelInstanceDefaultsOf<TBlocker>;
    explicit KVTTravelPatternInstance(Defaults defaults)
        : numberOfNodes(defaults.numberOfNodes),
          blockerDefinition(defaults.blockerDefinition),
          badgeLevels_(defaults.badgeLevels),
          defaults_(std::move(defaults)) {}
    KVTTravelPatternInstance(Defaults defaults, DefinitionLookup lookup)
        : Base(std::move(lookup)),
          numberOfNodes(defaults.numberOfNodes),
          blockerDefinition(defaults.blockerDefinition),
          badgeLevels_(defaults.badgeLevels),
          defaults_(std::move(defaults)) {}

    // The kind's keys after the pattern's.
    virtual void SaveKindData(Common::KVTIStorageWriter&) {}
    virtual void LoadKindData(Common::KVTIStorageReader&) {}
    // Kinds that differ: whether the disengagement flag is stored, and
    // whether a progress reset also forgets the ending-soon prompt.
    virtual bool KeepsDisengagementFlag() const { return true; }
    virtual bool ResetClearsEndingSoonFlag() const { return true; }
    // A stored level list as the kind reads it (the travel kinds keep every
    // piece, a bad one as 0).
    virtual std::vector<std::int32_t> ParseStoredLevels(std::string_view text) const {
        return FormatListOfLevelsFromString(text, ',');
    }
    // The most levels a stored event of the kind may have.
    virtual std::int32_t MaxStoredNumberOfNodes() const { return MAX_STORED_NUMBER_OF_NODES; }
    // A kind whose new events start without badge levels.
    void ClearBadgeLevels() { badgeLevels_.clear(); }

    bool hasSeenEventEndingSoonPopup = false;

private:
    std::vector<std::int32_t> badgeLevels_;
    Defaults defaults_;
};

}  // namespace KVT::Events::Travel
