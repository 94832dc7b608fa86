#pragma once
// While the winning-animation collection popup shows, a figure's cards are
// drawn a second time over it: an orthographic camera at (0, 0, -10) that
// clears nothing and sees only the "Card3D" layer, which the figure's cards
// are moved to. Closing it removes the camera and gives the cards their
// layers back.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace KVT::Common {

class KVTCard;

class KVTWinningAnimationCardCamera {
public:
    // The render layers named "Default" and "Card3D".
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr int CARD_3D_LAYER = 9;
    // The layer of that name ("Default", "Card3D"); none for another name.
    static std::optional<int> LayerNamed(std::string_view name) {
        if (name == "Default") return DEFAULT_LAYER;
        if (name == "Card3D") return CARD_3D_LAYER;
        return std::nullopt;
    }
    static constexpr const char* OBJECT_NAME = "WinningAnimationCardCamera";

    KVTWinningAnimationCardCamera() = default;
    KVTWinningAnimationCardCamera(const KVTWinningAnimationCardCamera&) = delete;
    KVTWinningAnimationCardCamera& operator=(const KVTWinningAnimationCardCamera&) = delete;
    ~KVTWinningAnimationCardCamera() { Close(); }

    // Builds the camera under `parent` with the main camera's orthographic
    // size (none: the engine's default) and moves the cards to its layer.
    void Open(Engine::Object& parent, const Engine::Camera* mainCamera,
              const std::vector<KVTCard*>& cards);
    void Close();
    Engine::Camera* camera() const;

private:
    Engine::Handle<Engine::Object> object_;
    std::vector<std::pair<Engine::Handle<Engine::Object>, int>> layers_;
};

}  // namespace KVT::Common
