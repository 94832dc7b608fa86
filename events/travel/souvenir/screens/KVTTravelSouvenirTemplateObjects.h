#pragma once
// An object of the souvenir kind from its template: made under a parent (a
// root of the world without one) and answered by the component it must
// have; a missing template or component is logged and leaves nothing.
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::TravelSouvenir {

template <typename T>
T* InstantiateSouvenirTemplate(Engine::World& world, const std::string& path,
                               Engine::Object* parent = nullptr) {
    auto t = path.empty() ? nullptr : world.GetResources().Load<Engine::ObjectTemplate>(path);
    Engine::Object* object = t ? world.Instantiate(*t, parent) : nullptr;
    T* found = nullptr;
    if (object) {
        if constexpr (std::is_same_v<T, Engine::Object>)
            found = object;
        else
            found = object->FindInChildren<T>(true);
    }
    if (!found) {
        Common::KVTLogger::LogErrorFormat("Travel Souvenir: the template '{0}' cannot be made",
                                          path);
        if (object) world.DestroyNow(*object);
    }
    return found;
}

}  // namespace KVT::Events::TravelSouvenir
