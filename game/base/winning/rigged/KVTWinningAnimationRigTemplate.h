#pragma once
// A rigged card figure as data: bones with their bind places, the cards each
// bone carries (model lines, one card a line) and the camera that films it.
// The rig text is read line by line in the C locale:
//   camera X Y Z SENSOR_WIDTH SENSOR_HEIGHT FOCAL_LENGTH
//   bone NAME PARENT X Y Z [CARDS_FILE]     (PARENT "-" for the root bone)
// Bone places are relative to the parent bone, in engine axes (y up); the
// camera's place is relative to the figure's root and it looks along +z.
// A card file, named relative to the rig text, holds model lines whose poses
// are relative to their bone. Each card becomes two quads back to back: its
// face and its back, with the face id and corner encoded in UV set 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PhysicalCamera.h"
#include "engine/render/Skinning.h"

namespace Engine {
class Mesh;
class Object;
class World;
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationRigTemplate {
public:
    // A card's height in figure units (a model line's scale 1).
    static constexpr float CARD_HEIGHT = 1.0f;
    static constexpr float CARD_WIDTH = CARD_HEIGHT * 0.7f;

    struct Bone {
        std::string name;
        int parent = -1;
        Engine::Vector3 position{0.0f, 0.0f, 0.0f};
        std::string cardsFile;
    };

    // Reads the files through `read` (a path relative to the rig's folder ->
    // its text, or none). A line that does not read is logged with the
    // file's name and left out; a card file that is missing leaves its bone
    // bare. None when the rig text holds no bone.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;
    static std::shared_ptr<KVTWinningAnimationRigTemplate> Parse(std::string_view rigText,
                                                                 const std::string& rigPath,
                                                                 const FileReader& read);
    // The rig of a resource path, its cards read from the same resources.
    static std::shared_ptr<KVTWinningAnimationRigTemplate> Load(Engine::World& world,
                                                                const std::string& rigPath);

    // The UV that encodes a face id and a corner (0 upper left, 1 upper right,
    // 2 lower left, 3 lower right).
    static Engine::Vector2 EncodeFace(int faceId, int corner);

    const std::vector<Bone>& bones() const { return bones_; }
    const Engine::Mesh& bindMesh() const { return *mesh_; }
    const std::vector<Engine::BoneWeight>& weights() const { return weights_; }
    Engine::Vector3 cameraPosition() const { return cameraPosition_; }
    const Engine::PhysicalCamera& camera() const { return camera_; }
    // A bone's place in the figure's space, its parents' places added.
    Engine::Vector3 BindPosition(std::size_t bone) const;
    // The path of a bone below the figure's model object ("Hips/Spine").
    std::string BonePath(std::size_t bone) const;

    // Builds the figure under `parent`: the root "RiggedModel" carrying the
    // controller, under it "Model" with the skinned mesh and the bones, and
    // "Camera". Answers the root.
    Engine::Object& Instantiate(Engine::World& world, Engine::Object* parent) const;

private:
    std::vector<Bone> bones_;
    std::shared_ptr<Engine::Mesh> mesh_;
    std::vector<Engine::BoneWeight> weights_;
    Engine::Vector3 cameraPosition_{0.0f, 1.0f, -6.0f};
    Engine::PhysicalCamera camera_;
};

}  // namespace KVT::Common
