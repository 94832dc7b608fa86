/*
 * Turns hook JSON into owned hook objects grouped by name and answers lookups by name. LoadFile
 * reads the text and hands it to Load, which parses it once and passes the document to LoadParsed,
 * first for this set and then for each sub-set whose layer is present. LoadSubHooks comes last, so
 * a derived set can read more from the same document. Sets are replaced one after another, so when
 * a later one fails the earlier ones already hold the new data.
 */
#include "content/audio/KVTCoreAudioHooks.h"

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCommunityEventAudioHooks.h"
#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Audio {

namespace {

// Compares whole path components without touching the disk: "sfx/../a.wav" is refused although it
// stays inside the folder, while "a..b.wav" passes.
bool SafeRelative(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A value that is not an array counts as an empty list without an error. One bad item sets the
// error and drops the clips already collected.
std::vector<std::shared_ptr<KVTAudioClip>> Clips(const nlohmann::json& list,
                                                 const std::string& folder, std::string& error) {
    std::vector<std::shared_ptr<KVTAudioClip>> clips;
    if (!list.is_array()) return clips;
    for (const auto& item : list) {
        if (!item.is_string() || !SafeRelative(item.get<std::string>())) {
            error = "hook clip is not a relative path inside the hook folder: " + item.dump();
            return {};
        }
        clips.push_back(std::make_shared<KVTAudioClip>(
            (std::filesystem::path(folder) / item.get<std::string>()).string()));
    }
    return clips;
}

}  // namespace

// Defined here because the unique_ptr members need the complete sub-set types, which the header
// only declares.
KVTCoreAudioHooks::KVTCoreAudioHooks() = default;
KVTCoreAudioHooks::~KVTCoreAudioHooks() = default;

// A virtual method cannot be a template, so GetSubHooks passes its type test in as a plain
// function.
KVTCoreAudioHooks* KVTCoreAudioHooks::FindSubHooks(bool (*matches)(KVTCoreAudioHooks*)) {
    for (KVTCoreAudioHooks* set : std::initializer_list<KVTCoreAudioHooks*>{
             travelSouvenirAudioHooks.get(), communityEventAudioHooks.get()})
        if (set != nullptr && matches(set)) return set;
    return nullptr;
}

KVTCoreAudioHooks* KVTCoreAudioHooks::instance() {
    auto* manager = KVTAudioManager::instance();
    return manager != nullptr ? manager->coreAudioHooks() : nullptr;
}

bool KVTCoreAudioHooks::Load(std::string_view json, const std::string& folder, std::string& error) {
    error.clear();
    // With exceptions off, malformed text yields a discarded value, which is no object and so ends
    // in the same error below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        error = "hook data is not a JSON object";
        return false;
    }
    if (!LoadParsed(*this, doc, folder, error)) return false;
    // The souvenir and community sets, each from its own layer when the data
    // has one.
    travelSouvenirAudioHooks.reset();
    if (doc.contains(std::string(KVTTravelSouvenirAudioHooks::LAYER))) {
        auto souvenir = std::make_unique<KVTTravelSouvenirAudioHooks>();
        if (!LoadParsed(*souvenir, doc, folder, error)) return false;
        travelSouvenirAudioHooks = std::move(souvenir);
    }
    communityEventAudioHooks.reset();
    if (doc.contains(std::string(KVTCommunityEventAudioHooks::LAYER))) {
        auto community = std::make_unique<KVTCommunityEventAudioHooks>();
        // A layer that is present but not an object gets this far and fails the whole load; the
        // member then stays null.
        if (!LoadParsed(*community, doc, folder, error)) return false;
        communityEventAudioHooks = std::move(community);
    }
    return LoadSubHooks(doc, folder, error);
}

bool KVTCoreAudioHooks::LoadParsed(KVTCoreAudioHooks& set, const nlohmann::json& doc,
                                   const std::string& folder, std::string& error) {
    std::map<std::string, Entry, std::less<>> loaded;
    for (std::string_view layer : set.Layers()) {
        auto it = doc.find(std::string(layer));
        if (it == doc.end() || !it->is_object()) {
            error = "hook data has no layer " + std::string(layer);
            return false;
        }
        for (const auto& [name, value] : it->items()) {
            if (!value.is_object()) {
                error = "hook " + name + " is not an object";
                return false;
            }
            auto clips = Clips(value.value("clips", nlohmann::json::array()), folder, error);
            auto reduced = Clips(value.value("reduced", nlohmann::json::array()), folder, error);
            // Load cleared the error and Clips writes it only on failure, so one check covers both
            // lists.
            if (!error.empty()) return false;
            if (clips.empty()) {
                error = "hook " + name + " has no clips";
                return false;
            }
            const bool keep = value.value("keepInMemory", false);
            // A name found in two layers of the set gathers the clips of both, the earlier layer's
            // first.
            Entry& entry = loaded[name];
            // With 3 clips and 2 reduced ones the third variant has no quiet clip; with 1 reduced
            // clip all 3 share it.
            for (std::size_t i = 0; i < clips.size(); ++i) {
                // One quieter clip may serve every variant.
                auto quiet = i < reduced.size()    ? reduced[i]
                             : reduced.size() == 1 ? reduced[0]
                                                   : nullptr;
                entry.owned.push_back(std::make_unique<KVTAudioHook>(clips[i], quiet, keep));
                entry.owned.back()->setName(name);
                entry.hooks.push_back(entry.owned.back().get());
            }
        }
    }
    // Reached only on full success, so a failed read keeps this set's former hooks. The assignment
    // destroys those hooks, so pointers handed out earlier by Hook or Hooks must not be used after
    // a reload.
    set.hooks_ = std::move(loaded);
    return true;
}

bool KVTCoreAudioHooks::LoadFile(const std::string& path, std::string& error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        error = "cannot read hook data " + path;
        return false;
    }
    return Load(text, std::filesystem::path(path).parent_path().string(), error);
}

KVTAudioHook* KVTCoreAudioHooks::Hook(std::string_view name) const {
    const auto& list = Hooks(name);
    return list.empty() ? nullptr : list.front();
}

// The shared empty list lets an unknown name be answered by reference too.
const std::vector<KVTAudioHook*>& KVTCoreAudioHooks::Hooks(std::string_view name) const {
    static const std::vector<KVTAudioHook*> none;
    auto it = hooks_.find(name);
    return it == hooks_.end() ? none : it->second.hooks;
}

}  // namespace KVT::Audio
