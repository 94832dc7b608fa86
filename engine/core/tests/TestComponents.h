/*
 * Supplies the component that the scene tests name in their documents. DescribeFields ties each
 * document key to a member or to a getter and setter pair, and OnCreated records whether the
 * target was already in place when it ran. A test calls RegisterTestTypes on its World before
 * loading a document that uses the type.
 */
#pragma once
// A registered component type with one declared field of every kind.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/World.h"

namespace EngineTest {

class Spinner : public Engine::Component {
public:
    enum class Mode { Idle, Fast };

    float speed = 1;
    std::int32_t turns = 0;
    bool clockwise = false;
    std::string label;
    Engine::Vector3 axis{0, 0, 1};
    Engine::Color tint = Engine::Color::White();
    Engine::Color32 badge;
    Engine::Quaternion tilt;
    Engine::Rect area;
    Mode mode = Mode::Idle;
    std::vector<std::int32_t> steps;
    Engine::Handle<Engine::Object> target;
    Engine::Handle<Spinner> partner;
    Engine::ResourceHandle<Engine::TextAsset> notes;
    // Not declared: neither read nor copied.
    int runtimeOnly = 0;
    // Set by OnCreated: shows that fields and references were in place first.
    int created = 0;
    bool targetSetWhenCreated = false;

    float Size() const { return size_; }
    // Throws before storing, so a negative value leaves the old size. The text of the exception
    // becomes part of the load error.
    void SetSize(float v) {
        if (v < 0) throw std::invalid_argument("size must not be negative");
        size_ = v;
    }

    // The strings are the keys used in documents. A key that is not listed here is refused as an
    // unknown field, so a new member needs its own entry to be loadable.
    static void DescribeFields(Engine::FieldTable<Spinner>& t) {
        t.Field("speed", &Spinner::speed)
            .Field("turns", &Spinner::turns)
            .Field("clockwise", &Spinner::clockwise)
            .Field("label", &Spinner::label)
            .Field("axis", &Spinner::axis)
            .Field("tint", &Spinner::tint)
            .Field("badge", &Spinner::badge)
            .Field("tilt", &Spinner::tilt)
            .Field("area", &Spinner::area)
            .Field("mode", &Spinner::mode)
            .Field("steps", &Spinner::steps)
            .Field("target", &Spinner::target)
            .Field("partner", &Spinner::partner)
            .Field("notes", &Spinner::notes)
            .Property("size", &Spinner::Size, &Spinner::SetSize);
    }

protected:
    void OnCreated() override {
        ++created;
        targetSetWhenCreated = static_cast<bool>(target);
    }

private:
    // Private, so a document reaches it only through the "size" property and the check in SetSize.
    float size_ = 1;
};

// The string is what a document writes as "type". Registration belongs to one World, so each new
// World needs this call.
inline void RegisterTestTypes(Engine::World& world) {
    world.Registry().Register<Spinner>("Spinner");
}

}  // namespace EngineTest
