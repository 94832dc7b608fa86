/*
 * Fills one tile from a week archive and the event definition the manager finds for that week. The
 * archive supplies the status, year and date; the definition supplies the picture and place name.
 * Without a manager or definition, the tile still shows the year and date, with a null picture and
 * an empty name.
 */
#include "events/weekly/KVTEventBadgeTile.h"

#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/util/KVTCulture.h"

namespace KVT::Events::UI {

void KVTEventBadgeTile::SetEvent(const KVTWeeklyEventsWeekArchive& archive) {
    const auto* manager = KVTWeeklyEventsManager::instance();
    const KVTWeeklyEventDefinition* definition =
        manager ? manager->GetEventDefinitionForWeek(archive) : nullptr;
    const KVTWeeklyEventBadgeStatus status = archive.badgeEarnedStatus;
    std::shared_ptr<Engine::Texture> texture;
    if (definition && definition->eventResources) {
        auto& resources = *definition->eventResources;
        texture =
            status < KVTWeeklyEventBadgeStatus::ThirdBadge && resources.grayscaleBadgeTextureIsSet()
                ? resources.grayscaleBadgeTexture()
                : resources.badgeTexture();
        // Covers a grey picture that is set but gives no texture, so the tile falls back to the
        // colour one.
        if (!texture) texture = resources.badgeTexture();
    }
    if (auto* widget = badgeWidget.Get())
        widget->SetEvent(texture, status, std::to_string(archive.startDate.Year()));
    if (auto* name = eventNameText.Get())
        name->SetText(definition ? definition->GetEventLocationName() : "");
    if (auto* date = dateText.Get())
        date->SetText(Common::KVTCulture::Current().FormatShortDate(archive.startDate));
}

}  // namespace KVT::Events::UI
