/*
 * Builds a table theme from the player's current background, card face and card back, lays reward
 * resources over it and hands the result to a callback. Both preview calls start from Current(),
 * pass resources through Apply() and end in the static previewer. The theme is a local set of
 * shared pointers, so replacing one of them leaves the game logic's own selection untouched.
 */
#include "competition/timedevents/KVTCommunityEventPreview.h"

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventResources.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace KVT::TimedEvents {

KVTCommunityEventTheme KVTCommunityEventTheme::Current() {
    const auto* gameManager = Common::KVTGameManagerBase::instance();
    const auto* logic = gameManager ? gameManager->gameLogicBase() : nullptr;
    if (!logic) return {};
    return {logic->currentBackground, logic->currentCardFace, logic->currentCardBack};
}

void KVTCommunityEventTheme::Apply(const std::shared_ptr<Common::KVTResourceDefinition>& resource) {
    // The runtime type picks the slot. A null resource, or one of another kind, fails all three
    // casts and leaves the theme as it was.
    if (auto asBackground = std::dynamic_pointer_cast<Common::KVTBackgroundDefinition>(resource))
        background = std::move(asBackground);
    else if (auto face = std::dynamic_pointer_cast<Common::KVTCardFaceDefinition>(resource))
        cardFace = std::move(face);
    else if (auto back = std::dynamic_pointer_cast<Common::KVTCardBackDefinition>(resource))
        cardBack = std::move(back);
}

void KVTCommunityEventPreview::PreviewRewards(const KVTCommunityEventTierRewards* rewards,
                                              std::function<void()> onSet,
                                              std::function<void()> onCancel) {
    if (!rewards || rewards->tierRewards.empty()) return;
    auto theme = KVTCommunityEventTheme::Current();
    // Rewards are applied in list order, so with two card backs in one group the second is shown.
    for (const auto& definition : rewards->GetAllDefinitionsForRewards())
        if (definition) theme.Apply(definition->resource);
    if (previewer) previewer(theme, std::move(onSet), std::move(onCancel));
}

void KVTCommunityEventPreview::PreviewEntireUnlockedTheme(const KVTCommunityEventData& event) {
    const auto* variant = event.GetSelectedVariant();
    if (!variant) return;
    auto theme = KVTCommunityEventTheme::Current();
    // Inactive resources are skipped here, whereas PreviewRewards applies a group's resources
    // without asking IsActive().
    for (const auto& tier : variant->tierRewards)
        for (const auto& definition : tier.GetAllDefinitionsForRewards())
            if (definition && definition->resource && definition->resource->IsActive())
                theme.Apply(definition->resource);
    if (previewer) previewer(theme, nullptr, nullptr);
}

}  // namespace KVT::TimedEvents
