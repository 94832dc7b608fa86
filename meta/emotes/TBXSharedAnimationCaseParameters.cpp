/*
 * Fills the swap timings from a JSON object, one optional key per member, so a template need list
 * only the values it changes.
 */
#include "meta/emotes/TBXSharedAnimationCaseParameters.h"

#include <nlohmann/json.hpp>

namespace TBX::Customization {

namespace {
template <typename V>
void ReadMember(const nlohmann::json& j, const char* key, V& out, Engine::FieldReadContext& c) {
    // A missing key leaves the member as it was: {"moveTileDelay": 0.2} read into a fresh struct
    // keeps moveTileDuration at 0.4.
    auto it = j.find(key);
    if (it == j.end()) return;
    // A named local, so the scope lasts until the read below has ended.
    Engine::FieldReadContext::Scope s(c, key);
    Engine::ReadValue(*it, out, c);
}
}  // namespace

void ReadValue(const nlohmann::json& j, SharedAnimationCaseParameters& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("swap timings are an object");
    ReadMember(j, "moveTileEasing", out.moveTileEasing, c);
    ReadMember(j, "moveTileDelay", out.moveTileDelay, c);
    ReadMember(j, "moveTileDuration", out.moveTileDuration, c);
    ReadMember(j, "scaleDownEasing", out.scaleDownEasing, c);
    ReadMember(j, "scaleDownDelay", out.scaleDownDelay, c);
    ReadMember(j, "scaleDownDuration", out.scaleDownDuration, c);
    ReadMember(j, "scaleUpEasing", out.scaleUpEasing, c);
    ReadMember(j, "scaleUpDelay", out.scaleUpDelay, c);
    ReadMember(j, "scaleUpDuration", out.scaleUpDuration, c);
}

}  // namespace TBX::Customization
