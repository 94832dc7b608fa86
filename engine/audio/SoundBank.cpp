/*
 * Keeps lists of sound files by name and builds such a bank from JSON, all or nothing. FromJson
 * turns each value, a string or an array, into a list, has ResolvePath check and join each path,
 * and hands the result to Add. The first fault returns at once, and the partly filled bank is
 * dropped.
 */
#include "engine/audio/SoundBank.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Engine::Audio {

void SoundBank::Add(std::string name, std::vector<std::string> files) {
    if (files.empty()) {
        // Empty lists are not stored, so a list that Find returns has a first file;
        // SoundPlayer::Play relies on this.
        sounds_.erase(name);
        return;
    }
    sounds_.insert_or_assign(std::move(name), std::move(files));
}

const std::vector<std::string>* SoundBank::Find(std::string_view name) const {
    auto it = sounds_.find(name);
    // The pointer leads into the bank: an Add that empties this name leaves it dangling.
    return it == sounds_.end() ? nullptr : &it->second;
}

namespace {

// The file's path under `folder`, or empty when the bank's text for it is not
// a plain relative path.
std::string ResolvePath(const std::string& folder, const std::string& relative) {
    const std::filesystem::path p(relative);
    // On Windows a path like "C:a.wav" has a root name without being absolute, hence both checks.
    if (relative.empty() || p.is_absolute() || p.has_root_name()) return {};
    for (const auto& part : p) {
        // Whole parts are compared: "a..b.wav" passes, while "ui/../click.wav" is refused although
        // it would stay inside.
        if (part == "..") return {};
    }
    // Works on the text alone, without touching the disk: "./ui//click.wav" under "sounds" becomes
    // "sounds/ui/click.wav".
    return (std::filesystem::path(folder) / p).lexically_normal().string();
}

}  // namespace

std::optional<SoundBank> SoundBank::FromJson(std::string_view json, const std::string& folder,
                                             std::string& error) {
    error.clear();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "a sound bank must be a JSON object";
        return std::nullopt;
    }
    SoundBank bank;
    for (const auto& [name, value] : doc.items()) {
        std::vector<std::string> relative;
        if (value.is_string()) {
            relative.push_back(value.get<std::string>());
        } else if (value.is_array() && !value.empty()) {
            for (const auto& entry : value) {
                if (!entry.is_string()) {
                    error = "sound \"" + name + "\": every file must be a string";
                    return std::nullopt;
                }
                relative.push_back(entry.get<std::string>());
            }
        } else {
            error = "sound \"" + name + "\": expected a file or a non-empty list of files";
            return std::nullopt;
        }
        std::vector<std::string> files;
        for (const std::string& r : relative) {
            std::string path = ResolvePath(folder, r);
            if (path.empty()) {
                error = "sound \"" + name + "\": file path must be relative, inside the bank";
                return std::nullopt;
            }
            files.push_back(std::move(path));
        }
        bank.Add(name, std::move(files));
    }
    return bank;
}

}  // namespace Engine::Audio
