/*
 * Reads a card figure from text and creates it in a world. Parse first takes the camera and bones
 * from the rig's lines, then turns the cards of each bone's file into quads of one shared mesh.
 * Instantiate builds the bone objects, a skinned renderer, a camera and the controller that refers
 * to them. Weights, bind poses and bone objects all go by a bone's index in bones_, so that order
 * must not change between the steps.
 */
#include "game/base/winning/rigged/KVTWinningAnimationRigTemplate.h"

#include <charconv>
#include <cmath>

#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3DParser.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

namespace KVT::Common {

namespace {

using Parser = KVTWinningAnimationModel3DParser;

// The fields are views into the line, so they last only as long as the text behind it. A blank
// line gives an empty list.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool Number(std::string_view text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Keeps the slash so that a file name can be appended directly: "a/b/rig" gives "a/b/".
std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Corners of a card facing -z: upper left, upper right, lower left, lower right.
constexpr Engine::Vector2 kCorners[4] = {
    {-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};

}  // namespace

// Packs a face number and a corner into one code and writes it as a cell of a 20 by 20 grid, so
// the UV names a corner and is not a place on a texture. Face 10, corner 3 gives code 43, column 3
// and row 2, hence (0.15, 0.1). Codes below 400 stay under 1 in both directions.
Engine::Vector2 KVTWinningAnimationRigTemplate::EncodeFace(int faceId, int corner) {
    const int code = faceId * 4 + corner;
    return {static_cast<float>(code % 20) / 20.0f, static_cast<float>(code / 20) / 20.0f};
}

// Gives null only when no bone could be read. A bad line or an unreadable cards file is logged and
// the rest of the figure is still built.
std::shared_ptr<KVTWinningAnimationRigTemplate> KVTWinningAnimationRigTemplate::Parse(
    std::string_view rigText, const std::string& rigPath, const FileReader& read) {
    auto rig = std::make_shared<KVTWinningAnimationRigTemplate>();
    int lineNumber = 0;
    for (std::string_view line : Parser::Lines(rigText)) {
        ++lineNumber;
        const auto f = Fields(line);
        if (f.empty() || f[0].front() == '#') continue;
        const auto bad = [&] {
            KVTLogger::LogErrorFormat("Rig {0}: line {1} does not read: {2}", rigPath, lineNumber,
                                      std::string(line));
        };
        float v[6]{};
        if (f[0] == "camera" && f.size() == 7) {
            bool ok = true;
            for (int k = 0; k < 6; ++k) ok = ok && Number(f[static_cast<std::size_t>(k) + 1], v[k]);
            // All six numbers are checked before any is stored, so a refused line leaves the
            // camera as it was. Sensor size and focal length must be above 0; the position may be
            // anything.
            if (!ok || v[3] <= 0 || v[4] <= 0 || v[5] <= 0) {
                bad();
                continue;
            }
            rig->cameraPosition_ = {v[0], v[1], v[2]};
            rig->camera_.sensorSize = {v[3], v[4]};
            rig->camera_.focalLength = v[5];
        } else if (f[0] == "bone" && (f.size() == 6 || f.size() == 7)) {
            Bone bone;
            bone.name = std::string(f[1]);
            if (f[2] != "-") {
                // Searches just the bones read so far, so a parent must stand above its children
                // and has a lower index. Instantiate and the walks up the parents depend on this.
                // If a name occurs twice, the later bone is taken.
                for (std::size_t b = 0; b < rig->bones_.size(); ++b)
                    if (rig->bones_[b].name == f[2]) bone.parent = static_cast<int>(b);
                // A refused bone is not listed, so a child that names it is refused in turn unless
                // another bone bears that name.
                if (bone.parent < 0) {
                    bad();
                    continue;
                }
            }
            if (!Number(f[3], v[0]) || !Number(f[4], v[1]) || !Number(f[5], v[2])) {
                bad();
                continue;
            }
            bone.position = {v[0], v[1], v[2]};
            // The cards file is optional; a bone without one is a bare joint that can still carry
            // children.
            if (f.size() == 7) bone.cardsFile = std::string(f[6]);
            rig->bones_.push_back(std::move(bone));
        } else {
            bad();
        }
    }
    if (rig->bones_.empty()) {
        KVTLogger::LogErrorFormat("Rig {0} holds no bone", rigPath);
        return nullptr;
    }

    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> triangles;
    const std::string folder = Folder(rigPath);
    for (std::size_t b = 0; b < rig->bones_.size(); ++b) {
        const Bone& bone = rig->bones_[b];
        if (bone.cardsFile.empty()) continue;
        const auto text = read ? read(folder + bone.cardsFile) : std::nullopt;
        if (!text) {
            KVTLogger::LogErrorFormat("Rig {0}: cannot read {1}", rigPath, bone.cardsFile);
            continue;
        }
        // Vertices are stored in the figure's space, not the bone's; the bind poses made in
        // Instantiate take this same offset out again.
        const Engine::Vector3 origin = rig->BindPosition(b);
        for (std::string_view line : Parser::Lines(*text)) {
            if (Fields(line).empty()) continue;
            Parser::CardLine card;
            std::string error;
            if (!Parser::ParseCardLine(line, card, &error)) {
                KVTLogger::LogErrorFormat("Error parsing Model3D: {0}", error);
                continue;
            }
            // Ranks start at 1, hence the minus 1: suit index 2 with rank 5 gives 10 + 26 + 4 =
            // 40. Number 0 is kept for the back.
            const int face = 10 + card.suitIndex * 13 + (card.rank - 1);
            // The face, then the back: the same corners in the other turn.
            for (int side = 0; side < 2; ++side) {
                // Face and back cannot share vertices although their places are equal, since their
                // UVs differ: each card takes eight.
                const int first = static_cast<int>(vertices.size());
                for (int c = 0; c < 4; ++c) {
                    const Engine::Vector3 local{kCorners[c].x * CARD_WIDTH * card.scale.x,
                                                kCorners[c].y * CARD_HEIGHT * card.scale.y, 0.0f};
                    vertices.push_back(origin + card.position + card.rotation * local);
                    // The back is seen mirrored: its left corners are the face's right ones.
                    const int corner = side == 0 ? c : (c ^ 1);
                    // c ^ 1 swaps 0 with 1 and 2 with 3, which trades left for right and keeps the
                    // row.
                    uvs.push_back(EncodeFace(side == 0 ? face : 0, corner));
                    // One weight for each vertex, pushed in step with it. All eight name the same
                    // bone, so a card moves stiffly and does not bend.
                    rig->weights_.push_back(Engine::BoneWeight::Single(static_cast<int>(b)));
                }
                // Clockwise towards the viewer: lower left, upper left, upper right.
                const int ll = first + 2, ul = first, ur = first + 1, lr = first + 3;
                // The back lists its corners in reverse so that it faces the other way. For the
                // first card the face gets 2, 0, 1 and 2, 1, 3, the back 6, 5, 4 and 6, 7, 5.
                if (side == 0)
                    triangles.insert(triangles.end(), {ll, ul, ur, ll, ur, lr});
                else
                    triangles.insert(triangles.end(), {ll, ur, ul, ll, lr, ur});
            }
        }
    }
    // Made even when no card could be read; the mesh then has no vertices.
    rig->mesh_ = std::make_shared<Engine::Mesh>("RiggedCards");
    rig->mesh_->SetVertices(std::move(vertices));
    rig->mesh_->SetUVs(0, uvs);
    rig->mesh_->SetTriangles(std::move(triangles));
    return rig;
}

std::shared_ptr<KVTWinningAnimationRigTemplate> KVTWinningAnimationRigTemplate::Load(
    Engine::World& world, const std::string& rigPath) {
    Engine::Resources& resources = world.GetResources();
    // Serves for the rig and for the cards files, which Parse asks for by the rig's folder plus
    // their name. It is used only during this call, so holding the resources by reference is
    // enough.
    const auto readText = [&resources](const std::string& path) -> std::optional<std::string> {
        auto asset = resources.Load<Engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        return asset->Text();
    };
    const auto rig = readText(rigPath);
    if (!rig) return nullptr;
    return Parse(*rig, rigPath, readText);
}

// Adds up the local offsets from the bone to its root. A plain sum is right because bones start
// without turn or scale: (0, 0.5, 0) under (0, 1, 0) gives (0, 1.5, 0). An index out of range
// gives zero.
Engine::Vector3 KVTWinningAnimationRigTemplate::BindPosition(std::size_t bone) const {
    Engine::Vector3 p{0.0f, 0.0f, 0.0f};
    for (int b = static_cast<int>(bone); b >= 0 && static_cast<std::size_t>(b) < bones_.size();
         b = bones_[static_cast<std::size_t>(b)].parent)
        p += bones_[static_cast<std::size_t>(b)].position;
    return p;
}

// Walks upwards and puts each parent's name in front, giving "Hips/Spine" for Spine under Hips.
// The names match the objects Instantiate creates below the model object.
std::string KVTWinningAnimationRigTemplate::BonePath(std::size_t bone) const {
    std::string path;
    for (int b = static_cast<int>(bone); b >= 0 && static_cast<std::size_t>(b) < bones_.size();
         b = bones_[static_cast<std::size_t>(b)].parent)
        path = bones_[static_cast<std::size_t>(b)].name + (path.empty() ? "" : "/" + path);
    return path;
}

// Model and camera are siblings under the root, so moving or scaling the model leaves the camera
// in place, while moving the root takes both along.
Engine::Object& KVTWinningAnimationRigTemplate::Instantiate(Engine::World& world,
                                                            Engine::Object* parent) const {
    Engine::Object& root =
        parent ? world.CreateObject("RiggedModel", *parent) : world.CreateObject("RiggedModel");
    Engine::Object& model = world.CreateObject("Model", root);
    std::vector<Engine::Handle<Engine::Object>> boneObjects;
    std::vector<Engine::Matrix4x4> bindPoses;
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        const Bone& bone = bones_[b];
        // The parent's object already exists here, because Parse accepts only parents listed
        // earlier.
        Engine::Object& under =
            bone.parent < 0 ? model : *boneObjects[static_cast<std::size_t>(bone.parent)];
        Engine::Object& o = world.CreateObject(bone.name, under);
        o.GetTransform().SetLocalPosition(bone.position);
        boneObjects.emplace_back(&o);
        // Bones bind unturned: from the figure's space into the bone's.
        bindPoses.push_back(Engine::Matrix4x4::Translate(BindPosition(b) * -1.0f));
    }
    // Each figure gets its own copy of the mesh, so a change to one figure's vertices or UVs does
    // not reach the template or other figures.
    auto mesh = std::make_shared<Engine::Mesh>(*mesh_);
    auto& skinned = model.Add<Engine::SkinnedMeshRenderer>();
    skinned.SetSharedMesh(std::move(mesh));
    skinned.SetBones(std::move(boneObjects), std::move(bindPoses));
    skinned.SetBoneWeights(weights_);

    Engine::Object& cameraObject = world.CreateObject("Camera", root);
    cameraObject.GetTransform().SetLocalPosition(cameraPosition_);
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera_.ApplyTo(camera.Settings());
    camera.SetClipPlanes(0.1f, 100.0f);
    // Clearing nothing keeps the picture already drawn, and the figure appears on top of it.
    camera.SetClearMode(Engine::CameraClear::Nothing);
    // Drawn after the table's cameras, over their picture.
    camera.SetDepth(KVTWinningAnimationRigged3DModelController::MODEL_CAMERA_DEPTH);

    auto& controller = root.Add<KVTWinningAnimationRigged3DModelController>();
    controller.parentTransform = &root;
    controller.rigged3DModelTransform = &model;
    controller.animationCamera = &camera;
    controller.meshRenderer = &skinned;
    // A copy too: a wider sensor set on one figure's controller leaves the template's camera as it
    // was read.
    controller.physicalCamera = camera_;
    return root;
}

}  // namespace KVT::Common
