#include "events/sagamap/KVTSagaMapSceneView.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DTypes.h"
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

// Finds the template's component, or adds a blank one to a part that
// could not be built, so the view keeps its shape.
template <typename T>
T& Need(Engine::Object& o) {
    if (T* t = o.FindInChildren<T>(true)) return *t;
    return o.Add<T>();
}

}  // namespace

KVTSagaMapSceneTemplates KVTSagaMapSceneTemplates::Shipped() {
    const std::string dir = "sagamap/templates/";
    return {dir + "KVTSagaMapBackground",     dir + "KVTSagaMapPath",   dir + "KVTSagaMapNode",
            dir + "KVTSagaMapDecorationCard", dir + "KVTSagaMapMarker", dir + "KVTSagaMapBlocker"};
}

Engine::Object& KVTSagaMapSceneView::Build(const std::string& path, Engine::Object& parent) {
    try {
        auto t = path.empty() ? nullptr : world_.GetResources().Load<Engine::ObjectTemplate>(path);
        if (Engine::Object* o = t ? world_.Instantiate(*t, &parent) : nullptr) return *o;
        Common::KVTLogger::LogErrorFormat("Saga map template '{0}' is missing", path);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat("Saga map template '{0}' could not be built: {1}", path,
                                          std::string(e.what()));
    }
    return world_.CreateObject(path, parent);
}

KVTSagaMapSceneView::KVTSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                                         KVTSagaMapSceneTemplates templates,
                                         KVTSagaMapColours colours)
    : world_(world), templates_(std::move(templates)), colours_(colours) {
    // The node template's collider needs its type known to template data.
    if (!world_.Registry().Find("BoxCollider2D")) Engine::RegisterPhysics2DTypes(world_);
    root_ = &world_.CreateObject("SagaMapWorldSpace", parent);
    backgroundSprite_ = &Need<Engine::SpriteRenderer>(Build(templates_.background, *root_));
    defaultBackground_ = backgroundSprite_->GetSprite();
    Engine::Object& path = Build(templates_.path, *root_);
    auto part = [&](const char* name) -> Engine::Object& {
        Engine::Object* o = path.FindChild(name);
        return o ? *o : world_.CreateObject(name, path);
    };
    path_ = &Need<Engine::LineRenderer>(part("Path"));
    fillingLocked_ = &Need<Engine::LineRenderer>(part("PathFilling"));
    fillingFilled_ = &Need<Engine::LineRenderer>(part("PathFillingFilled"));
    // However the template set them, a filling segment needs these.
    fillingLocked_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    fillingFilled_->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fillMask_ = &Need<Engine::SpriteMask>(part("PathFillMask"));
    fillMask_->GetObject().SetActive(false);
    fillHead_ = &part("PathFillTrail");
    trail_ = &Need<Engine::TrailRenderer>(*fillHead_);
    trail_->emitting = false;
    trail_->colour = Engine::Color(1.0f, 0.95f, 0.7f, 1.0f);
    marker_ = &Build(templates_.marker, *root_);
    markerSprite_ = &Need<Engine::SpriteRenderer>(*marker_);
    defaultMarker_ = markerSprite_->GetSprite();
    blocker_ = &Build(templates_.blocker, *root_);
}

void KVTSagaMapSceneView::FollowPicture(Engine::SpriteRenderer& renderer, const std::string& path,
                                        std::string& shownPath,
                                        const std::optional<Engine::Sprite>& fallback) {
    if (path == shownPath) return;
    shownPath = path;
    std::shared_ptr<const Engine::Texture> texture =
        path.empty() ? nullptr : world_.GetResources().Load<Engine::Texture>(path);
    if (!path.empty() && !texture)
        Common::KVTLogger::LogErrorFormat("Saga map picture '{0}' is missing; the default shows",
                                          path);
    // The drawn size stays the template's.
    const Engine::Vector2 size = renderer.Size();
    if (texture)
        renderer.SetSprite(
            Engine::Sprite::FromTexture(texture, static_cast<float>(texture->Width())));
    else
        renderer.SetSprite(fallback);
    renderer.SetSize(size);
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
        n.object = &Build(templates_.node, *e.object);
        n.object->GetTransform().SetLocalPosition({node.localPosition.x, node.localPosition.y, 0});
        n.disc = n.object->Find<Engine::SpriteRenderer>();
        if (!n.disc) n.disc = &n.object->Add<Engine::SpriteRenderer>();
        // The node's button is hit where its disc is drawn.
        if (!n.object->Find<Engine::BoxCollider2D>())
            n.object->Add<Engine::BoxCollider2D>().size = {NODE_SIZE, NODE_SIZE};
        Engine::Object* lock = n.object->FindChild("Lock");
        n.padlock = lock ? lock : &world_.CreateObject("Lock", *n.object);
        // The card hangs from the map root: it flies between node and spot.
        n.card = &Build(templates_.decorationCard, *root_);
        n.cardSprite = &Need<Engine::SpriteRenderer>(*n.card);
        e.nodes.push_back(n);
    }
}

KVTSagaMapSceneView::~KVTSagaMapSceneView() {
    if (auto* pointer = pointer_.Get()) pointer->Unbind();
}

void KVTSagaMapSceneView::ListenForInput(KVTSagaMapProceduralVerticalScroller& scroller) {
    auto* pointer = pointer_.Get();
    if (!pointer) pointer = &root_->Add<KVTSagaMapScenePointer>();
    pointer_ = pointer;
    pointer->Bind(scroller, [this](const Engine::Object& o) { return FindNode(o); });
}

std::optional<KVTSagaMapScenePointer::NodeSpot> KVTSagaMapSceneView::FindNode(
    const Engine::Object& object) const {
    for (std::size_t slot = 0; slot < elements_.size(); ++slot)
        for (std::size_t i = 0; i < elements_[slot].nodes.size(); ++i)
            if (elements_[slot].nodes[i].object == &object)
                return KVTSagaMapScenePointer::NodeSpot{slot, i};
    return std::nullopt;
}

void KVTSagaMapSceneView::SetShown(bool shown) {
    root_->SetActive(shown);
    for (auto* camera : cameras_) camera->SetEnabled(shown);
}

void KVTSagaMapSceneView::Sync(const KVTSagaMapProceduralVerticalScroller& scroller,
                               const KVTSagaMapBackground* background) {
    if (background)
        FollowPicture(*backgroundSprite_, background->texture(), backgroundPath_,
                      defaultBackground_);
    if (const auto* marker = scroller.levelMarker())
        FollowPicture(*markerSprite_, marker->sprite(), markerPath_, defaultMarker_);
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
