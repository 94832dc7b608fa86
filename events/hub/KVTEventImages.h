#pragma once
// Shows an event's image (a resource path of the assets) on a UI image: the
// texture is loaded once through the world's resources; an empty path, or one
// that does not load, clears the sprite.
#include <string>

namespace Engine::UI {
class Image;
}

namespace KVT::Events::UI {

// ".png" is added to a path without an extension.
void SetEventImage(Engine::UI::Image* image, const std::string& path);

}  // namespace KVT::Events::UI
