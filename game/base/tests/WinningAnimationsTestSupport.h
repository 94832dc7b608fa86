#pragma once
// A pixel-sized table for the card winning animations: a 1280 x 720 screen
// in world units around the origin, a playfield a little inside it, cards of
// 80 x 112, and a deck of one standard pack (or of other suits and ranks).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace WinningTest {

using namespace KVT::Common;

struct AnimationTable {
    // A deck of so many suits (repeating the four) of the first so many ranks.
    explicit AnimationTable(std::size_t suitCount = 4, std::size_t rankCount = 13)
        : table(1280, 720) {
        table.world.Random().Reseed(20261227);
        std::vector<KVTCard::Suit> suits;
        for (std::size_t i = 0; i < suitCount; ++i)
            suits.push_back(TableTest::Table::standardSuits[i % 4]);
        const std::vector<KVTCard::Rank> ranks(KVTCard::allRanks.begin(),
                                               KVTCard::allRanks.begin() + rankCount);
        table.playfield->InitializeDeck(&table.loader, suits, ranks);
    }
    KVTDeck* deck() { return table.playfield->deck(); }
    Engine::Rect playfield{-600, -330, 1200, 660};
    Engine::Rect screen{-640, -360, 1280, 720};
    Engine::Rect card{0, 0, 80, 112};
    TableTest::Table table;
};

// Runs an animation frame by frame on equal game and real steps until it
// completes (or the frames run out); answers the seconds it took.
inline float RunToEnd(KVTWinningAnimationBase& a, int& completions, float step = 1.0f / 60.0f,
                      float maxSeconds = 30.0f) {
    float t = 0.0f;
    while (completions == 0 && t < maxSeconds) {
        a.DoUpdate(KVTTimeVals(step, step));
        t += step;
    }
    return t;
}

inline void Advance(KVTWinningAnimationBase& a, float seconds, float step = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) a.DoUpdate(KVTTimeVals(step, step));
}

// The shipped particle template, registered under its resource path; the
// resources hold it only while the answer is kept.
inline constexpr const char* kConfettiPath = "Prefabs/WinningAnimations/ConfettiBurst";
[[nodiscard]] inline std::shared_ptr<Engine::ObjectTemplate> AddConfettiTemplate(
    Engine::World& world) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + kConfettiPath + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto confetti = Engine::ObjectTemplate::FromText(text.str(), "ConfettiBurst.json");
    world.GetResources().Add<Engine::ObjectTemplate>(kConfettiPath, confetti);
    return confetti;
}

// The 3D figures' camera rig from the assets, under the path their
// definitions name.
constexpr const char* kCameraRig = "results/winning_animations/cameras/CardCameraRig";
[[nodiscard]] inline std::shared_ptr<Engine::ObjectTemplate> AddCameraRig(Engine::World& world) {
    std::ifstream in(std::filesystem::path(RUMMY_SOURCE_DIR) / "assets" /
                     (std::string(kCameraRig) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto rig = Engine::ObjectTemplate::FromText(text.str(), std::string(kCameraRig) + ".json");
    world.GetResources().Add<Engine::ObjectTemplate>(kCameraRig, rig);
    return rig;
}

// The bounce trails' camera template and its blit material from the
// assets, registered under their resource paths (kept while the answer is).
inline constexpr const char* kBounceTrailCamera =
    "results/winning_animations/cameras/BounceTrailCamera";
struct BounceTrailCameraAssets {
    std::shared_ptr<Engine::ObjectTemplate> camera;
    std::shared_ptr<Engine::Material> blit;
};
[[nodiscard]] inline BounceTrailCameraAssets AddBounceTrailCamera(Engine::World& world) {
    Engine::WorldSettings settings;
    settings.resourceRoot = std::filesystem::path(RUMMY_SOURCE_DIR) / "assets";
    Engine::World assets(settings);
    Engine::RegisterRenderTypes(assets);
    const std::string blitPath = "results/winning_animations/cameras/BounceTrailBlit.material";
    BounceTrailCameraAssets held{
        assets.GetResources().Load<Engine::ObjectTemplate>(kBounceTrailCamera),
        assets.GetResources().Load<Engine::Material>(blitPath)};
    world.GetResources().Add<Engine::ObjectTemplate>(kBounceTrailCamera, held.camera);
    world.GetResources().Add<Engine::Material>(blitPath, held.blit);
    return held;
}

// The shipped rigged figure's files, registered under their resource paths
// (kept while the answer is).
inline constexpr const char* kRigFolder = "results/winning_animations/rigs/";
inline constexpr const char* kDancerRig = "results/winning_animations/rigs/dancer.rig.txt";
inline constexpr const char* kDanceClip = "results/winning_animations/rigs/dance.clip.txt";
[[nodiscard]] inline std::vector<std::shared_ptr<Engine::TextAsset>> AddRigAssets(
    Engine::World& world) {
    std::vector<std::shared_ptr<Engine::TextAsset>> held;
    const std::filesystem::path folder =
        std::filesystem::path(RUMMY_SOURCE_DIR) / "assets" / kRigFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        held.push_back(std::make_shared<Engine::TextAsset>(text.str()));
        world.GetResources().Add<Engine::TextAsset>(
            std::string(kRigFolder) + entry.path().filename().string(), held.back());
    }
    return held;
}

inline Engine::Vector3 At(const KVTCard* c) {
    return c->GetTransform().LocalPosition();
}

}  // namespace WinningTest
