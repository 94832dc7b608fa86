/*
 * Enters the component types of the results side in a world's registry, each under a text name by
 * which templates refer to it. One function does it all and keeps no state of its own: the entries
 * go to the world passed in, so another world needs its own call. That call has to come before
 * templates using these names are loaded into the world.
 */
#include "game/results/RummyResultsTypes.h"

#include "content/localization/LocalizationTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/results/KVTQuickVictoryAnimation.h"
#include "game/results/KVTResultsController.h"
#include "game/results/KVTResultsCrownView.h"
#include "game/results/KVTVictoryAnimation.h"
#include "game/results/KVTVictoryExperienceAnimation.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyGameResultsElements2Players.h"
#include "game/results/RummyGameResultsElements34Players.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/RummyScoringPointView.h"
#include "game/results/RummyScoringViewController.h"
#include "game/results/RummyScoringViewElement.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "online/manager/TBXOnlineResultsHeaderContentView.h"
#include "ui/framework/outline/KVTOutlineEffect.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace Rummy::Results {

void RegisterResultsTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string is the key the template data uses and carries no namespace. It stays as it is
    // when the C++ class is renamed or moved, since changing it would leave templates with the old
    // name unresolved.
    r.Register<RummyScoreBox>("RummyScoreBox");
    // The boxes' avatars carry an outline for a special opponent.
    r.Register<KVT::UI::KVTOutlineEffect>("KVTOutlineEffect");
    // The scoring view's winner and loser avatars are seat containers.
    r.Register<Table::RummyHUDExpandableContainer>("RummyHUDExpandableContainer");
    r.Register<RummyRoundResultsElement>("RummyRoundResultsElement");
    r.Register<RummyRoundResultsController>("RummyRoundResultsController");
    r.Register<RummyGameResultsElements2Players>("RummyGameResultsElements2Players");
    r.Register<RummyGameResultsElements34Players>("RummyGameResultsElements34Players");
    r.Register<RummyGameResultsController>("RummyGameResultsController");
    // The game results' templates carry the header strip with the page arrows.
    r.Register<TBX::TBXResultsHeaderView>("TBXResultsHeaderView");
    // Its online content, shown only while an online game is played, with
    // its heading as a text key.
    r.Register<TBX::Online::TBXOnlineResultsHeaderContentView>("TBXOnlineResultsHeaderContentView");
    // The localization types come as a group from their own function, so a further one belongs
    // there and not in this list.
    KVT::Content::RegisterLocalizationTypes(world);
    r.Register<KVT::UI::KVTVictoryAnimation>("KVTVictoryAnimation");
    r.Register<KVT::UI::KVTQuickVictoryAnimation>("KVTQuickVictoryAnimation");
    r.Register<KVT::UI::KVTVictoryExperienceAnimation>("KVTVictoryExperienceAnimation");
    r.Register<KVT::UI::KVTResultsCrownView>("KVTResultsCrownView");
    // Row, elements and modular content are separate types, and each needs its own entry beside
    // the controller's for templates to name it.
    r.Register<KVT::UI::KVTResultsElementsRow>("KVTResultsElementsRow");
    r.Register<KVT::UI::KVTResultsElements>("KVTResultsElements");
    r.Register<KVT::UI::KVTResultsModularContent>("KVTResultsModularContent");
    r.Register<KVT::UI::KVTResultsController>("KVTResultsController");
    r.Register<RummyScoringViewController>("RummyScoringViewController");
    r.Register<RummyScoringViewElement>("RummyScoringViewElement");
    r.Register<RummyScoringPointView>("RummyScoringPointView");
}

}  // namespace Rummy::Results
