#pragma once
// A small UI world for the tests: a screen, an orthographic camera whose
// world units are screen pixels (so canvas units are pixels at scale 1), a
// canvas in front of it, an event system reading an input state the tests
// feed, and helpers to make elements and step frames.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/log/KVTEngineLog.h"

namespace UiTest {

using namespace Engine;
using namespace Engine::UI;

inline WorldSettings Settings() {
    WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

struct UiWorld {
    World world{Settings()};
    Input input;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    std::shared_ptr<UiServices> services;

    explicit UiWorld(int width = 800, int height = 600, bool withCamera = true) {
        world.GetScreen().SetSize(width, height);
        services = UiServices::Install(world);
        services->input = &input;
        if (withCamera) {
            Object& cam = world.CreateObject("UiCamera");
            cam.GetTransform().SetLocalPosition({0, 0, -100});
            camera = &cam.Add<Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(static_cast<float>(height) / 2);
        }
        Object& root = world.CreateObject("Canvas");
        root.Add<RectTransform>();
        canvas = &root.Add<Canvas>();
        canvas->SetWorldCamera(camera);
        Object& es = world.CreateObject("EventSystem");
        events = &es.Add<EventSystem>();
        canvas->UpdateNow();
    }

    // A child with a rectangle: anchors, anchored position and size delta.
    Object& Element(const std::string& name, Object* parent = nullptr,
                    Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                    Vector2 position = {}, Vector2 size = {100, 100}) {
        Object& o = world.CreateObject(name, parent ? *parent : canvas->GetObject());
        RectTransform& r = o.Add<RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return o;
    }

    // One frame: the input is begun, fed, and the world runs.
    void Step(const std::function<void(Input&)>& feed = {}, double seconds = 1.0 / 60) {
        input.BeginFrame();
        if (feed) feed(input);
        world.RunFrame(seconds);
    }
    void MouseMove(float x, float y) {
        Step([&](Input& in) { in.MouseMoved(x, y); });
    }
    void MouseDown(float x, float y) {
        Step([&](Input& in) { in.MouseButtonChanged(MouseButton::Left, true, x, y); });
    }
    void MouseUp(float x, float y) {
        Step([&](Input& in) { in.MouseButtonChanged(MouseButton::Left, false, x, y); });
    }
    void Click(float x, float y) {
        MouseMove(x, y);
        MouseDown(x, y);
        MouseUp(x, y);
    }
    // Screen pixel of a canvas point (canvas units from its centre).
    Vector2 Screen(Vector2 canvasPoint) const {
        const Vector2 px = canvas->PixelSize();
        return {px.x / 2 + canvasPoint.x * canvas->ScaleFactor(),
                px.y / 2 + canvasPoint.y * canvas->ScaleFactor()};
    }
};

using KVT::Testing::LogCapture;

// A graphic that draws nothing but takes raycasts (a plain hit area).
class HitArea : public Graphic {
public:
    void PopulateMesh(UiMeshSink&) const override {}
};

// Records what a graphic adds, in its own space.
struct RecordingSink : UiMeshSink {
    std::vector<std::shared_ptr<const Texture>> textures;
    std::vector<std::array<UiVertex, 4>> quads;
    std::vector<std::array<UiVertex, 3>> triangles;
    void SetTexture(const std::shared_ptr<const Texture>& t) override { textures.push_back(t); }
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                 const UiVertex& br) override {
        quads.push_back({bl, tl, tr, br});
    }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) override {
        triangles.push_back({a, b, c});
    }
};

}  // namespace UiTest
