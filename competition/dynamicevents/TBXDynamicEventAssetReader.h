#pragma once
// Reads the dynamic events' data assets from JSON: a definition's common
// fields, the daily and the single-day-range schedules, and an avatar
// trophy's two pictures. A piece that cannot be used is refused with one
// log line naming it; the other pieces of the same document still load.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "competition/dynamicevents/TBXDayEventSchedule.h"
#include "competition/dynamicevents/TBXDaySingleEventSchedule.h"
#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionDaily.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionSingularDay.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventAssetReader {
public:
    using SpriteLoader = std::function<std::optional<Engine::Sprite>(const std::string& path)>;

    // "eventId" (required), "minimumLeaguesTierRequirement", "titleText" (a
    // text key's name), "prefabLocationPairs" ([{"locationKey",
    // "prefabAsset"}]), "resultsBannerControllerAsset". False when the id is
    // missing or a field has the wrong type; an unknown title key or a
    // malformed widget pair is skipped.
    static bool ReadDefinitionBase(const nlohmann::json& j, TBXDynamicEventDefinitionBase& out);
    // {"dailyResetHour", "resetPeriodInHours"}; none for an hour outside
    // 0..23 or a missing number.
    static std::optional<TBXDayEventSchedule> ReadDaySchedule(const nlohmann::json& j);
    // {"startDay", "endDay"}, days of the week from Sunday 0 to Saturday 6.
    static std::optional<TBXDaySingleEventSchedule> ReadDaySingleSchedule(const nlohmann::json& j);
    // {"avatarTrophy", "avatarTrophyFrame"}: resource paths of the crown and
    // the frame; none when neither picture loads.
    static std::optional<TBXAvatarTrophySprites> ReadAvatarTrophy(const nlohmann::json& j,
                                                                  const SpriteLoader& load);

    // A daily schedule ({"originalSchedule", "eventDefinition": event id}) of
    // the given definition; none when its schedule is refused or its event
    // id is not the definition's.
    template <typename Schedule, typename Definition>
    static std::shared_ptr<Schedule> ReadDailySchedule(const nlohmann::json& j,
                                                       std::shared_ptr<Definition> definition) {
        auto original = ReadDaySchedule(Member(j, "originalSchedule"));
        if (!original || !NamesDefinition(j, definition.get())) return nullptr;
        auto schedule = std::make_shared<Schedule>();
        schedule->originalSchedule = *original;
        schedule->currentSchedule = *original;
        schedule->oldSchedule = *original;
        schedule->eventDefinition = std::move(definition);
        return schedule;
    }
    // A single-day-range schedule ({"schedule", "eventDefinition"}).
    template <typename Schedule, typename Definition>
    static std::shared_ptr<Schedule> ReadSingleDaySchedule(const nlohmann::json& j,
                                                           std::shared_ptr<Definition> definition) {
        auto days = ReadDaySingleSchedule(Member(j, "schedule"));
        if (!days || !NamesDefinition(j, definition.get())) return nullptr;
        auto schedule = std::make_shared<Schedule>();
        schedule->schedule = *days;
        schedule->eventDefinition = std::move(definition);
        return schedule;
    }

    // The member, or a null value when j is no object or lacks it.
    static const nlohmann::json& Member(const nlohmann::json& j, const char* name);
    // Logs "<what>: <why>" once.
    static void Refuse(const std::string& what, const std::string& why);

private:
    static bool NamesDefinition(const nlohmann::json& j, const TBXDynamicEventDefinitionBase* d);
};

}  // namespace TBX::DynamicEvent
