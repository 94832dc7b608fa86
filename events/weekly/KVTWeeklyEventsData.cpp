/*
 * Answers lookups on the authored weekly event data: goals by id, objective lists by type,
 * metadata by type and deal number, badge looks by status. Returned pointers refer to entries the
 * data object holds, so they must not outlive it. Sprite lookups may borrow another badge's config
 * through ConfigOrFallback, while colour lookups need the exact status and otherwise give white.
 * LoadDealMetadata must run before metadata is asked for; it turns each file's text into a map
 * through ParseDealMetadata.
 */
#include "events/weekly/KVTWeeklyEventsData.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "events/objectives/KVTObjectiveGoal.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

using Common::KVTLogger;
using Config = WeeklyEventsSagaMapBadgeConfig;
using SpriteDefinition = Assets::KVTAssetBundleSpriteResourceDefinition;

const WeeklyEventsSagaMapBadgeConfig*
WeeklyEventsSagaMapBadgeNodeConfig::GetBadgeConfigForBadgeStatus(
    KVTWeeklyEventBadgeStatus status) const {
    for (const auto& config : sagaMapBadgeConfigs)
        if (config.badgeStatus == status) return &config;
    // A miss for NONE stays quiet because that status may go without a config; for another status
    // it points to missing authored data.
    if (status != KVTWeeklyEventBadgeStatus::NONE)
        KVTLogger::LogErrorFormat(
            "Badge Config could not be found for badge status: {0}. Did you forget to assign it in "
            "the inspector?",
            std::string(BadgeStatusName(status)));
    return nullptr;
}

const Objectives::KVTObjectiveGoal* KVTWeeklyEventsData::GetObjectiveGoalFromGoalID(
    std::int32_t goalId) const {
    // A negative id ends the search before the scan, so it finds nothing even if a goal carries
    // that number.
    if (goalId < 0) return nullptr;
    for (const auto& goal : objectiveGoalsLibrary)
        if (goal && goal->goalID == goalId) return goal.get();
    return nullptr;
}

const KVTWeeklyEventsObjectives* KVTWeeklyEventsData::GetEventObjectives(std::int32_t t) const {
    // The range is tested before the slot is read: with 3 entries, types 0 to 2 go on, while -1
    // and 3 end here, as does an empty slot.
    if (t < 0 || t >= static_cast<std::int32_t>(allEventObjectives.size()) ||
        !allEventObjectives[static_cast<std::size_t>(t)]) {
        KVTLogger::LogError("GetEventObjectives() failed because allEventObjectives is null.");
        return nullptr;
    }
    return allEventObjectives[static_cast<std::size_t>(t)].get();
}

namespace {
const std::vector<KVTDealObjective>* NonEmpty(const std::vector<KVTDealObjective>* list,
                                              const char* message) {
    // Callers that get a list may read its first entry without a size check. A type without an
    // entry logs two errors, one in GetEventObjectives and one here.
    if (list && !list->empty()) return list;
    KVTLogger::LogError(message);
    return nullptr;
}
}  // namespace

const KVTWeeklyEventsData::ObjectiveList* KVTWeeklyEventsData::GetTutorialDealObjectives(
    std::int32_t t) const {
    const auto* objectives = GetEventObjectives(t);
    return NonEmpty(
        objectives ? &objectives->tutorialDealObjectives : nullptr,
        "GetTutorialDealObjectives() failed because tutorialDealObjectives is an empty list.");
}

const KVTWeeklyEventsData::ObjectiveList* KVTWeeklyEventsData::GetAllDealObjectives(
    std::int32_t t) const {
    const auto* objectives = GetEventObjectives(t);
    return NonEmpty(objectives ? &objectives->allDealObjectives : nullptr,
                    "GetAllDealObjectives() failed because allDealObjectives is an empty list.");
}

const KVTWeeklyEventsData::ObjectiveList* KVTWeeklyEventsData::GetEasyDealObjectives(
    std::int32_t t) const {
    const auto* objectives = GetEventObjectives(t);
    return NonEmpty(objectives ? &objectives->easyDealObjectives : nullptr,
                    "GetEasyDealObjectives() failed because easyDealObjectives is an empty list.");
}

std::int32_t KVTWeeklyEventsData::GetMaxObjectivesPerWeek(std::int32_t t) const {
    // The slot is read directly instead of through GetEventObjectives, so a miss logs one error
    // that names the type.
    const auto* objectives = t >= 0 && t < static_cast<std::int32_t>(allEventObjectives.size())
                                 ? allEventObjectives[static_cast<std::size_t>(t)].get()
                                 : nullptr;
    if (!objectives) {
        KVTLogger::LogErrorFormat(
            "GetMaxObjectivesPerWeek() failed because KVTWeeklyEventsObjectives could not be found "
            "for deal type: {0}.",
            t);
        return 0;
    }
    if (objectives->maxObjectivesPerWeek == 0) {
        KVTLogger::LogError(
            "GetMaxObjectivesPerWeek() failed because maxObjectivesPerWeek was set to 0. Try "
            "reimporting the deal seed data.");
        return 0;
    }
    return objectives->maxObjectivesPerWeek;
}

namespace {
const Config* ConfigOrFallback(const WeeklyEventsSagaMapBadgeNodeConfig& node,
                               KVTWeeklyEventBadgeStatus status,
                               KVTWeeklyEventBadgeStatus fallback) {
    // For a status other than NONE this lookup logs its miss even when the fallback then succeeds.
    // The result is null when neither has a config, so each caller tests it.
    if (const auto* config = node.GetBadgeConfigForBadgeStatus(status)) return config;
    return node.GetBadgeConfigForBadgeStatus(fallback);
}
}  // namespace

