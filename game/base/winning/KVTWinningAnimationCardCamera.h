#pragma once
// While the winning-animation collection popup shows, a figure's cards are
// drawn a second time over it: an orthographic camera at (0, 0, -10) that
// clears nothing and sees only the "Card3D" layer, which the figure's cards
// are moved to. Closing it removes the camera and gives the cards their
// layers back.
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
    // The render layer named "Card3D".
    static constexpr int CARD_3D_LAYER = 9;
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
