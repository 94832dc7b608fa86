#pragma once
// The running event of the travel pattern over the framework's instance: the
// number of levels, the badge levels and the ending-soon prompt flag, with
// their stored keys. The kind gives its defaults at construction (its
// manager's defaults); an instance keeps its own copies.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/framework/KVTEventInstance.h"
#include "events/travel/KVTTravelLevelList.h"

namespace KVT::Events::Travel {

// The level count and badge levels an instance starts with and loads when
// nothing is stored.
struct KVTTravelInstanceDefaults {
    std::int32_t numberOfNodes = 30;
    std::vector<std::int32_t> badgeLevels{10, 20, 30};
};

template <typename TEventDefinition, typename TEventRewards, typename TEventRewardsStatus>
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

    // The level count and a copy of the badge levels of the event starting.
    void HandleEventStarted(std::int32_t numNodes, const std::vector<std::int32_t>& levels) {
        numberOfNodes = numNodes;
        badgeLevels_ = levels;
    }
    void ResetEventProgress() override {
        Base::ResetEventProgress();
        hasSeenEventEndingSoonPopup = false;
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        Base::SaveMyData(writer);
        writer.SetInt(NUMBER_OF_NODES_KEY, numberOfNodes);
        writer.SetString(BADGE_LEVELS_KEY, FormatStringFromListOfLevels(badgeLevels_));
        writer.SetBool(STARTED_POPUP_KEY, this->hasSeenEventStartedPopup);
        writer.SetBool(ENDING_SOON_POPUP_KEY, hasSeenEventEndingSoonPopup);
        writer.SetBool(ENDED_POPUP_KEY, this->hasSeenEventEndedPopup);
        writer.SetBool(DISENGAGEMENT_KEY, this->hasUserShownSignOfDisengagement);
        SaveKindData(writer);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        Base::LoadMyData(reader);
        numberOfNodes = reader.GetInt(NUMBER_OF_NODES_KEY, defaults_.numberOfNodes);
        const std::string levels =
            reader.GetString(BADGE_LEVELS_KEY, std::string()).value_or(std::string());
        badgeLevels_ =
            levels.empty() ? defaults_.badgeLevels : FormatListOfLevelsFromString(levels, ',');
        this->hasSeenEventStartedPopup = reader.GetBool(STARTED_POPUP_KEY, false);
        hasSeenEventEndingSoonPopup = reader.GetBool(ENDING_SOON_POPUP_KEY, false);
        this->hasSeenEventEndedPopup = reader.GetBool(ENDED_POPUP_KEY, false);
        this->hasUserShownSignOfDisengagement = reader.GetBool(DISENGAGEMENT_KEY, false);
        LoadKindData(reader);
    }

    std::int32_t numberOfNodes = 30;

protected:
    explicit KVTTravelPatternInstance(KVTTravelInstanceDefaults defaults)
        : numberOfNodes(defaults.numberOfNodes),
          badgeLevels_(defaults.badgeLevels),
          defaults_(std::move(defaults)) {}
    KVTTravelPatternInstance(KVTTravelInstanceDefaults defaults, DefinitionLookup lookup)
        : Base(std::move(lookup)),
          numberOfNodes(defaults.numberOfNodes),
          badgeLevels_(defaults.badgeLevels),
          defaults_(std::move(defaults)) {}

    // The kind's keys after the pattern's (its blocker's, for instance).
    virtual void SaveKindData(Common::KVTIStorageWriter&) {}
    virtual void LoadKindData(Common::KVTIStorageReader&) {}

    bool hasSeenEventEndingSoonPopup = false;

private:
    std::vector<std::int32_t> badgeLevels_;
    KVTTravelInstanceDefaults defaults_;
};

}  // namespace KVT::Events::Travel
