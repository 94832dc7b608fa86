#pragma once
// Reading resource definitions from the JSON documents under assets/: the
// fields every definition has ("id", "name", "bundle", "resource" required;
// "displayOrder", "default", "active", "uiAssets") and lists of entries, an
// entry with a missing field or an id already taken left out with a log line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common::DefinitionJson {

using nlohmann::json;

template <typename T>
inline T Value(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    return it->get<T>();
}

// Reads the fields every definition has; false (logged) when one that is
// required is missing or the id is taken.
inline bool ReadCommon(const json& j, const std::string& where, std::set<std::int32_t>& ids,
                       KVTResourceDefinition& d) {
    for (const char* key : {"id", "name", "bundle", "resource"})
        if (!j.contains(key)) {
            KVTLogger::LogErrorFormat("{0}: an entry without \"{1}\" is left out", where,
                                      std::string(key));
            return false;
        }
    d._uniqueId = j.at("id").get<std::int32_t>();
    if (!ids.insert(d.UniqueId()).second) {
        KVTLogger::LogErrorFormat("{0}: the id {1} is taken; the later entry is left out", where,
                                  std::to_string(d.UniqueId()));
        return false;
    }
    d.name = j.at("name").get<std::string>();
    d.assetBundleName = j.at("bundle").get<std::string>();
    d.resourceName = j.at("resource").get<std::string>();
    d._displayOrder = Value<std::int32_t>(j, "displayOrder", d.UniqueId());
    d._isDefault = Value<bool>(j, "default", false);
    d._isActive = Value<bool>(j, "active", true);
    d.customizationUIAssets = Value<std::vector<std::string>>(j, "uiAssets", {});
    return true;
}

template <typename T, typename Extra>
std::vector<std::shared_ptr<T>> ReadList(const json& doc, const char* key,
                                         const std::string& fileName, Extra extra) {
    std::vector<std::shared_ptr<T>> list;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return list;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const std::string where = fileName + ": " + key + "[" + std::to_string(i) + "]";
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            auto d = std::make_shared<T>();
            if (!ReadCommon(entry, where, ids, *d)) continue;
            extra(entry, *d);
            list.push_back(std::move(d));
        } catch (const std::exception& e) {
            KVTLogger::LogErrorFormat("{0}: left out: {1}", where, std::string(e.what()));
        }
    }
    return list;
}

// The file's text; none (with `error`) when it cannot be read.
inline std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's JSON object; none (with `error`) when it cannot be read or holds
// no JSON object.
inline std::optional<json> ReadDocument(const std::filesystem::path& file, std::string* error) {
    const auto text = ReadText(file, error);
    if (!text) return std::nullopt;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = file.filename().string() + ": not a JSON object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace KVT::Common::DefinitionJson
