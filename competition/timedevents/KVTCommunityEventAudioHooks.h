#pragma once
// The sounds of a community event's popups, each a sound hook's name (empty:
// none). The manager plays them by type.
#include <cstdint>
#include <optional>
#include <string>

namespace KVT::TimedEvents {

enum class KVTCommunityEventAudioType : std::int32_t {
    None = 0,
    PickChoiceCheckboxOn = 1,
    PickChoiceCheckboxOff = 2,
    PickChoiceConfirmation = 3,
    HubPopupWindowIn = 4,
    EndPopupWindowIn = 5,
    EndPopupCustomize = 6,
};

struct KVTCommunityEventAudioHooks {
    std::string pickChoiceCheckboxOn;
    std::string pickChoiceCheckboxOff;
    std::string pickChoiceConfirmation;
    std::string hubWindowIn;
    std::string endPopupWindowIn;
    std::string endPopupCustomize;

    // The hook of the type; none for None and any value outside the list.
    std::optional<std::string> GetHook(KVTCommunityEventAudioType type) const {
        switch (type) {
            case KVTCommunityEventAudioType::PickChoiceCheckboxOn:
                return pickChoiceCheckboxOn;
            case KVTCommunityEventAudioType::PickChoiceCheckboxOff:
                return pickChoiceCheckboxOff;
            case KVTCommunityEventAudioType::PickChoiceConfirmation:
                return pickChoiceConfirmation;
            case KVTCommunityEventAudioType::HubPopupWindowIn:
                return hubWindowIn;
            case KVTCommunityEventAudioType::EndPopupWindowIn:
                return endPopupWindowIn;
            case KVTCommunityEventAudioType::EndPopupCustomize:
                return endPopupCustomize;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace KVT::TimedEvents
