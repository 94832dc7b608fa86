#include "game/results/TBXLeaguesUIManager.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/results/TBXLeaguesPointsTallyBadge.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

TBXLeaguesUIManager::TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world)
    : ui_(ui), world_(world) {}

void TBXLeaguesUIManager::InitUI() {
    if (badge_.Get()) return;
    auto found = world_.GetResources().Load<Engine::ObjectTemplate>(POINTS_TALLY_BADGE_TEMPLATE);
    if (!found) return;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    if (!object) return;
    object->SetActive(false);
    badge_ = Engine::Handle<TBXLeaguesPointsTallyBadge>(object->Find<TBXLeaguesPointsTallyBadge>());
}

TBXLeaguesPointsTallyBadge* TBXLeaguesUIManager::leaguesPointsTallyBadge() {
    // A badge destroyed with its canvas is made again.
    InitUI();
    return badge_.Get();
}

}  // namespace Rummy::Results
