#pragma once
// Component types by name, for scene and template data and for Clone. A type
// is registered once per World with the name its documents use; when it has
//   static void DescribeFields(FieldTable<T>&);
// its declared fields come from there.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Engine {

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;

    // The field read from data under this name, or null.
    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.read && f.name == fieldName) return &f;
        return nullptr;
    }
};

class ComponentRegistry {
public:
    // Registers T (default-constructible) under name. Registering the same
    // type under the same name again does nothing; any other clash throws
    // std::logic_error.
    template <typename T>
    const ComponentType& Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        static_assert(std::is_default_constructible_v<T>,
                      "registered components need a default constructor");
        const std::type_index type(typeid(T));
        if (const ComponentType* existing = Find(name)) {
            if (existing->type == type) return *existing;
            throw std::logic_error("component type name \"" + name + "\" is already taken");
        }
        if (Find(type))
            throw std::logic_error("component type registered twice under different names");
        auto t = std::make_unique<ComponentType>(
            ComponentType{name, type, [] { return std::unique_ptr<Component>(new T()); }, {}});
        if constexpr (requires(FieldTable<T> & table) { T::DescribeFields(table); }) {
            FieldTable<T> table(t->fields);
            T::DescribeFields(table);
        } else {
            // A DescribeFields inherited from a base would silently leave this
            // type without fields; the type declares its own and describes
            // the base through t.As<Base>().
            static_assert(
                !requires { &T::DescribeFields; },
                "DescribeFields must take FieldTable<T>& of the registered type");
        }
        const ComponentType& ref = *t;
        byType_.emplace(type, t.get());
        byName_.emplace(std::move(name), std::move(t));
        return ref;
    }

    const ComponentType* Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second.get();
    }
    const ComponentType* Find(std::type_index type) const {
        auto it = byType_.find(type);
        return it == byType_.end() ? nullptr : it->second;
    }
    const ComponentType* FindFor(const Component& c) const {
        return Find(std::type_index(typeid(c)));
    }

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
};

}  // namespace Engine
