#pragma once
// The sounds of a community event's popups: one layer of the hook data,
// "communityEvent", held by the core hooks as their community set when the
// data has it (this game's data does not). Each sound is a hook of the
// layer named after its field; the event plays them by type.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/audio/KVTCoreAudioHooks.h"

namespace KVT::Audio {

enum class KVTCommunityEventAudioType : std::int32_t {
    None = 0,
    PickChoiceCheckboxOn = 1,
    PickChoiceCheckboxOff = 2,
    PickChoiceConfirmation = 3,
    HubPopupWindowIn = 4,
    EndPopupWindowIn = 5,
    EndPopupCustomize = 6,
};

class KVTCommunityEventAudioHooks final : public KVTCoreAudioHooks {
public:
    static constexpr std::string_view LAYER = "communityEvent";

    KVTAudioHook* pickChoiceCheckboxOn() const { return Hook("pickChoiceCheckboxOn"); }
    KVTAudioHook* pickChoiceCheckboxOff() const { return Hook("pickChoiceCheckboxOff"); }
    KVTAudioHook* pickChoiceConfirmation() const { return Hook("pickChoiceConfirmation"); }
    KVTAudioHook* hubWindowIn() const { return Hook("hubWindowIn"); }
    KVTAudioHook* endPopupWindowIn() const { return Hook("endPopupWindowIn"); }
    KVTAudioHook* endPopupCustomize() const { return Hook("endPopupCustomize"); }

    // The hook of the type; none for None, any value outside the list and a
    // hook the layer does not have.
    KVTAudioHook* GetHook(KVTCommunityEventAudioType type) const {
        switch (type) {
            case KVTCommunityEventAudioType::PickChoiceCheckboxOn:
                return pickChoiceCheckboxOn();
            case KVTCommunityEventAudioType::PickChoiceCheckboxOff:
                return pickChoiceCheckboxOff();
            case KVTCommunityEventAudioType::PickChoiceConfirmation:
                return pickChoiceConfirmation();
            case KVTCommunityEventAudioType::HubPopupWindowIn:
                return hubWindowIn();
            case KVTCommunityEventAudioType::EndPopupWindowIn:
                return endPopupWindowIn();
            case KVTCommunityEventAudioType::EndPopupCustomize:
                return endPopupCustomize();
            default:
                return nullptr;
        }
    }

protected:
    std::vector<std::string_view> Layers() const override { return {LAYER}; }
};

}  // namespace KVT::Audio
