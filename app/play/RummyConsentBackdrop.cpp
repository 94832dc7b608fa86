/*
 * Makes a dark veil on demand and hands out the switch that shows or hides it; hiding before the
 * first showing makes nothing.
 */
#include "app/play/RummyConsentBackdrop.h"

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Rummy::App {

namespace {

constexpr Engine::Color kVeil{0.02f, 0.05f, 0.08f, 0.75f};

Engine::Object& MakeVeil(Engine::Object& parent) {
    Engine::Object& veil = parent.GetWorld().CreateObject("ConsentPopupBackground", parent);
    auto& rect = veil.Add<Engine::UI::RectTransform>();
    // Anchors on opposite corners with no size delta keep the veil at its parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    veil.Add<Engine::UI::Image>().SetColor(kVeil);
    return veil;
}

}  // namespace

std::function<void(bool shown)> MakeConsentBackdrop(Engine::Object& parent) {
    // Shared, so that every copy of the returned function switches the same veil; with a handle of
    // its own, each copy would make another.
    auto veil = std::make_shared<Engine::Handle<Engine::Object>>();
    Engine::Handle<Engine::Object> owner(&parent);
    return [veil, owner](bool shown) {
        Engine::Object* object = veil->Get();
        if (object == nullptr && shown)
            if (auto* p = owner.Get()) {
                object = &MakeVeil(*p);
                *veil = Engine::Handle<Engine::Object>(object);
            }
        if (object) object->SetActive(shown);
    };
}

}  // namespace Rummy::App
