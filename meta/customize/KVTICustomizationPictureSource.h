#pragma once
// A customization definition whose tile picture the game provides itself
// (drawn or loaded by its own means, not a resource of its bundle): the tile
// shows that picture instead of looking the definition's asset up.
#include <memory>

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTICustomizationPictureSource {
public:
    virtual ~KVTICustomizationPictureSource() = default;
    virtual std::shared_ptr<Engine::Texture> CustomizationPicture() const = 0;
};

}  // namespace KVT::UI
