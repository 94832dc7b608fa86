#pragma once
// The ad manager's ties to the rest of the app: what it reads (the game
// statistics' counter of rewarded videos, "LifetimeRVWatched", one more for
// each video watched to its reward, and the banner tracking name of the view
// on top when that view hosts banners, which a banner's ad data names as its
// placement), and the California opt-out of the privacy screens, which
// reaches the ad library at once.
namespace KVT::Common {
class TBXGameManager;
struct KVTAdManagerServices;
}  // namespace KVT::Common
namespace KVT::UI {
struct KVTUserDataRightsScreenServices;
}

namespace Rummy::App {

void AttachAdHooks(KVT::Common::KVTAdManagerServices& services,
                   KVT::Common::TBXGameManager& manager);
// The screens' opt-out choice goes to the ad manager (which tells the
// library under the California designation only).
void AttachAdsOptOut(KVT::UI::KVTUserDataRightsScreenServices& screens);

}  // namespace Rummy::App
