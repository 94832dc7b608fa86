#pragma once
// Declared fields of a component type: read from scene and template data and
// copied by World::Clone. A type lists them once:
//
//   void Spinner::DescribeFields(FieldTable<Spinner>& t) {
//       t.Field("speed", &Spinner::speed).Field("target", &Spinner::target);
//   }
//
// Supported values: bool, integers, float, double, std::string, enums (as
// numbers), Vector2/3/4, Quaternion (Euler degrees [x, y, z] or [x, y, z, w]),
// Color ([r, g, b] or [r, g, b, a]), Color32 ("#RRGGBB" or "#RRGGBBAA"), Rect
// ([x, y, width, height]), std::vector of any of these, Handle<Object> and
// Handle<SomeComponent> (the "id" of an object in the same document, or null),
// and ResourceHandle<SomeAsset> (a resource path, or null). Other value types
// add ReadValue/CopyValue overloads in namespace Engine.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Where in which document a value is being read, to name it in errors, and
// the services a value may need.
class FieldReadContext {
public:
    // Without resources, reading a resource field fails.
    FieldReadContext(std::string fileName, Resources* resources)
        : fileName_(std::move(fileName)), resources_(resources) {}

    // Throws SceneDataError "<file>: <path>: <message>".
    [[noreturn]] void Fail(std::string_view message) const;
    std::string Where() const;
    Resources& GetResources() const;

    // Appends a key to a JSON pointer: '~' and '/' are written "~0" and "~1".
    static void AppendPointerKey(std::string& path, std::string_view key);

    // Enters a key or array index of the path for the lifetime of the scope.
    class Scope {
    public:
        Scope(FieldReadContext& c, std::string_view key);
        Scope(FieldReadContext& c, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReadContext& context_;
        std::size_t length_;
    };

    // Runs `assign` with the object of this document id once every object
    // exists (null for a null id). An unknown id fails at the current path.
    void DeferReference(std::string id, std::function<void(Object&)> assign);
    // Called by the loader: registers an id and resolves the references.
    bool AddId(const std::string& id, Object& object);
    void ResolveReferences();

private:
    struct Pending {
        std::string id;
        std::string where;
        std::function<void(Object&)> assign;
    };
    std::string fileName_;
    std::string path_;
    Resources* resources_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Pending> pending_;
};

// Originals to their copies while a subtree is cloned.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { map_[Key(original)] = &copy; }
    // The copy of an original, or null when it was not copied.
    Tracked* Find(const Tracked& original) const {
        auto it = map_.find(Key(original));
        return it == map_.end() ? nullptr : it->second;
    }

private:
    static std::uint64_t Key(const Tracked& t) {
        return (std::uint64_t{t.SlotGeneration()} << 32) | t.SlotIndex();
    }
    std::unordered_map<std::uint64_t, Tracked*> map_;
};

// --- Readers of single values; each fails through the context. ---
void ReadValue(const nlohmann::json& j, bool& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, std::int32_t& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, std::uint32_t& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, std::int64_t& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, float& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, double& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, std::string& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Vector2& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Vector3& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Vector4& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Quaternion& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Color& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Color32& out, FieldReadContext& c);
void ReadValue(const nlohmann::json& j, Rect& out, FieldReadContext& c);

// Helpers for the generic readers below.
bool IsNull(const nlohmann::json& j);
// The number of elements; fails when j is not an array.
std::size_t ArraySize(const nlohmann::json& j, FieldReadContext& c);
const nlohmann::json& ArrayElement(const nlohmann::json& j, std::size_t index);
// A text; fails when j is not a string.
std::string ReadText(const nlohmann::json& j, FieldReadContext& c);

template <typename E>
requires std::is_enum_v<E>
void ReadValue(const nlohmann::json& j, E& out, FieldReadContext& c) {
    std::int64_t v = 0;
    ReadValue(j, v, c);
    out = static_cast<E>(v);
}

template <typename V>
void ReadValue(const nlohmann::json& j, std::vector<V>& out, FieldReadContext& c) {
    const std::size_t n = ArraySize(j, c);
    out.clear();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        FieldReadContext::Scope s(c, i);
        ReadValue(ArrayElement(j, i), out[i], c);
    }
}

