/*
 * Supplies the pictures, hub theme and badge drawing values of a holiday event. The badge picture
 * comes from the event's own assets, while border and colours come from the shared holiday data,
 * both chosen by the badge status. Input of another event kind, or missing data, gives an empty
 * path or white instead of a failure.
 */
#include "events/holiday/KVTHolidayEventDefinition.h"

#include <stdexcept>

#include "events/holiday/KVTHolidayEventRewardsStatus.h"
#include "events/holiday/KVTHolidayEventsData.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Holiday {

std::string KVTHolidayEventAssets::GetEventHubBarIcon(int) const {
    throw std::logic_error("Holiday events have no icon bar in the events hub (not implemented)");
}

// Keeps list order and empty paths, so position i here is the picture
// GetRevealedDecorationByIndex(i) returns.
std::vector<std::string> KVTHolidayEventAssets::GetDecorationRevealedSprites() const {
    std::vector<std::string> sprites;
    for (const auto& d : decorationRevealedResources)
        sprites.push_back(d.decorationRevealedSprite());
    return sprites;
}

std::string KVTHolidayEventAssets::GetRevealedDecorationByIndex(std::int32_t index) const {
    // With five pictures, 0 to 4 are valid and 5 is logged. An entry with an empty path also
    // returns an empty string, but without a log line.
    if (index < 0 || static_cast<std::size_t>(index) >= decorationRevealedResources.size()) {
        Common::KVTLogger::LogErrorFormat(
            "Unable to load decoration revealed Sprite at index {0} - index out of range", index);
        return {};
    }
    return decorationRevealedResources[static_cast<std::size_t>(index)].decorationRevealedSprite();
}

std::optional<KVTEventHubWidgetThemeDefinition> KVTHolidayEventDefinition::GetEventHubTheme()
    const {
    KVTEventHubWidgetThemeDefinition theme;
    // Without a map theme the returned optional still holds a theme, with its default values.
    if (mapTheme) {
        theme.headerColor = mapTheme->mapBackgroundColor;
        theme.footerColor = mapTheme->subheaderColor;
        theme.backgroundImageSettings.backgroundImageType =
            KVTEventHubWidgetThemeDefinition::ImageType::Tiled;
    }
    return theme;
}

namespace {

// Gives null for a null status as well as for one of another event kind, so callers need a single
// check.
const KVTHolidayEventRewardsStatus* HolidayStatus(const KVTIEventRewardsStatus* status) {
    return dynamic_cast<const KVTHolidayEventRewardsStatus*>(status);
}

constexpr Engine::Color WHITE{1, 1, 1, 1};

}  // namespace

const KVTHolidayEventsData* KVTHolidayEventBadgeRewardDefinition::Data() const {
    // A set callback has the last word: if it returns null, the manager's data is not tried
    // instead.
    if (eventsData) return eventsData();
    const auto* manager = KVTHolidayEventsManager::instance();
    return manager ? manager->holidayEventsData() : nullptr;
}

std::string KVTHolidayEventBadgeRewardDefinition::GetBadgeSprite(
    const KVTIEventDefinition* definition, const KVTIEventRewardsStatus* status) const {
    const auto* d = dynamic_cast<const KVTHolidayEventDefinition*>(definition);
    const auto* s = HolidayStatus(status);
    if (!d || !s) return {};
    // The count picks the picture: with a grey badge set, two badges still show grey and three
    // show colour.
    return d->holidayEventAssets().GetBadgeSpriteForStatus(s->badgeStatus);
}

std::string KVTHolidayEventBadgeRewardDefinition::GetBadgeBorderSprite(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = HolidayStatus(status);
    const auto* data = Data();
    if (!s || !data) return {};
    return data->GetBadgeBorderSpriteForStatus(s->badgeStatus);
}

Engine::Color KVTHolidayEventBadgeRewardDefinition::GetBadgeColor(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = HolidayStatus(status);
    const auto* data = Data();
    if (!s || !data) return WHITE;
    return data->GetBadgeColorForStatus(s->badgeStatus, false);
}

Engine::Color KVTHolidayEventBadgeRewardDefinition::GetBadgeBorderColor(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = HolidayStatus(status);
    const auto* data = Data();
    if (!s || !data) return WHITE;
    return data->GetBorderColorForStatus(s->badgeStatus);
}

}  // namespace KVT::Events::Holiday
