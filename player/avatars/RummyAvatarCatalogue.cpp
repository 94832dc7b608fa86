/*
 * Turns a JSON file into avatar definitions and adds them to the customization options. ReadObject
 * gets the root object, ReadList walks one named list, and Fill sets the fields shared by the
 * entry types, so a bad entry costs only itself while a bad file fails the load. The entries carry
 * the catalogue's folder and a relative file name, which the texture loader later joins into a
 * path.
 */
#include "player/avatars/RummyAvatarCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::Avatars {

using namespace TBX::Avatars;
using KVT::Common::KVTLogger;

namespace {

// A file name inside the catalogue's folder: no absolute path, no "..".
bool IsInsideFolder(const std::string& file) {
    // Compares whole path parts: "hats/red.png" and "a..b.png" pass, "hats/../red.png" does not.
    // An empty name is refused too.
    const std::filesystem::path p(file);
    if (file.empty() || p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

// Sets the common fields, and false refuses the entry. Only the id is required; the other common
// fields have defaults. A field that is present with the wrong type makes value() throw, which
// ReadList catches.
template <typename T>
bool Fill(T& d, const nlohmann::json& e, const std::string& folder) {
    if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) return false;
    d._uniqueId = e["id"].get<std::int32_t>();
    d._displayOrder = e.value("displayOrder", 0);
    d._isDefault = e.value("default", false);
    d._isActive = e.value("active", true);
    d._isPremiumOption = e.value("premium", false);
    d.name = e.value("name", std::string());
    // Only types built on TBXAvatarDefinition need a picture file; for others this block is not
    // compiled.
    if constexpr (std::is_base_of_v<TBXAvatarDefinition, T>) {
        const std::string file = e.value("file", std::string());
        if (!IsInsideFolder(file)) return false;
        d.assetBundleName = folder;
        d.modernAvatarAssetBundleName = folder;
        d.resourceName = file;
    }
    return true;
}

// The entries stay changeable for the catalogue that owns them (a reward
// switches their active flag); the component lists lend them out read-only.
template <typename T>
std::vector<std::shared_ptr<T>> ReadList(
    const nlohmann::json& root, const char* key, const std::string& folder,
    const std::function<void(T&, const nlohmann::json&)>& extra = {}) {
    std::vector<std::shared_ptr<T>> out;
    const auto it = root.find(key);
    // A missing list counts as an empty one, so a catalogue may leave out any of them.
    if (it == root.end() || !it->is_array()) return out;
    for (const auto& e : *it) {
        auto d = std::make_shared<T>();
        try {
            if (!Fill(*d, e, folder)) throw std::runtime_error("bad entry");
            // Runs after the common fields are set, and may throw to refuse the entry.
            if (extra) extra(*d, e);
        } catch (const std::exception&) {
            KVTLogger::LogWarning(std::string("[Avatar] Skipped a malformed ") + key + " entry");
            continue;
        }
        out.push_back(std::move(d));
    }
    return out;
}

// The file's JSON object; a discarded value (logged) when it is missing or
// not an object.
nlohmann::json ReadObject(const std::filesystem::path& path) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path.string(), text).ok()) {
        KVTLogger::LogError("[Avatar] No avatar catalogue at " + path.string());
        return nlohmann::json::value_t::discarded;
    }
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        KVTLogger::LogError("[Avatar] Malformed avatar catalogue " + path.string());
        return nlohmann::json::value_t::discarded;
    }
    return root;
}

}  // namespace

bool LoadAvatarCatalogue(const std::filesystem::path& cataloguePath,
                         RummyCustomizationOptions& options) {
    const nlohmann::json root = ReadObject(cataloguePath);
    if (root.is_discarded()) return false;
    const std::string folder = cataloguePath.parent_path().string();
    auto colours = ReadList<AvatarHairColor>(
        root, "hairColors", folder, [](AvatarHairColor& d, const nlohmann::json& e) {
            // at() throws when the colour is missing, so such an entry is skipped, as is one
            // without exactly four numbers.
            const auto c = e.at("color").get<std::vector<float>>();
            if (c.size() != 4) throw std::runtime_error("colour");
            d.color = Engine::Color(c[0], c[1], c[2], c[3]);
        });
    auto hats =
        ReadList<AvatarHat>(root, "hats", folder, [](AvatarHat& d, const nlohmann::json& e) {
            d.PopulateHatInfo(e.value("preview", std::string()),
                              e.value("pairedOverlayForMigration", -1));
        });
    // Builds the list type SetDefinitions takes from the shared pointers; the entries themselves
    // are not copied.
    const auto lent = [](const auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type::element_type;
        return DefinitionList<T>(list.begin(), list.end());
    };
    options.onlineAvatarDefinitions.SetDefinitions(
        lent(ReadList<AvatarBase>(root, "bases", folder)),
        lent(ReadList<AvatarHairstyle>(root, "hairstyles", folder)), lent(colours),
        lent(ReadList<AvatarOverlay>(root, "overlays", folder)), lent(hats));
    for (auto& flag : ReadList<TBXAvatarDefinition>(root, "flags", folder)) {
        // Flags are added to those already there, so a second load would list them twice. Lookups
        // by id return the first match.
        options.flagAvatarDefinitions.push_back(std::move(flag));
    }
    return true;
}

bool LoadPictureAvatars(const std::filesystem::path& listPath, RummyCustomizationOptions& options) {
    const nlohmann::json root = ReadObject(listPath);
    if (root.is_discarded()) return false;
    // Pictures are added too, and should be in place before GetAvatars first sorts and caches its
    // list.
    for (auto& picture :
         ReadList<TBXAvatarDefinition>(root, "pictures", listPath.parent_path().string()))
        options.avatarDefinitions.push_back(std::move(picture));
    return true;
}

TBXAvatarTextureLoader MakeFileTextureLoader() {
    return
        [](const std::string& folder, const std::string& file) -> std::shared_ptr<Engine::Texture> {
            // Checked again here because the loader accepts any file name, not only those Fill has
            // let through.
            if (!IsInsideFolder(file)) return nullptr;
            return Engine::Texture::LoadFile(std::filesystem::path(folder) / file);
        };
}

}  // namespace Rummy::Avatars
