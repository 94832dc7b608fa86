#pragma once
// Previewing a community event's rewards on the player's table: the
// player's current background, card face and card back, each replaced by a
// reward of its kind, shown in the customization previewer's community-event
// mode. The previewer belongs to the game's UI; a game that offers community
// events sets it.
#include <functional>
#include <memory>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::TimedEvents {

class KVTCommunityEventData;

struct KVTCommunityEventTheme {
    std::shared_ptr<Common::KVTBackgroundDefinition> background;
    std::shared_ptr<Common::KVTCardFaceDefinition> cardFace;
    std::shared_ptr<Common::KVTCardBackDefinition> cardBack;

    // The game logic's current three; none of each without a game logic.
    static KVTCommunityEventTheme Current();
    // The definition replaces the one of its kind; others change nothing.
    void Apply(const std::shared_ptr<Common::KVTResourceDefinition>& resource);
};

struct KVTCommunityEventPreview {
    // The previewer's community-event mode.
    static constexpr int PREVIEW_TYPE_COMMUNITY_EVENT = 5;
    using Previewer = std::function<void(const KVTCommunityEventTheme&, std::function<void()> onSet,
                                         std::function<void()> onCancel)>;
    // Unset: no preview is shown.
    static inline Previewer previewer;

    // The current table with the group's rewards; nothing for a group
    // without rewards.
    static void PreviewRewards(const KVTCommunityEventTierRewards* rewards,
                               std::function<void()> onSet, std::function<void()> onCancel);
    // The table with every active reward of the selected variant, later
    // tiers winning; nothing without a selected variant.
    static void PreviewEntireUnlockedTheme(const KVTCommunityEventData& event);
};

}  // namespace KVT::TimedEvents
