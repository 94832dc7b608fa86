#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"

namespace TBX::Profile {

void TBXPlayerProfileProgressionBarElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t) {
    using E = TBXPlayerProfileProgressionBarElements;
    t.Field("titleText", &E::titleText)
        .Field("levelText", &E::levelText)
        .Field("xpText", &E::xpText)
        .Field("xpFill", &E::xpFill)
        .Field("avatarButton", &E::avatarButton)
        .Field("avatarImage", &E::avatarImage)
        .Field("avatarButtonBadge", &E::avatarButtonBadge);
}

void TBXPlayerProfileProgressionBarElements::ReloadViewData() {
    if (!dataSource) return;
    const std::int32_t since = dataSource->GetXpSinceLevel();
    const std::int32_t next = dataSource->GetXpToNextLevel();
    if (auto* l = titleText.Get()) l->SetText(dataSource->GetCurrentTitle());
    if (auto* l = levelText.Get()) l->SetText(std::to_string(dataSource->GetCurrentLevel()));
    if (auto* l = xpText.Get()) l->SetText(std::to_string(since) + " / " + std::to_string(next));
    if (auto* fill = xpFill.Get()) {
        // A threshold of zero or less shows an empty bar rather than dividing by it.
        const float fraction =
            next > 0 ? std::clamp(static_cast<float>(since) / static_cast<float>(next), 0.0f, 1.0f)
                     : 0.0f;
        fill->SetAnchors(fill->AnchorMin(), {fraction, fill->AnchorMax().y});
    }
    if (auto* image = avatarImage.Get(); image && fillAvatarImage) fillAvatarImage(*image);
}

void TBXPlayerProfileProgressionBarElements::SetInteractable(bool interactable) {
    progressionHeaderInteractable = interactable;
    if (auto* b = avatarButton.Get()) b->SetInteractable(interactable);
}

void TBXPlayerProfileProgressionBarElements::SetBadgeVisible(bool visible) {
    if (auto* badge = avatarButtonBadge.Get()) badge->SetActive(visible);
}

}  // namespace TBX::Profile
