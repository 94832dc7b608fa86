/*
 * Turns a JSON text into a list of animation objects and the packs that group them, or builds a
 * small list in code. LoadOrDefault reads the file, FromJson parses it and passes each entry to
 * ReadObject, and LoadOrDefault then reads the drawings the objects refer to. FromJson takes all
 * or nothing: the first fault ends it with null and a message that says where the fault lies.
 * LoadOrDefault logs such a fault and falls back to Default.
 */
#include "game/base/winning/KVTWinningAnimationsList.h"

#include <filesystem>
#include <map>

#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

namespace {

using Json = KVTJsonValue;
using Object = KVTWinningAnimationObject;

// Reads one animation object; answers the reason it does not read, or empty.
std::string ReadObject(const Json& j, Object& out) {
    // Stops at the first fault and may leave out half filled, so a caller has to drop the object
    // when the answer is not empty. Missing optional numbers and flags keep the values out came
    // with.
    if (!j.is_object()) return "not an object";
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "missing field \"name\"";
    out.name = j["name"].get<std::string>();
    if (!j.contains("animType") || !j["animType"].is_string()) return "missing field \"animType\"";
    if (!Object::ParseAnimType(j["animType"].get<std::string>(), out.animType))
        return "unknown animType \"" + j["animType"].get<std::string>() + "\"";
    if (j.contains("hardCodedAnimType")) {
        if (!j["hardCodedAnimType"].is_string() ||
            !Object::ParseHardCodedAnimType(j["hardCodedAnimType"].get<std::string>(),
                                            out.hardCodedAnimType))
            return "unknown hardCodedAnimType";
    } else if (out.animType == Object::AnimType::HARD_CODED) {
        return "missing field \"hardCodedAnimType\"";
    }
    auto readInt = [&](const char* key, std::int32_t& field) -> std::string {
        if (!j.contains(key)) return {};
        if (!j[key].is_number_integer())
            return std::string("field \"") + key + "\" is not an integer";
        field = j[key].get<std::int32_t>();
        return {};
    };
    // The weight sits behind a setter, so it is read into a local that starts from the current
    // weight: a missing key keeps it, and a negative number is refused before it is stored.
    std::int32_t weight = out.weight();
    for (auto [key, field] : {std::pair<const char*, std::int32_t*>{"weight", &weight},
                              {"sideCount", &out.sideCount},
                              {"skipCount", &out.skipCount}}) {
        if (auto e = readInt(key, *field); !e.empty()) return e;
    }
    if (weight < 0) return "negative weight";
    out.setWeight(weight);
    // Has to follow the reading of sideCount. Other types may have 0 there, as the hard-coded
    // paths in Default do.
    if (out.animType == Object::AnimType::PATH_SHAPE && out.sideCount < 1)
        return "PATH_SHAPE needs \"sideCount\" of 1 or more";
    for (auto [key, field] :
         {std::pair<const char*, bool*>{"requiresFoundationStack", &out.requiresFoundationStack},
          {"isHardCoded3D", &out.isHardCoded3D},
          {"shrinkAtEnd", &out.shrinkAtEnd},
          {"cardsAlignWithPath", &out.cardsAlignWithPath}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_boolean()) return std::string("field \"") + key + "\" is not a boolean";
        *field = j[key].get<bool>();
    }
    for (auto [key, field] :
         {std::pair<const char*, float*>{"stepSpeedFactor", &out.stepSpeedFactor},
          {"particleDuration", &out.particleDuration},
          {"particleCancelDuration", &out.particleCancelDuration},
          {"loopAnimationForTime", &out.loopAnimationForTime},
          {"modelYRotation", &out.modelYRotation},
          {"cameraSensorSize", &out.cameraSensorSize}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_number()) return std::string("field \"") + key + "\" is not a number";
        *field = j[key].get<float>();
    }
    // Both paths go in through setAssetPath, so they are read into locals first. The setters run
    // even when a key is missing and then store an empty path.
    std::string prefab, icon;
    for (auto [key, field] : {std::pair<const char*, std::string*>{"prefabToInstantiate", &prefab},
                              {"winningAnimationIconPath", &icon},
                              {"animationToPlay", &out.animationToPlay},
                              {"cardShader", &out.cardShader},
                              {"cardLayerName", &out.cardLayerName}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_string()) return std::string("field \"") + key + "\" is not a string";
        *field = j[key].get<std::string>();
    }
    out.prefabToInstantiate.setAssetPath(std::move(prefab));
    out.winningAnimationIconPath.setAssetPath(std::move(icon));
    // The two figures of a pair are whole animation objects of their own.
    for (auto [key, field] : {std::pair<const char*, std::shared_ptr<const Object>*>{
                                  "leftWinningAnimationObject", &out.leftWinningAnimationObject},
                              {"rightWinningAnimationObject", &out.rightWinningAnimationObject}}) {
        if (!j.contains(key)) continue;
        // The recursion applies the same checks to the part, so it needs a name and an animType of
        // its own. A fault gets the key in front, such as leftWinningAnimationObject: missing
        // field "animType". The part does not enter the map of names, so a pack cannot refer to
        // it.
        auto part = std::make_shared<Object>();
        if (auto e = ReadObject(j[key], *part); !e.empty()) return std::string(key) + ": " + e;
        *field = std::move(part);
    }
    if (j.contains("textAsset")) {
        if (!j["textAsset"].is_string()) return "field \"textAsset\" is not a string";
        out.textAssetPath = j["textAsset"].get<std::string>();
    }
    // For these types the path of a text is required. Only the path is checked here; LoadOrDefault
    // reads the file.
    const bool drawn =
        out.animType == Object::AnimType::SVG || out.animType == Object::AnimType::SVG_LEGACY ||
        out.animType == Object::AnimType::SVG_PATH || out.animType == Object::AnimType::MODEL_3D;
    if (drawn && out.textAssetPath.empty()) return "missing field \"textAsset\"";
    return {};
}

}  // namespace