const SpriteDefinition* KVTWeeklyEventsData::GetBadgeBorderSpriteForStatus(
    KVTWeeklyEventBadgeStatus status) const {
    const auto* c =
        ConfigOrFallback(sagaMapBadgeNodeConfig, status, KVTWeeklyEventBadgeStatus::FirstBadge);
    return c ? &c->mapBadgeBorderSprite : nullptr;
}

const SpriteDefinition* KVTWeeklyEventsData::GetBadgeBorderShadowForStatus(
    KVTWeeklyEventBadgeStatus status) const {
    const auto* c =
        ConfigOrFallback(sagaMapBadgeNodeConfig, status, KVTWeeklyEventBadgeStatus::FirstBadge);
    return c ? &c->mapBadgeBorderShadow : nullptr;
}

const SpriteDefinition* KVTWeeklyEventsData::GetBadgePathFillOutlineForStatus(
    KVTWeeklyEventBadgeStatus status) const {
    const auto* c =
        ConfigOrFallback(sagaMapBadgeNodeConfig, status, KVTWeeklyEventBadgeStatus::FifthBadge);
    return c ? &c->mapBadgePathFillSprite : nullptr;
}

const SpriteDefinition* KVTWeeklyEventsData::GetBadgeLockedImageForStatus(
    KVTWeeklyEventBadgeStatus status) const {
    const auto* c =
        ConfigOrFallback(sagaMapBadgeNodeConfig, status, KVTWeeklyEventBadgeStatus::FirstBadge);
    return c ? &c->mapBadgeLockedSprite : nullptr;
}

bool KVTWeeklyEventsData::ShouldRecolorBadge(KVTWeeklyEventBadgeStatus status, bool locked) const {
    const auto* c = sagaMapBadgeNodeConfig.GetBadgeConfigForBadgeStatus(status);
    // No fallback is tried here: a status without a config is not recoloured, even where its
    // sprites come from another badge.
    if (!c) return false;
    switch (c->badgeRecolorMode) {
        case BadgeRecolorMode::RecolorBoth:
            return true;
        case BadgeRecolorMode::RecolorLocked:
            return locked;
        case BadgeRecolorMode::RecolorUnlocked:
            return !locked;
        case BadgeRecolorMode::NoRecolor:
            return false;
    }
    return false;
}

bool KVTWeeklyEventsData::ShouldRecolorBorder(KVTWeeklyEventBadgeStatus status) const {
    const auto* c = sagaMapBadgeNodeConfig.GetBadgeConfigForBadgeStatus(status);
    return c && c->shouldRecolorBorder;
}

Engine::Color KVTWeeklyEventsData::GetBadgeColorForStatus(KVTWeeklyEventBadgeStatus status,
                                                          bool locked) const {
    if (!ShouldRecolorBadge(status, locked)) return Engine::Color::White();
    // This second lookup cannot return null, since ShouldRecolorBadge is true only after the same
    // search found a config.
    return sagaMapBadgeNodeConfig.GetBadgeConfigForBadgeStatus(status)->badgeColor;
}

Engine::Color KVTWeeklyEventsData::GetBorderColorForStatus(KVTWeeklyEventBadgeStatus status) const {
    if (!ShouldRecolorBorder(status)) return Engine::Color::White();
    // The border has no colour of its own; it shares the badge colour, and shouldRecolorBorder
    // decides whether it applies.
    return sagaMapBadgeNodeConfig.GetBadgeConfigForBadgeStatus(status)->badgeColor;
}

std::unordered_map<std::int32_t, std::string> ParseDealMetadata(std::string_view text) {
    std::unordered_map<std::int32_t, std::string> map;
    std::size_t start = 0;
    // Start may equal the size, so a text ending in a newline gets one last empty line. With 5,
    // tab, a, newline (4 characters) the second pass starts at 4, finds no newline and leaves
    // through the break.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Files are opened in binary mode, so a Windows line ending still has its carriage return,
        // which would otherwise end up in the stored text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos && tab > 0) {
            std::int32_t deal = 0;
            // from_chars accepts no leading space or plus sign and stops at the first character
            // that is no digit. The parse must end exactly at the tab: for 12x it stops after 12,
            // so the line is skipped, as is a number too large for 32 bits.
            const auto [ptr, error] = std::from_chars(line.data(), line.data() + tab, deal);
            // If a deal is listed twice the later line wins. Tabs after the first stay part of the
            // text.
            if (error == std::errc() && ptr == line.data() + tab)
                map.insert_or_assign(deal, std::string(line.substr(tab + 1)));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return map;
}

void KVTWeeklyEventsData::LoadDealMetadata() {
    // Clearing first makes a repeated call replace the maps instead of appending a second set.
    dealMetadata.clear();
    for (const auto& path : dealMetadataFilePaths) {
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        dealMetadata.push_back(ParseDealMetadata(text.str()));
    }
}

bool KVTWeeklyEventsData::HasMetadata(std::int32_t dealNumber, std::int32_t t) const {
    return t >= 0 && t < static_cast<std::int32_t>(dealMetadata.size()) &&
           dealMetadata[static_cast<std::size_t>(t)].count(dealNumber) > 0;
}

std::string KVTWeeklyEventsData::GetMetadata(std::int32_t dealNumber, std::int32_t t) const {
    if (HasMetadata(dealNumber, t)) return dealMetadata[static_cast<std::size_t>(t)].at(dealNumber);
    KVTLogger::LogErrorFormat("Deal metadata not found for deal number {0} and deal type {1}",
                              dealNumber, t);
    return {};
}

}  // namespace KVT::Events
