/*
 * Builds the list of event definitions from scene assets, from texts saved in an earlier session
 * and from a remote id list. Loading takes the assets first and the saved ids second, so a saved
 * id equal to an asset's id takes over that entry. A remote update then works on top of the loaded
 * list and hands back the definitions whose ids were new. Both paths build each candidate apart
 * from the list and pass it to Set once it has proved usable.
 */
#include "competition/timedevents/KVTCommunityEventDefinitionLibrary.h"

#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::TimedEvents {

using Common::KVTLogger;

namespace {

// The ids of a JSON array text; none when the text is not JSON (error set).
std::optional<std::vector<std::string>> ReadIds(const std::string& text, std::string& error) {
    const auto parsed = Common::ParseJsonSafely(text, &error);
    if (!parsed) return std::nullopt;
    std::vector<std::string> ids;
    // JSON that parses but is not an array gives an empty list rather than none, so callers log
    // just unreadable text. Items that are not strings are dropped: ["a", 3] yields the single id
    // "a".
    if (!parsed->is_array()) return ids;
    for (const auto& item : *parsed)
        if (item.is_string()) ids.push_back(item.get<std::string>());
    return ids;
}

}  // namespace

std::shared_ptr<KVTCommunityEventDefinition> KVTCommunityEventDefinitionLibrary::Find(
    const std::string& id) const {
    for (const auto& [key, definition] : eventDefinitions)
        if (key == id) return definition;
    return nullptr;
}

void KVTCommunityEventDefinitionLibrary::Set(
    const std::string& id, std::shared_ptr<KVTCommunityEventDefinition> definition) {
    for (auto& [key, existing] : eventDefinitions)
        if (key == id) {
            // Overwriting in place keeps the entry's position, and with it the order in which the
            // manager builds and tries its events.
            existing = std::move(definition);
            return;
        }
    eventDefinitions.emplace_back(id, std::move(definition));
}

void KVTCommunityEventDefinitionLibrary::LoadMyData(Common::KVTIStorageReader& reader) {
    lastAdParamsDynamicKeys =
        reader.GetString(EVENT_IDS_KEY, std::string()).value_or(std::string());
    eventDefinitions.clear();
    for (const auto& asset : eventDefinitionScriptableObjects) {
        auto definition = std::make_shared<KVTCommunityEventDefinition>(asset.definition);
        if (!asset.startDateString.empty())
            if (auto d = KVTCommunityEventDefinition::ParseDate(asset.startDateString))
                definition->startDate = *d;
        if (!asset.endDateString.empty())
            if (auto d = KVTCommunityEventDefinition::ParseDate(asset.endDateString))
                definition->endDate = *d;
        // The saved texts must be in the definition before the update attempt below, which reads
        // the last accepted config from it and leaves the asset's variants alone. If that attempt
        // gives none, the asset's definition is used, as it has already passed IsValid.
        reader.LoadMyDataWithPrefix(*definition, definition->GetSaveLoadPrefix());
        if (!definition->IsValid()) continue;
        auto updated = definition->AttemptToGetAdParamsUpdatedDefinition(false, false);
        Set(definition->eventId, updated ? updated : definition);
    }
    if (lastAdParamsDynamicKeys.empty()) return;
    std::string error;
    const auto ids = ReadIds(lastAdParamsDynamicKeys, error);
    if (!ids) {
        KVTLogger::LogErrorFormat(
            "Failure to deserialize ID Array string to array, possibly due to save data "
            "corruption- "
            "Exception: {0} \nArray String: {1}",
            error, lastAdParamsDynamicKeys);
        return;
    }
    for (const auto& id : *ids) {
        if (id.empty()) continue;
        // There is no asset behind these ids, so the variants must come from the saved text too,
        // and an id that cannot be rebuilt is left out.
        KVTCommunityEventDefinition saved;
        saved.eventId = id;
        reader.LoadMyDataWithPrefix(saved, saved.GetSaveLoadPrefix());
        if (auto updated = saved.AttemptToGetAdParamsUpdatedDefinition(true, false))
            Set(id, updated);
    }
}

void KVTCommunityEventDefinitionLibrary::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (!lastAdParamsDynamicKeys.empty()) writer.SetString(EVENT_IDS_KEY, lastAdParamsDynamicKeys);
    for (const auto& [id, definition] : eventDefinitions)
        writer.SaveMyDataWithPrefix(*definition, definition->GetSaveLoadPrefix());
}

std::vector<std::shared_ptr<KVTCommunityEventDefinition>>
KVTCommunityEventDefinitionLibrary::HandleAdParamsAndReturnNewEvents() {
    std::vector<std::shared_ptr<KVTCommunityEventDefinition>> added;
    auto* ads = Common::KVTIAdManager::instance();
    const std::string text = ads ? ads->GetAdParamString(EVENT_IDS_KEY, "") : std::string();
    if (text.empty()) return added;
    std::string error;
    const auto ids = ReadIds(text, error);
    if (!ids) {
        KVTLogger::LogErrorFormat(
            "Failure to deserialize ID Array string to array, ad params has been set up "
            "incorrectly- "
            "Exception: {0} \nArray String: {1}",
            error, text);
        return added;
    }
    if (ids->empty()) return added;
    for (const auto& id : *ids) {
        KVTCommunityEventDefinition fresh;
        fresh.eventId = id;
        auto updated = fresh.AttemptToGetAdParamsUpdatedDefinition(true, true);
        if (!updated) continue;
        // The look-up must come before Set, which would make every id look known. An id listed
        // twice is therefore returned once, while a known id is replaced but not reported.
        if (!Find(id)) added.push_back(updated);
        Set(id, updated);
    }
    // Reached only with a readable list of at least one id, so a broken or empty remote list
    // leaves the previous text in place for the next load without network.
    lastAdParamsDynamicKeys = text;
    return added;
}

}  // namespace KVT::TimedEvents