std::vector<KVTWinningAnimationsList::ObjectPtr>
KVTWinningAnimationsList::GetWinningAnimationSupportedByGame(bool hasFoundations) const {
    std::vector<ObjectPtr> out;
    // Without foundations, the objects that need a foundation stack are left out; the order of the
    // list is kept.
    for (const auto& o : objects_)
        if (hasFoundations || !o->requiresFoundationStack) out.push_back(o);
    return out;
}

std::shared_ptr<KVTWinningAnimationsList> KVTWinningAnimationsList::FromJson(
    std::string_view text, const std::string& fileName, std::string* error) {
    // The caller may pass no error string. The message gives the place as a path into the
    // document, for example list.json: /animations/2: duplicate name "PathZ".
    auto fail = [&](const std::string& path, const std::string& why) {
        if (error) *error = fileName + ": " + path + ": " + why;
        return std::shared_ptr<KVTWinningAnimationsList>();
    };
    std::string parseError;
    auto doc = ParseJsonSafely(text, &parseError);
    if (!doc || !doc->is_object()) return fail("/", doc ? "not an object" : parseError);
    auto list = std::make_shared<KVTWinningAnimationsList>();
    std::map<std::string, ObjectPtr> byName;
    if (!doc->contains("animations") || !(*doc)["animations"].is_array())
        return fail("/animations", "missing array");
    const auto& animations = (*doc)["animations"];
    for (std::size_t i = 0; i < animations.size(); ++i) {
        auto object = std::make_shared<Object>();
        const std::string path = "/animations/" + std::to_string(i);
        if (auto why = ReadObject(animations[i], *object); !why.empty()) return fail(path, why);
        // Packs find their animations by name, so a name may occur only once. The map gets a copy
        // of the pointer, which leaves object valid for the message and for the move below.
        if (!byName.emplace(object->name, object).second)
            return fail(path, "duplicate name \"" + object->name + "\"");
        list->objects_.push_back(std::move(object));
    }
    // Packs are optional. They are read after the animations because their entries are looked up
    // in the finished map.
    if (doc->contains("packs")) {
        const auto& packs = (*doc)["packs"];
        if (!packs.is_array()) return fail("/packs", "not an array");
        for (std::size_t p = 0; p < packs.size(); ++p) {
            const std::string path = "/packs/" + std::to_string(p);
            const auto& pj = packs[p];
            if (!pj.is_object() || !pj.contains("packName") || !pj["packName"].is_string())
                return fail(path, "missing field \"packName\"");
            if (!pj.contains("animations") || !pj["animations"].is_array())
                return fail(path + "/animations", "missing array");
            KVTWinningAnimationPack pack{pj["packName"].get<std::string>(), {}};
            const auto& entries = pj["animations"];
            for (std::size_t e = 0; e < entries.size(); ++e) {
                // A null entry is kept: it holds its place and counts in the size of the pack, so
                // code that walks a pack has to test for it.
                if (entries[e].is_null()) {
                    pack.winningAnimations.push_back(nullptr);
                    continue;
                }
                // An entry that is not a string ends like an unknown name: the number 7 gives
                // end(), just as a misspelt name does.
                auto found = entries[e].is_string() ? byName.find(entries[e].get<std::string>())
                                                    : byName.end();
                if (found == byName.end())
                    return fail(path + "/animations/" + std::to_string(e), "unknown animation");
                // The pack shares the object with objects_, so a drawing or weight set later shows
                // in both.
                pack.winningAnimations.push_back(found->second);
            }
            list->packs_.push_back(std::move(pack));
        }
    }
    return list;
}

