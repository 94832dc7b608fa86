#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// A scene or template document that does not fit: the message names the
// file and the place in it, e.g.
// "scene.json: /objects/2/components/0/colour: unknown field".
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
