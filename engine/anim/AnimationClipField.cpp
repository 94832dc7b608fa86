/*
 * Builds clips and curves from JSON, checking each part as it goes and reporting a mismatch
 * through the read context. The clip reader works down from clip to tracks to curves to keys, and
 * the curve reader enters the same path at ReadCurve. The nested Scope objects follow the descent,
 * so that a failure is tied to the place being read. A clip is assembled in a local object and
 * handed to the caller only once everything has been read.
 */
#include "engine/anim/AnimationClipField.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine::Anim {

namespace {

using nlohmann::json;

// A wrap mode can be written in data only if it is listed here, so a new enumerator needs an entry
// and a larger array size.
constexpr std::array<std::pair<std::string_view, ClipWrap>, 4> kWraps = {{
    {"Once", ClipWrap::Once},
    {"Loop", ClipWrap::Loop},
    {"PingPong", ClipWrap::PingPong},
    {"ClampForever", ClipWrap::ClampForever},
}};

// A new property needs an entry here as well as a case in CurveCount and in AnimationClip::Sample.
constexpr std::array<std::pair<std::string_view, AnimProperty>, 7> kProperties = {{
    {"LocalPosition", AnimProperty::LocalPosition},
    {"LocalEulerAngles", AnimProperty::LocalEulerAngles},
    {"LocalScale", AnimProperty::LocalScale},
    {"AnchoredPosition", AnimProperty::AnchoredPosition},
    {"SizeDelta", AnimProperty::SizeDelta},
    {"Color", AnimProperty::Color},
    {"Alpha", AnimProperty::Alpha},
}};

// Looks for an exact, case-sensitive match in the table. Nothing is returned after Fail, so this
// relies on Fail not coming back.
template <typename E, std::size_t N>
E Named(const json& j, const std::array<std::pair<std::string_view, E>, N>& names,
        FieldReadContext& c) {
    const std::string name = ReadText(j, c);
    for (const auto& [text, value] : names)
        if (text == name) return value;
    c.Fail("unknown name \"" + name + "\"");
}

float Number(const json& j, FieldReadContext& c) {
    float v = 0.0f;
    Engine::ReadValue(j, v, c);
    // Applies to slopes too, so a written key cannot ask for a step by an infinite slope.
    if (!std::isfinite(v)) c.Fail("expected a finite number");
    return v;
}

AnimationCurve ReadCurve(const json& j, FieldReadContext& c) {
    const std::size_t n = ArraySize(j, c);
    std::vector<Keyframe> keys;
    // One key without slopes is enough to make the whole curve straight. The slopes written on its
    // other keys are then overwritten wherever they border a segment.
    bool straight = false;
    for (std::size_t i = 0; i < n; ++i) {
        FieldReadContext::Scope at(c, i);
        const json& k = ArrayElement(j, i);
        const std::size_t parts = ArraySize(k, c);
        if (parts != 2 && parts != 4)
            c.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        Keyframe key;
        key.time = Number(ArrayElement(k, 0), c);
        key.value = Number(ArrayElement(k, 1), c);
        if (parts == 4) {
            key.inTangent = Number(ArrayElement(k, 2), c);
            key.outTangent = Number(ArrayElement(k, 3), c);
        } else {
            straight = true;
        }
        keys.push_back(key);
    }
    // The constructor sorts the keys and drops duplicate times, so the slopes have to be computed
    // after it: [0, 0.3] and [0.25, 1] give 0.7 / 0.25 = 2.8.
    AnimationCurve curve(std::move(keys));
    if (straight) curve.SetLinearTangents();
    return curve;
}

}  // namespace

void ReadValue(const json& j, std::shared_ptr<const AnimationCurve>& out, FieldReadContext& c) {
    // Cleared first, so a null in the data also removes a curve that was there before.
    out.reset();
    if (IsNull(j)) return;
    out = std::make_shared<AnimationCurve>(ReadCurve(j, c));
}

void ReadValue(const json& j, std::shared_ptr<const AnimationClip>& out, FieldReadContext& c) {
    // The result stays null until the last statement, so a read that fails partway leaves no
    // half-built clip behind.
    out.reset();
    if (IsNull(j)) return;
    if (!j.is_object()) c.Fail("expected a clip object or null");
    std::string name;
    if (const auto it = j.find("name"); it != j.end()) {
        FieldReadContext::Scope at(c, "name");
        name = ReadText(*it, c);
    }
    // Without a "name" the clip gets an empty one, and without a "wrap" it keeps the constructor's
    // Once.
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    if (const auto it = j.find("wrap"); it != j.end()) {
        FieldReadContext::Scope at(c, "wrap");
        clip->SetWrap(Named(*it, kWraps, c));
    }
    if (const auto it = j.find("tracks"); it != j.end()) {
        FieldReadContext::Scope tracksAt(c, "tracks");
        const std::size_t n = ArraySize(*it, c);
        for (std::size_t i = 0; i < n; ++i) {
            FieldReadContext::Scope at(c, i);
            const json& t = ArrayElement(*it, i);
            if (!t.is_object()) c.Fail("expected a track object");
            std::string path;
            if (const auto p = t.find("path"); p != t.end()) {
                FieldReadContext::Scope pathAt(c, "path");
                path = ReadText(*p, c);
            }
            const auto p = t.find("property");
            if (p == t.end()) c.Fail("a track names its property");
            AnimProperty property;
            {
                // The inner block ends this scope before the curves are read, so their failures
                // are not placed under "property".
                FieldReadContext::Scope propertyAt(c, "property");
                property = Named(*p, kProperties, c);
            }
            const auto curvesIt = t.find("curves");
            if (curvesIt == t.end()) c.Fail("a track has its curves");
            FieldReadContext::Scope curvesAt(c, "curves");
            const std::size_t count = ArraySize(*curvesIt, c);
            std::vector<AnimationCurve> curves;
            for (std::size_t k = 0; k < count; ++k) {
                FieldReadContext::Scope curveAt(c, k);
                curves.push_back(ReadCurve(ArrayElement(*curvesIt, k), c));
            }
            // The count is checked by AddTrack itself; a LocalScale track with two curves fails
            // with "expected 3 curves for the property". The path and curves have been moved from
            // by then, but the property is still valid for the message.
            if (!clip->AddTrack(std::move(path), property, std::move(curves)))
                c.Fail("expected " + std::to_string(CurveCount(property)) +
                       " curves for the property");
        }
    }
    if (const auto it = j.find("events"); it != j.end()) {
        FieldReadContext::Scope eventsAt(c, "events");
        const std::size_t n = ArraySize(*it, c);
        for (std::size_t i = 0; i < n; ++i) {
            FieldReadContext::Scope at(c, i);
            const json& e = ArrayElement(*it, i);
            if (!e.is_object() || !e.contains("time")) c.Fail("an event has its time");
            AnimationEvent event;
            event.time = Number(e.at("time"), c);
            // The name is optional, and the event's float, int and string parameters keep their
            // defaults.
            if (const auto nameIt = e.find("name"); nameIt != e.end())
                event.name = ReadText(*nameIt, c);
            // Events may be written in any order, as AddEvent sorts them in.
            clip->AddEvent(std::move(event));
        }
    }
    if (const auto it = j.find("length"); it != j.end()) {
        FieldReadContext::Scope at(c, "length");
        const float length = Number(*it, c);
        // SetLength would quietly turn a negative length into 0, so it is refused before that.
        if (length < 0.0f) c.Fail("a clip's length is not negative");
        clip->SetLength(length);
    }
    out = std::move(clip);
}

}  // namespace Engine::Anim
