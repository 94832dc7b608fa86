/*
 * Binds the component classes of the leagues screens to the names by which templates refer to
 * them. It is one flat run of calls on the world's registry, keeps no state of its own and has no
 * branches. The types range from small parts such as badges and rows to the popup controllers and
 * the layout elements they fill, along with a few shared engine and UI types that the same
 * templates need.
 */
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "competition/leagues/screens/TBXAnimatedRectTransform.h"
#include "competition/leagues/screens/TBXChampionsBadge.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"
#include "competition/leagues/screens/TBXLeaguesChampionsInfoController.h"
#include "competition/leagues/screens/TBXLeaguesChampionsTimeEndedController.h"
#include "competition/leagues/screens/TBXLeaguesEmoteBubbleView.h"
#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"
#include "competition/leagues/screens/TBXLeaguesResultsHeaderContentView.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsSummaryController.h"
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"
#include "competition/leagues/screens/TBXSpecialGoalsUICardSpecialOpponents.h"
#include "competition/leagues/screens/TBXSpecialOpponentLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace TBX::Leagues {

// The registry belongs to the world passed in, so the names are known to that world alone; another
// world needs its own call. Make the call before loading a template that uses these names. To add
// a component, include its header above and register it here under the name its template uses.
void RegisterLeaguesScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The rows and the panel play their clips on clip players.
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    r.Register<TBXAnimatedRectTransform>("TBXAnimatedRectTransform");
    // The laurel is a component in its own right next to the badge, so a template needs both
    // names.
    r.Register<TBXLeaguesBadgeLaurel>("TBXLeaguesBadgeLaurel");
    r.Register<TBXLeaguesBadge>("TBXLeaguesBadge");
    r.Register<TBXLeaguesHubAvatarView>("TBXLeaguesHubAvatarView");
    // This class lives in the dynamic events namespace, but its registered name leaves the
    // namespace out, as all the names here do. Two classes with the same short name in different
    // namespaces would therefore collide.
    r.Register<TBX::DynamicEvent::TBXDynamicEventAvatarRewardElement>(
        "TBXDynamicEventAvatarRewardElement");
    r.Register<TBXLeaguesHubLeaderboardLineItemView>("TBXLeaguesHubLeaderboardLineItemView");
    // The special opponent's row has its own name next to the ordinary row's, so a list template
    // chooses the kind of row by name and not by a flag.
    r.Register<SpecialOpponent::TBXSpecialOpponentLeaguesHubLeaderboardLineItemView>(
        "TBXSpecialOpponentLeaguesHubLeaderboardLineItemView");
    r.Register<TBXLeaguesHubLeaderboardListView>("TBXLeaguesHubLeaderboardListView");
    // The ordinary and the 1v1 next game panels are separate types, and a template selects one by
    // its name.
    r.Register<TBXLeaguesHubNextGameView>("TBXLeaguesHubNextGameView");
    r.Register<TBXLeaguesHub1v1NextGameView>("TBXLeaguesHub1v1NextGameView");
    // The view's seasons part needs no entry of its own: it is a plain struct inside the view, not
    // a component, and its handles are data fields of the view.
    r.Register<TBXLeaguesHubPlayerTierView>("TBXLeaguesHubPlayerTierView");
    r.Register<TBXLeaguesHubElements>("TBXLeaguesHubElements");
    r.Register<TBXLeaguesHubController>("TBXLeaguesHubController");
    // The travel badge class that this one derives from is not registered here; templates name the
    // concrete badges, and their field tables bring in the base's fields.
    r.Register<TBXLeaguesPointsTallyBadge>("TBXLeaguesPointsTallyBadge");
    r.Register<TBXLeaguesGenericTravelAnimationBadge>("TBXLeaguesGenericTravelAnimationBadge");
    // Popups come as an element and a controller. The element holds the labels and buttons of one
    // layout, and the controller fills the layouts and handles dismissal, so registering only one
    // of the two would leave the popup's templates incomplete.
    r.Register<TBXLeaguesPromotionElement>("TBXLeaguesPromotionElement");
    r.Register<TBXLeaguesPromotionController>("TBXLeaguesPromotionController");
    r.Register<TBXLeaguesChampionInfoElements>("TBXLeaguesChampionInfoElements");
    r.Register<TBXLeaguesChampionsInfoController>("TBXLeaguesChampionsInfoController");
    r.Register<TBXChampionsBadge>("TBXChampionsBadge");
    r.Register<TBXLeaguesChampionsPromotionLineItemView>(
        "TBXLeaguesChampionsPromotionLineItemView");
    r.Register<TBXLeaguesChampionsPromotionElement>("TBXLeaguesChampionsPromotionElement");
    r.Register<TBXLeaguesChampionsTimeEndedController>("TBXLeaguesChampionsTimeEndedController");
    r.Register<TBXLeaguesEmoteBubbleView>("TBXLeaguesEmoteBubbleView");
    // The two results headers are unrelated as component types: they share helper functions but
    // have different data fields, so a template written for one does not fit the other.
    r.Register<TBXLeaguesResultsHeaderContentView>("TBXLeaguesResultsHeaderContentView");
    r.Register<SpecialOpponent::TBXSpecialOpponentResultsHeaderContentView>(
        "TBXSpecialOpponentResultsHeaderContentView");
    r.Register<SpecialOpponent::TBXSpecialGoalsUICardSpecialOpponents>(
        "TBXSpecialGoalsUICardSpecialOpponents");
    // The progress bar's fill and tooltip, also where those libraries'
    // own types are not registered.
    r.Register<KVT::UI::KVTHorizontalFill>("KVTHorizontalFill");
    // The popups' "bgDim" field refers to a component of this type, so it has to be known wherever
    // the popup templates are used.
    r.Register<KVT::UI::KVTBackgroundDimmer>("KVTBackgroundDimmer");
    r.Register<TBX::TBXTooltipView>("TBXTooltipView");
    // The progression display is made of three types, a present, a bar and the content view, each
    // registered under its own name.
    r.Register<SpecialOpponent::TBXSpecialOpponentProgressionBarPresentView>(
        "TBXSpecialOpponentProgressionBarPresentView");
    r.Register<SpecialOpponent::TBXSpecialOpponentProgressionBarView>(
        "TBXSpecialOpponentProgressionBarView");
    r.Register<SpecialOpponent::TBXSpecialOpponentProgressionContentView>(
        "TBXSpecialOpponentProgressionContentView");
    // The special opponent's popups.
    r.Register<SpecialOpponent::TBXSpecialOpponentAppearsElement>(
        "TBXSpecialOpponentAppearsElement");
    r.Register<SpecialOpponent::TBXSpecialOpponentAppearsController>(
        "TBXSpecialOpponentAppearsController");
    r.Register<SpecialOpponent::TBXSpecialOpponentOptOutElement>("TBXSpecialOpponentOptOutElement");
    r.Register<SpecialOpponent::TBXSpecialOpponentOptOutController>(
        "TBXSpecialOpponentOptOutController");
    r.Register<SpecialOpponent::TBXSpecialOpponentEquipRewardElement>(
        "TBXSpecialOpponentEquipRewardElement");
    r.Register<SpecialOpponent::TBXSpecialOpponentEquipRewardController>(
        "TBXSpecialOpponentEquipRewardController");
    // The seasons' screens, the badge collection and the travelling season badge.
    r.Register<TBXLeaguesSeasonsFTUEElements>("TBXLeaguesSeasonsFTUEElements");
    r.Register<TBXLeaguesSeasonsFTUEController>("TBXLeaguesSeasonsFTUEController");
    r.Register<TBXLeaguesSeasonsStartEndElement>("TBXLeaguesSeasonsStartEndElement");
    r.Register<TBXLeaguesSeasonsStartEndController>("TBXLeaguesSeasonsStartEndController");
    // The element's name contains "Seasons" but its controller's name does not. The strings follow
    // the class names exactly, so keep the difference when editing either the code or a template.
    r.Register<TBXLeaguesSeasonsSummaryBadgeElement>("TBXLeaguesSeasonsSummaryBadgeElement");
    r.Register<TBXLeaguesSummaryBadgeController>("TBXLeaguesSummaryBadgeController");
    r.Register<TBXLeaguesSeasonsSummaryTextAnimationElement>(
        "TBXLeaguesSeasonsSummaryTextAnimationElement");
    r.Register<TBXLeaguesSeasonsSummaryTextAnimationController>(
        "TBXLeaguesSeasonsSummaryTextAnimationController");
    r.Register<TBXLeaguesSeasonsSummaryElements>("TBXLeaguesSeasonsSummaryElements");
    r.Register<TBXLeaguesSeasonsSummaryController>("TBXLeaguesSeasonsSummaryController");
    r.Register<TBXLeaguesSeasonBadgeTile>("TBXLeaguesSeasonBadgeTile");
    // The badge collection has two element types, an interactable and a non-interactable one,
    // besides its single controller.
    r.Register<TBXLeaguesBadgeCollectionElementsInteractable>(
        "TBXLeaguesBadgeCollectionElementsInteractable");
    r.Register<TBXLeaguesBadgeCollectionElementsNonInteractable>(
        "TBXLeaguesBadgeCollectionElementsNonInteractable");
    r.Register<TBXLeaguesBadgeCollectionController>("TBXLeaguesBadgeCollectionController");
    r.Register<TBXLeaguesTravelAnimationLeaguesBadge>("TBXLeaguesTravelAnimationLeaguesBadge");
}

}  // namespace TBX::Leagues
