#pragma once
// The map views' way with template parts: the part's component (searched
// under it, inactive ones too), or a blank one added to a part that could
// not be built, so the view keeps its shape.
#include "engine/core/Object.h"

namespace KVT::SagaMap {

template <typename T>
T& NeedComponent(Engine::Object& o) {
    if (T* t = o.FindInChildren<T>(true)) return *t;
    return o.Add<T>();
}

}  // namespace KVT::SagaMap
