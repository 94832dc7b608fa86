#include "events/sagamap/KVTSagaMapSceneView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

// Draw order: background, path, nodes, padlocks, blocker, marker.
enum Order { kBackground = -10, kPath = 0, kNode = 10, kPadlock = 11, kBlocker = 20, kMarker = 30 };

Engine::SpriteRenderer& AddSprite(Engine::Object& o,
                                  const std::shared_ptr<const Engine::Texture>& t,
                                  Engine::Vector2 size, int order) {
    auto& s = o.Add<Engine::SpriteRenderer>();
    if (t) s.SetSprite(Engine::Sprite::FromTexture(t, static_cast<float>(t->Width())));
    s.SetSize(size);
    s.SetSortingOrder(order);
    return s;
}

}  // namespace

KVTSagaMapSceneView::KVTSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                                         KVTSagaMapSprites sprites, KVTSagaMapColours colours)
    : world_(world), sprites_(std::move(sprites)), colours_(colours) {
    root_ = &world_.CreateObject("SagaMapWorldSpace", parent);
    auto& background = world_.CreateObject("Background", *root_);
    background.GetTransform().SetLocalPosition({0, 0, 5});
    backgroundSprite_ = &AddSprite(background, sprites_.background, {40, 40}, kBackground);
    auto& path = world_.CreateObject("Path", *root_);
    path_ = &path.Add<Engine::LineRenderer>();
    path_->SetWidth(PATH_WIDTH);
    path_->SetSortingOrder(kPath);
    auto& filling = world_.CreateObject("PathFilling", *root_);
    fillingLocked_ = &filling.Add<Engine::LineRenderer>();
    fillingLocked_->SetWidth(PATH_WIDTH);
    fillingLocked_->SetSortingOrder(kPath);
    fillingLocked_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    auto& filled = world_.CreateObject("PathFillingFilled", *root_);
    fillingFilled_ = &filled.Add<Engine::LineRenderer>();
    fillingFilled_->SetWidth(PATH_WIDTH);
    fillingFilled_->SetSortingOrder(kPath);
    fillingFilled_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fillMask_ = &world_.CreateObject("PathFillMask", *root_).Add<Engine::SpriteMask>();
    fillMask_->GetObject().SetActive(false);
    fillHead_ = &world_.CreateObject("PathFillTrail", *root_);
    trail_ = &fillHead_->Add<Engine::TrailRenderer>();
    trail_->width = PATH_WIDTH * 1.6f;
    trail_->time = 0.3f;
    trail_->emitting = false;
    trail_->colour = Engine::Color(1.0f, 0.95f, 0.7f, 1.0f);
    trail_->SetSortingOrder(kPath + 1);
    marker_ = &world_.CreateObject("LevelMarker", *root_);
    markerSprite_ = &AddSprite(*marker_, sprites_.marker, {0.8f, 1.0f}, kMarker);
    blocker_ = &world_.CreateObject("LevelBlocker", *root_);
    AddSprite(*blocker_, sprites_.blocker, {1.8f, 0.9f}, kBlocker);
}

void KVTSagaMapSceneView::FollowPicture(Engine::SpriteRenderer& renderer, const std::string& path,
                                        std::string& shownPath,
                                        const std::shared_ptr<const Engine::Texture>& fallback) {
    if (path == shownPath) return;
    shownPath = path;
    std::shared_ptr<const Engine::Texture> texture =
        path.empty() ? nullptr : world_.GetResources().Load<Engine::Texture>(path);
    if (!path.empty() && !texture)
        Common::KVTLogger::LogErrorFormat("Saga map picture '{0}' is missing; the default shows",
                                          path);
    if (!texture) texture = fallback;
    if (texture)
        renderer.SetSprite(
            Engine::Sprite::FromTexture(texture, static_cast<float>(texture->Width())));
}

void KVTSagaMapSceneView::SweepFillMask(Engine::Vector3 from, Engine::Vector3 head) {
    // A band twice the path's width from the start to the head, in the
    // root's space, where the lines are.
    const Engine::Vector3 d = head - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) {
        fillMask_->SetShape({}, {});
        fillMask_->SetSize({0, 0});
        return;
    }
    const Engine::Vector3 side{-d.y / length * PATH_WIDTH, d.x / length * PATH_WIDTH, 0};
    const Engine::Vector3 back{d.x / length * PATH_WIDTH, d.y / length * PATH_WIDTH, 0};
    const Engine::Vector3 start = from - back;
    maskCorners_ = {start - side, head - side, head + side, start + side};
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    fillMask_->SetShape(maskCorners_, kQuad);
}

void KVTSagaMapSceneView::EnsureElement(std::size_t slot, const KVTSagaMapScrollerElement& view) {
    while (elements_.size() <= slot) elements_.push_back({nullptr, {}});
    auto& e = elements_[slot];
    if (e.object) return;
    e.object = &world_.CreateObject(view.originalName(), *root_);
    for (const auto& node : view.nodes) {
        NodeObjects n{};
        n.object = &world_.CreateObject("Node", *e.object);
        n.object->GetTransform().SetLocalPosition({node.localPosition.x, node.localPosition.y, 0});
        n.disc = &AddSprite(*n.object, sprites_.node, {NODE_SIZE, NODE_SIZE}, kNode);
        n.padlock = &world_.CreateObject("Lock", *n.object);
        AddSprite(*n.padlock, sprites_.padlock, {0.5f, 0.5f}, kPadlock).SetColor(colours_.padlock);
        // The card hangs from the map root: it flies between node and spot.
        n.card = &world_.CreateObject("DecorationCardFront", *root_);
        n.cardSprite = &AddSprite(*n.card, sprites_.card, {0.9f, 1.2f}, 0);
        n.cardSprite->SetColor(colours_.card);
        e.nodes.push_back(n);
    }
}

