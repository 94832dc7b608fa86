/*
 * Turns the JSON arrays and objects of screen templates into layout and presentation values,
 * passing the parts on to the reader of their own type.
 */
#include "ui/framework/layout/KVTLayoutFields.h"

#include <nlohmann/json.hpp>

namespace Engine {

void ReadValue(const nlohmann::json& j, KVT::UI::KVTLayout& out, FieldReadContext& c) {
    std::vector<std::int64_t> v;
    ReadValue(j, v, c);
    // Tested before the four casts below index into v.
    if (v.size() != 4) c.Fail("a layout is [device, orientation, aspectRatio, platform]");
    using L = KVT::UI::KVTLayout;
    out = L(static_cast<L::LayoutDevices>(v[0]), static_cast<L::LayoutOrientations>(v[1]),
            static_cast<L::LayoutAspectRatios>(v[2]), static_cast<L::LayoutPlatforms>(v[3]));
}

void ReadValue(const nlohmann::json& j, KVT::UI::KVTPresentationParameter& out,
               FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a presentation parameter is an object");
    auto read = [&](const char* key, auto& value) {
        // An absent key leaves its member as it was, so a partial object keeps the remaining
        // defaults.
        if (auto it = j.find(key); it != j.end()) ReadValue(*it, value, c);
    };
    read("duration", out.tweenDuration);
    read("easing", out.tweenEasing);
    read("type", out.animationType);
    read("from", out.fromDirection);
    read("to", out.toDirection);
}

}  // namespace Engine