// Does not answer null: an unreadable file, a fault in the JSON or a single unreadable drawing is
// logged and gives the whole built-in list, not a mix of the two.
std::shared_ptr<KVTWinningAnimationsList> KVTWinningAnimationsList::LoadOrDefault(
    const std::string& path) {
    std::string text;
    if (!Platform::ReadWholeFile(path, text).ok()) {
        KVTLogger::LogErrorFormat("{0}: /: cannot be read", path);
        return Default();
    }
    std::string error;
    auto list = FromJson(text, path, &error);
    if (list) {
        // The drawings are files beside the list.
        const auto folder = std::filesystem::path(path).parent_path();
        // FromJson adds one object for each entry, in order, so i is also the index in the file
        // and the log names the right entry. For a list at data/list.json, a textAsset of star.svg
        // is read from data/star.svg.
        for (std::size_t i = 0; i < list->objects_.size(); ++i) {
            Object& o = *list->objects_[i];
            if (o.textAssetPath.empty()) continue;
            std::string assetText;
            if (!Platform::ReadWholeFile((folder / o.textAssetPath).string(), assetText).ok()) {
                KVTLogger::LogErrorFormat("{0}: /animations/{1}: cannot read textAsset \"{2}\"",
                                          path, i, o.textAssetPath);
                return Default();
            }
            o.textAsset = std::move(assetText);
        }
        return list;
    }
    KVTLogger::LogError(error);
    return Default();
}

// Each call builds new objects, so a weight changed in one list does not reach another. There are
// no packs here, so the current pack index is -1 and the weighted draw decides.
std::shared_ptr<KVTWinningAnimationsList> KVTWinningAnimationsList::Default() {
    auto list = std::make_shared<KVTWinningAnimationsList>();
    auto add = [&](const char* name, Object::AnimType type, Object::HardCodedAnimType hard,
                   std::int32_t sides, std::int32_t skip) {
        auto o = std::make_shared<Object>();
        o->name = name;
        o->animType = type;
        o->hardCodedAnimType = hard;
        o->sideCount = sides;
        o->skipCount = skip;
        list->objects_.push_back(std::move(o));
    };
    using A = Object::AnimType;
    using H = Object::HardCodedAnimType;
    add("PathZ", A::HARD_CODED, H::PATH_Z, 0, 1);
    add("PathEight", A::HARD_CODED, H::PATH_EIGHT, 0, 1);
    add("PathSquare", A::HARD_CODED, H::PATH_SQUARE, 0, 1);
    // These two are set apart by their sides and skip, 3 and 1 against 5 and 2. PATH_Z just fills
    // the argument; ReadObject demands that field only of HARD_CODED.
    add("PathTriangle", A::PATH_SHAPE, H::PATH_Z, 3, 1);
    add("PathStar", A::PATH_SHAPE, H::PATH_Z, 5, 2);
    return list;
}

}  // namespace KVT::Common