void KVTSagaMapSceneView::SetShown(bool shown) {
    root_->SetActive(shown);
    for (auto* camera : cameras_) camera->SetEnabled(shown);
}

void KVTSagaMapSceneView::Sync(const KVTSagaMapProceduralVerticalScroller& scroller,
                               const KVTSagaMapBackground* background) {
    if (background)
        FollowPicture(*backgroundSprite_, background->texture(), backgroundPath_,
                      sprites_.background);
    if (const auto* marker = scroller.levelMarker())
        FollowPicture(*markerSprite_, marker->sprite(), markerPath_, sprites_.marker);
    const auto& views = scroller.elementViews();
    for (std::size_t slot = 0; slot < views.size(); ++slot) {
        const auto& view = views[slot];
        EnsureElement(slot, view);
        auto& e = elements_[slot];
        e.object->SetName(view.name());
        e.object->SetActive(view.active);
        e.object->GetTransform().SetLocalPosition({0, view.localPosition().y, 0});
        for (std::size_t i = 0; i < view.nodes.size() && i < e.nodes.size(); ++i) {
            const auto& node = view.nodes[i];
            auto& n = e.nodes[i];
            n.object->SetActive(node.active);
            n.object->GetTransform().SetLocalScale({node.scale, node.scale, 1});
            Engine::Color c = colours_.nodeLocked;
            if (node.state == KVTNodeState::Achieved) c = colours_.nodeAchieved;
            if (node.state == KVTNodeState::Unlocked) c = colours_.nodeUnlocked;
            if (node.state != KVTNodeState::Locked && node.type == KVTNodeType::Badge)
                c = node.badgeStatus > 0 && node.badgeStatus < 6
                        ? colours_.badgeByStatus[static_cast<std::size_t>(node.badgeStatus)]
                        : colours_.badge;
            if (node.state != KVTNodeState::Locked && node.type == KVTNodeType::Decoration)
                c = colours_.decoration;
            n.disc->SetColor(c);
            n.padlock->SetActive(node.state == KVTNodeState::Locked);
            const bool card = view.active && node.active && node.card && node.card->visible();
            n.card->SetActive(card);
            if (card) {
                const auto& f = *node.card;
                n.card->GetTransform().SetLocalPositionAndRotation(
                    {f.position().x, f.position().y, -0.2f},
                    Engine::Quaternion::Euler(0, 0, f.rotation()));
                n.card->GetTransform().SetLocalScale({f.scale(), f.scale(), 1});
                n.cardSprite->SetSortingOrder(f.sortingOrder());
            }
        }
    }
    // The path: each live segment from its node to the next one, filled up to
    // its fill fraction.
    path_->ClearLines();
    fillingLocked_->ClearLines();
    fillingFilled_->ClearLines();
    bool filling = false;
    for (const auto& element : scroller.window().spawnedElements()) {
        const auto& view = views[static_cast<std::size_t>(element.slot)];
        for (std::size_t i = 0; i < view.segments.size(); ++i) {
            const auto& segment = view.segments[i];
            if (!segment.active) continue;
            const std::int64_t level = element.firstNode + static_cast<std::int64_t>(i) + 1;
            const auto from = scroller.GetNodeForLevel(level),
                       to = scroller.GetNodeForLevel(level + 1);
            if (!from || !to) continue;
            const Engine::Vector3 a{from->position.x, from->position.y, 1};
            const Engine::Vector3 b{to->position.x, to->position.y, 1};
            const float f = segment.locked ? 0.0f : segment.fill;
            const Engine::Vector3 m = a + (b - a) * f;
            if (f > 0.0f && f < 1.0f && !segment.locked) {
                // Both looks whole; the mask swept from the start to the
                // fill's head shows the filled one, the trail rides the head.
                filling = true;
                fillingLocked_->AddLine(a, b, colours_.pathLocked);
                fillingFilled_->AddLine(a, b, colours_.pathFilled);
                SweepFillMask(a, m);
                fillHead_->GetTransform().SetLocalPosition({m.x, m.y, 0.5f});
                continue;
            }
            path_->AddLine(a, b, f >= 1.0f ? colours_.pathFilled : colours_.pathLocked);
        }
    }
    fillMask_->GetObject().SetActive(filling);
    if (filling && !trail_->emitting) trail_->Clear();
    trail_->emitting = filling;
    if (!filling) trail_->Clear();
    const auto* marker = scroller.levelMarker();
    marker_->SetActive(marker && marker->active());
    if (marker) {
        marker_->GetTransform().SetLocalPosition(
            {marker->position().x, marker->position().y + 0.6f, -1});
        marker_->GetTransform().SetLocalScale({marker->scale(), marker->scale(), 1});
    }
    const auto* blocker = scroller.levelBlocker();
    blocker_->SetActive(blocker && blocker->active());
    if (blocker) {
        blocker_->GetTransform().SetLocalPosition(
            {blocker->position().x, blocker->position().y, -0.5f});
        blocker_->GetTransform().SetLocalScale({blocker->scale(), blocker->scale(), 1});
    }
}

}  // namespace KVT::SagaMap
