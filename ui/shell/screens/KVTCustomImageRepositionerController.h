#pragma once
// Places the player's photo on the screen before it becomes a card back or a
// background: the player moves and zooms it (the working transformation);
// done hands the working transformation on, close (and the back key) cancels.
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "ui/shell/flows/KVTCustomImageCrop.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTCustomImageRepositionerController : public KVTFlowScreenController {
public:
    enum class RepositionerType { Background = 0, CardBack = 1 };

    static void DescribeFields(Engine::FieldTable<KVTCustomImageRepositionerController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    struct Config {
        RepositionerType mode = RepositionerType::CardBack;
        Engine::Vector2 startingSize;
        std::shared_ptr<Engine::Texture> previewTexture;
        bool showFirstUseHint = false;
        KVTCropTransformation initial;
        KVTCropTransformation working;
        std::function<void(const KVTCropTransformation&)> onDone;
        std::function<void()> onCancel;
    };

    void Configure(Config argConfig) {
        config = std::move(argConfig);
        SetBody(config.showFirstUseHint ? hintText : std::string());
        SetButtonAction(ButtonSlot::Primary, [this] {
            // Copied: the action dismisses this screen.
            if (auto done = config.onDone) done(config.working);
        });
        SetButtonAction(ButtonSlot::Close, config.onCancel);
    }
    // The player's gestures: a move in canvas units and a zoom factor.
    void MoveBy(Engine::Vector2 delta) {
        config.working.offset.x += delta.x;
        config.working.offset.y += delta.y;
    }
    void ZoomBy(float factor) {
        if (factor > 0.0f) config.working.scale *= factor;
    }
    void ResetToInitial() { config.working = config.initial; }

    Config config;
    std::string hintText;
};

}  // namespace KVT::UI
