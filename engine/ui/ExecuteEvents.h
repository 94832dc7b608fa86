#pragma once
// Raising one event on an object: every active, enabled component of the
// object that implements the handler interface gets it, each guarded (an
// exception is logged and the others still run). Handlers may destroy what
// they are given: the handlers are gathered first and each is called only if
// it is still alive.
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI::ExecuteEvents {

namespace Detail {
void ReportHandlerException(const Object& target) noexcept;
}

template <typename H>
bool CanHandle(const Object& object) {
    for (const Component& c : object.Components())
        if (c.IsActiveAndEnabled() && dynamic_cast<const H*>(&c)) return true;
    return false;
}

// The object at or above `start` that handles H, or null.
template <typename H>
Object* GetEventHandler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (CanHandle<H>(*o)) return o;
    return nullptr;
}

template <typename H, typename... Args>
bool Execute(Object* target, void (H::*method)(Args...), std::type_identity_t<Args>... args) {
    if (!target || !target->IsAlive()) return false;
    constexpr std::size_t kInline = 8;
    std::array<Handle<Component>, kInline> inlineHandlers;
    std::vector<Handle<Component>> more;
    std::size_t count = 0;
    for (Component& c : target->Components()) {
        if (!c.IsActiveAndEnabled() || !dynamic_cast<H*>(&c)) continue;
        if (count < kInline)
            inlineHandlers[count] = Handle<Component>(&c);
        else
            more.push_back(Handle<Component>(&c));
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = (i < kInline ? inlineHandlers[i] : more[i - kInline]).Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            (dynamic_cast<H*>(c)->*method)(args...);
        } catch (...) {
            Detail::ReportHandlerException(c->GetObject());
        }
    }
    return count > 0;
}

// Raises the event on the handler found at or above `start`; returns it.
template <typename H, typename... Args>
Object* ExecuteHierarchy(Object* start, void (H::*method)(Args...),
                         std::type_identity_t<Args>... args) {
    Object* handler = GetEventHandler<H>(start);
    if (handler) Execute<H, Args...>(handler, method, args...);
    return handler;
}

}  // namespace Engine::UI::ExecuteEvents