template <typename T>
void ReadValue(const nlohmann::json& j, Handle<T>& out, FieldReadContext& c) {
    out.Reset();
    if (IsNull(j)) return;
    Handle<T>* target = &out;  // the component outlives the load
    if constexpr (std::is_same_v<T, Object>) {
        c.DeferReference(ReadText(j, c), [target](Object& o) { *target = Handle<Object>(&o); });
    } else {
        c.DeferReference(ReadText(j, c), [target, &c](Object& o) {
            T* found = o.template Find<T>();
            if (!found) c.Fail("the object has no component of this field's type");
            *target = Handle<T>(found);
        });
    }
}

template <typename T>
requires std::is_base_of_v<Asset, T>
void ReadValue(const nlohmann::json& j, ResourceHandle<T>& out, FieldReadContext& c) {
    out.reset();
    if (IsNull(j)) return;
    const std::string path = ReadText(j, c);
    out = c.GetResources().Load<T>(path);
    if (!out) c.Fail("no resource \"" + path + "\" of this field's type");
}

// --- Copiers used by Clone; handles into the cloned subtree follow it. ---
template <typename V>
void CopyValue(const V& from, V& to, const CloneMap&) {
    to = from;
}

template <typename T>
void CopyValue(const Handle<T>& from, Handle<T>& to, const CloneMap& map) {
    T* original = from.Get();
    Tracked* copy = original ? map.Find(*original) : nullptr;
    to = copy ? Handle<T>(static_cast<T*>(copy)) : from;
}

template <typename V>
void CopyValue(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
}

struct FieldInfo {
    std::string name;
    // Empty for fields that are copied by Clone but not read from data.
    std::function<void(Component&, const nlohmann::json&, FieldReadContext&)> read;
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

template <typename T>
class FieldTable {
public:
    explicit FieldTable(std::vector<FieldInfo>& fields) : fields_(&fields) {}

    // A member read from data and copied by Clone. Members of a base class
    // of T may be named too.
    template <typename V, typename C>
    requires std::is_base_of_v<C, T> FieldTable& Field(std::string name, V C::*member) {
        fields_->push_back({std::move(name),
                            [member](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
                                ReadValue(j, static_cast<T&>(c).*member, ctx);
                            },
                            [member](const Component& from, Component& to, const CloneMap& map) {
                                CopyValue(static_cast<const T&>(from).*member,
                                          static_cast<T&>(to).*member, map);
                            }});
        return *this;
    }

    // A value read and copied through a getter and a setter (for values whose
    // change has effects).
    template <typename Get, typename Set>
    FieldTable& Property(std::string name, Get get, Set set) {
        using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
        fields_->push_back(
            {std::move(name),
             [set](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
                 V v{};
                 ReadValue(j, v, ctx);
                 std::invoke(set, static_cast<T&>(c), std::move(v));
             },
             [get, set](const Component& from, Component& to, const CloneMap& map) {
                 V v{};
                 CopyValue(static_cast<V>(std::invoke(get, static_cast<const T&>(from))), v, map);
                 std::invoke(set, static_cast<T&>(to), std::move(v));
             }});
        return *this;
    }

    // A member copied by Clone but not read from data (state that is made
    // in code, such as a generated mesh).
    template <typename V, typename C>
    requires std::is_base_of_v<C, T> FieldTable& Cloned(V C::*member) {
        fields_->push_back({std::string(), nullptr,
                            [member](const Component& from, Component& to, const CloneMap& map) {
                                CopyValue(static_cast<const T&>(from).*member,
                                          static_cast<T&>(to).*member, map);
                            }});
        return *this;
    }

    // The same table seen as one of a base class, so a base can describe
    // its own fields once: Base::DescribeFields(t.template As<Base>()).
    template <typename B>
    requires std::is_base_of_v<B, T> FieldTable<B> As() { return FieldTable<B>(*fields_); }

private:
    std::vector<FieldInfo>* fields_;
};

}  // namespace Engine
