// Building object trees from scene and template documents.
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/KeptScene.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"

namespace Engine {

using nlohmann::json;

namespace {

// Outside documents are refused beyond these: the tree builder recurses once
// per level, and a document is held whole in memory.
constexpr std::size_t kMaxDocumentBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxNesting = 256;

// Checks a document before it is parsed into a tree: its nesting stays within
// kMaxNesting, its numbers fit a double and its syntax holds, each fault named
// with the JSON pointer of its place.
class DocumentChecker {
public:
    explicit DocumentChecker(const std::string& fileName) : fileName_(fileName) {}

    // The SAX parser calls these in document order. Returning true lets it go on; faults leave as
    // a SceneDataError instead, so none of them returns false.
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(json::number_integer_t) { return Value(); }
    bool number_unsigned(json::number_unsigned_t) { return Value(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
    bool string(json::string_t&) { return Value(); }
    bool binary(json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    bool key(json::string_t& key) {
        levels_.back().key = key;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
        // 406: a number the parser read but a double cannot hold, such as 1e400.
        if (e.id == 406) Fail("number out of range: " + token);
        // Fail does not return, so this line serves the other faults, whose position comes from
        // the parser's own message.
        throw SceneDataError(fileName_ + ": not valid JSON: " + e.what());
    }

private:
    struct Level {
        bool isArray;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool isArray) {
        // Tested before the push, so 256 open containers pass and the 257th is refused, named by
        // the place where it would have opened.
        if (levels_.size() >= kMaxNesting)
            Fail("nested deeper than " + std::to_string(kMaxNesting) + " levels");
        levels_.push_back(Level{isArray, 0, {}});
        return true;
    }
    bool Close() {
        // The pop comes first so that the closed container counts as a value of its parent: in
        // [[1,2],3] closing the inner array moves the outer index from 0 to 1, the place of the 3.
        levels_.pop_back();
        return Value();
    }
    // A value ended: the next one of an array has the next index.
    bool Value() {
        if (!levels_.empty() && levels_.back().isArray) ++levels_.back().index;
        return true;
    }
    // "<file>: <pointer>: <message>", the pointer naming the value being read.
    [[noreturn]] void Fail(const std::string& message) const {
        // For {"objects":[{},{"layer":1e400}]} the levels hold the key objects, the index 1 and
        // the key layer, which gives /objects/1/layer. With no level open the pointer is left out.
        std::string path;
        for (const Level& l : levels_) {
            path += '/';
            if (l.isArray)
                path += std::to_string(l.index);
            else
                FieldReadContext::AppendPointerKey(path, l.key);
        }
        throw SceneDataError(fileName_ + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    const std::string& fileName_;
    std::vector<Level> levels_;
};

// Makes two passes over the same text: the checker names faults by place and builds no tree, then
// json::parse builds it. The size test comes before either pass spends time on the text.
json ParseDocument(std::string_view text, const std::string& fileName) {
    if (text.size() > kMaxDocumentBytes)
        throw SceneDataError(fileName + ": larger than the limit of " +
                             std::to_string(kMaxDocumentBytes / (1024 * 1024)) + " MB");
    DocumentChecker checker(fileName);
    json::sax_parse(text.begin(), text.end(), &checker);
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw SceneDataError(fileName + ": not valid JSON: " + e.what());
    }
}

void CheckKeys(const json& entry, std::initializer_list<std::string_view> allowed,
               FieldReadContext& c, std::string_view message) {
    for (const auto& item : entry.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || item.key() == a;
        if (!known) {
            FieldReadContext::Scope s(c, item.key());
            c.Fail(message);
        }
    }
}

// The reference points into doc, which must outlive it. The scope opened here closes on return, so
// Build opens "objects" again for its own messages. An empty array passes; the callers test the
// count.
const json& Objects(const json& doc, FieldReadContext& c) {
    if (!doc.is_object()) c.Fail("expected an object holding \"objects\"");
    CheckKeys(doc, {"objects"}, c, "unknown key");
    auto it = doc.find("objects");
    if (it == doc.end()) c.Fail("missing \"objects\"");
    FieldReadContext::Scope s(c, "objects");
    if (!it->is_array()) c.Fail("expected an array");
    return *it;
}

}  // namespace

// Builds a document's objects inactive, reads every field, resolves the
// references, and only then activates them, so a bad document leaves
// nothing behind and no callback runs on half-built objects.
class SceneBuilder {
public:
    // Holds a reference to the document, so the caller's json must outlive the builder.
    SceneBuilder(World& world, const json& doc, std::string fileName)
        : world_(world), doc_(doc), context_(std::move(fileName), &world.GetResources()) {}

    // With a null parent the objects become roots of the scene. The result lists the top-level
    // objects in document order, without those that activation destroyed.
    std::vector<Object*> Build(Scene& scene, Object* parent, bool singleRoot) {
        std::vector<Object*> roots;
        try {
            const json& objects = Objects(doc_, context_);
            FieldReadContext::Scope s(context_, "objects");
            if (singleRoot && objects.size() != 1)
                context_.Fail("a template holds exactly one object");
            for (std::size_t i = 0; i < objects.size(); ++i) {
                FieldReadContext::Scope item(context_, i);
                BuildObject(objects[i], scene, parent, true);
            }
            // Waits until the whole tree is built, so a reference can name an id that comes later
            // in the document.
            context_.ResolveReferences();
        } catch (...) {
            // made_ lists only top-level objects; their descendants are owned by them and go with
            // them.
            for (auto& [root, active] : made_)
                if (Object* o = root.Get()) world_.DestroyNow(*o);
            throw;
        }
        for (auto& [root, active] : made_) {
            // Activating one root can run code that destroys a later one, whose handle then gives
            // null.
            if (Object* o = root.Get()) {
                roots.push_back(o);
                o->SetActive(active);
            }
        }
        // Activation callbacks may destroy what they were given.
        std::erase_if(roots, [this](Object* o) { return !IsMadeAlive(o); });
        return roots;
    }

private:
    // The object may already be destroyed, so only its address is compared with those the handles
    // still reach; it must not be dereferenced.
    bool IsMadeAlive(Object* o) const {
        for (const auto& m : made_)
            if (m.first.Get() == o) return true;
        return false;
    }

    void BuildObject(const json& entry, Scene& scene, Object* parent, bool isRoot) {
        FieldReadContext& c = context_;
        if (!entry.is_object()) c.Fail("expected an object");
        CheckKeys(entry,
                  {"name", "id", "active", "tag", "layer", "position", "rotation", "scale",
                   "components", "children"},
                  c, "unknown key");
        // Returns false and leaves value alone when the key is absent, so a default set before the
        // call holds. The scope puts the key into the place reported for a fault.
        auto read = [&](const char* key, auto& value) {
            auto it = entry.find(key);
            if (it == entry.end()) return false;
            FieldReadContext::Scope s(c, key);
            ReadValue(*it, value, c);
            return true;
        };
        std::string name;
        read("name", name);
        bool active = true;
        read("active", active);
        // Roots stay inactive until the whole document is read.
        Object& o = world_.NewObject(std::move(name), scene, parent, isRoot ? false : active);
        // Recorded before the remaining fields can fail, so that the catch in Build can reach the
        // object. The wanted active state is kept beside the handle until then.
        if (isRoot) made_.emplace_back(Handle<Object>(&o), active);

        std::string text;
        if (read("id", text) && !c.AddId(text, o)) {
            FieldReadContext::Scope s(c, "id");
            c.Fail("the id \"" + text + "\" is used twice");
        }
        // text may still hold the id here, so the tag is set only when its own key was read.
        if (read("tag", text)) o.SetTag(text);
        std::int32_t layer = 0;
        if (read("layer", layer)) {
            // Refused here because SetLayer would clamp instead: -1 and 32 fail, 0 and 31 pass.
            if (layer < 0 || layer >= Object::LayerCount) {
                FieldReadContext::Scope s(c, "layer");
                c.Fail("layer must be 0..31");
            }
            o.SetLayer(layer);
        }
        Vector3 v;
        Quaternion q;
        Transform& t = o.GetTransform();
        if (read("position", v)) t.SetLocalPosition(v);
        if (read("rotation", q)) t.SetLocalRotation(q);
        if (read("scale", v)) t.SetLocalScale(v);

        if (auto it = entry.find("components"); it != entry.end()) {
            FieldReadContext::Scope s(c, "components");
            if (!it->is_array()) c.Fail("expected an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                FieldReadContext::Scope item(c, i);
                BuildComponent(o, (*it)[i]);
            }
        }
        if (auto it = entry.find("children"); it != entry.end()) {
            FieldReadContext::Scope s(c, "children");
            if (!it->is_array()) c.Fail("expected an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                FieldReadContext::Scope item(c, i);
                BuildObject((*it)[i], scene, &o, false);
            }
        }
    }

    void BuildComponent(Object& o, const json& entry) {
        FieldReadContext& c = context_;
        if (!entry.is_object()) c.Fail("expected an object");
        auto typeIt = entry.find("type");
        if (typeIt == entry.end()) c.Fail("missing \"type\"");
        const ComponentType* type = nullptr;
        {
            FieldReadContext::Scope s(c, "type");
            const std::string typeName = ReadText(*typeIt, c);
            type = world_.Registry().Find(typeName);
            if (!type) c.Fail("unknown component type \"" + typeName + "\"");
        }
        // Added before its fields are read. The root above is still inactive, so OnCreated and
        // OnEnabled wait until Build activates it, with the fields filled in.
        Component& component = o.AddComponent(type->create());
        // json keeps object keys sorted, so fields are read in key order, not document order:
        // "axis" comes before "speed" wherever it stands. A setter cannot count on the order in
        // the file.
        for (const auto& item : entry.items()) {
            if (item.key() == "type") continue;
            FieldReadContext::Scope s(c, item.key());
            const FieldInfo* field = type->FindField(item.key());
            if (!field) c.Fail("unknown field");
            try {
                field->read(component, item.value(), c);
            } catch (const SceneDataError&) {
                // Passes on unchanged, so a fault that already has its message is not wrapped
                // again by the handler below.
                throw;
            } catch (const std::exception& e) {
                c.Fail(e.what());  // a setter refused the value
            }
        }
    }

    World& world_;
    const json& doc_;
    FieldReadContext context_;
    std::vector<std::pair<Handle<Object>, bool>> made_;
};

// --- Templates ---

ObjectTemplate::ObjectTemplate(PassKey, std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {}

ObjectTemplate::~ObjectTemplate() = default;

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text,
                                                         std::string fileName) {
    const json doc = ParseDocument(text, fileName);
    // Check the outline now; fields are checked against the registry when built.
    FieldReadContext c(fileName, nullptr);
    const json& objects = Objects(doc, c);
    if (objects.size() != 1) {
        FieldReadContext::Scope s(c, "objects");
        c.Fail("a template holds exactly one object");
    }
    return std::make_shared<ObjectTemplate>(PassKey{}, std::string(text), std::move(fileName));
}

json ObjectTemplate::Document() const {
    // The text passed the checks when loaded, so it parses again.
    return json::parse(text_);
}

void RegisterBuiltInAssets(Resources& resources) {
    resources.RegisterLoader<TextAsset>({".txt", ".json", ".xml", ".csv", ".bytes"},
                                        [](const std::string&, std::string bytes) {
                                            return std::make_shared<TextAsset>(std::move(bytes));
                                        });
    // ".json" serves both types; the cache key includes the type, so one file can be held as text
    // and as a template at once. An exception from FromText is caught and logged in LoadAs, and
    // Load then gives null.
    resources.RegisterLoader<ObjectTemplate>({".json"},
                                             [](const std::string& path, std::string bytes) {
                                                 return ObjectTemplate::FromText(bytes, path);
                                             });
}

// --- World's scene loading ---

Scene& World::LoadScene(const std::filesystem::path& file, SceneLoadMode mode) {
    std::error_code ec;
    // Asked first because on Linux an ifstream can open a folder and fail only when read. With the
    // error_code overload a missing file gives false here and is caught by the open below.
    if (std::filesystem::is_directory(file, ec))
        throw SceneDataError(file.string() + ": is a folder, not a scene file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDataError(file.string() + ": cannot be read");
    // Reads at most one byte past the limit, so a huge file is refused
    // without being held in memory.
    std::string text;
    char chunk[64 * 1024];
    // The last read is usually short and sets the fail state, yet gcount still tells its bytes: a
    // 100000-byte file comes as 65536, then 34464, then 0, which ends the loop.
    while (text.size() <= kMaxDocumentBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw SceneDataError(file.string() + ": cannot be read");
    return LoadSceneFromText(text, file.string(), mode);
}

Scene& World::LoadSceneFromText(std::string_view text, std::string_view fileName,
                                SceneLoadMode mode) {
    const std::string name(fileName);
    // Parsed before the scene is made, so malformed text throws before any scene is added.
    const json doc = ParseDocument(text, name);
    NoteStructureChange();
    scenes_.push_back(std::make_unique<Scene>(Scene::PassKey{}, *this,
                                              std::filesystem::path(name).stem().string(), name));
    Scene& scene = *scenes_.back();
    try {
        SceneBuilder(*this, doc, name).Build(scene, nullptr, false);
    } catch (...) {
        // The builder destroyed what it made; the empty scene goes too.
        scene.loaded_ = false;
        NoteStructureChange();
        // Moved rather than erased, because Retire is still called on the scene below.
        deadScenes_.push_back(std::move(scenes_.back()));
        scenes_.pop_back();
        scene.Retire();
        FlushGraveyard();
        throw;
    }
    // Reached only after a complete build, so a document that is refused leaves the other scenes
    // in place. Without Single, activeScene_ is not changed here.
    if (mode == SceneLoadMode::Single) {
        // Handles are gathered first so that unloading does not disturb the loop over scenes_; a
        // scene gone before its turn is skipped.
        std::vector<Handle<Scene>> others;
        for (auto& s : scenes_)
            if (s.get() != &scene && !IsKeptScene(*s)) others.emplace_back(s.get());
        // Set before the unloading, so that activeScene_ does not point at a scene being unloaded.
        activeScene_ = &scene;
        for (auto& h : others)
            if (Scene* s = h.Get()) UnloadScene(*s);
    }
    return scene;
}

Object* World::Instantiate(const ObjectTemplate& objectTemplate, Object* parent) {
    // A given parent decides the scene, even when another one is active.
    Scene& scene = parent ? parent->GetScene() : *activeScene_;
    const json doc = objectTemplate.Document();
    std::vector<Object*> roots =
        SceneBuilder(*this, doc, objectTemplate.FileName()).Build(scene, parent, true);
    // Null when callbacks run by the activation destroyed the new object; a bad document throws
    // instead.
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace Engine
