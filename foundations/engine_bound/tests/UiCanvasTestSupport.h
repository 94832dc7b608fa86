#pragma once
// A world with an 800 x 600 screen, an orthographic UI camera whose world
// units are screen pixels (the origin at the screen's centre) and a canvas in
// front of it, registered as the UI manager's main canvas and the game
// manager's camera; and the engine's error and warning logs collected.
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "platform/log/KVTEngineLog.h"

namespace EngineBoundTest {

// The engine's error and warning lines while it lives.
class EngineLogLines {
public:
    EngineLogLines()
        : previousErrors_(KVT::Platform::SetEngineLogSink(
              [this](std::string_view line) { errors.emplace_back(line); })),
          previousWarnings_(KVT::Platform::SetEngineWarningSink(
              [this](std::string_view line) { warnings.emplace_back(line); })) {}
    ~EngineLogLines() {
        KVT::Platform::SetEngineLogSink(std::move(previousErrors_));
        KVT::Platform::SetEngineWarningSink(std::move(previousWarnings_));
    }
    EngineLogLines(const EngineLogLines&) = delete;
    EngineLogLines& operator=(const EngineLogLines&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    KVT::Platform::EngineLogSink previousErrors_;
    KVT::Platform::EngineLogSink previousWarnings_;
};

class UiCanvasTest : public WorldTest,
                     public KVT::Common::KVTIUICanvas,
                     public KVT::Common::KVTIGameCamera {
protected:
    UiCanvasTest() {
        screen().SetSize(800, 600);
        services = Engine::UI::UiServices::Install(world);
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        camera = &cam.Add<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(300);
        Engine::Object& root = world.CreateObject("Canvas");
        root.Add<Engine::UI::RectTransform>();
        canvas = &root.Add<Engine::UI::Canvas>();
        canvas->SetWorldCamera(camera);
        canvas->UpdateNow();
        KVT::Common::KVTIUICanvas::SetInstance(this);
        KVT::Common::KVTIGameCamera::SetInstance(this);
    }
    ~UiCanvasTest() override {
        KVT::Common::KVTIUICanvas::SetInstance(nullptr);
        KVT::Common::KVTIGameCamera::SetInstance(nullptr);
    }

    // The UI manager and the game manager.
    Engine::Vector2 GetCanvasSize() const override { return canvas->Size(); }
    Engine::Vector2 GetCanvasScaleFactor() const override {
        return {canvas->ScaleFactor(), canvas->ScaleFactor()};
    }
    const Engine::UI::Canvas* rootCanvas() const override { return canvas; }
    const Engine::Camera* gameCamera() const override { return camera; }

    // A child with a rectangle: anchors, anchored position and size delta.
    Engine::UI::RectTransform& Element(const std::string& name, Engine::Object* parent,
                                       Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                       Engine::Vector2 position, Engine::Vector2 size) {
        Engine::Object& o = world.CreateObject(name, parent ? *parent : canvas->GetObject());
        Engine::UI::RectTransform& r = o.Add<Engine::UI::RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return r;
    }
    Engine::UI::RectTransform& Centred(const std::string& name, Engine::Vector2 position,
                                       Engine::Vector2 size, Engine::Object* parent = nullptr) {
        return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    EngineLogLines engineLog;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::Camera* camera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace EngineBoundTest
