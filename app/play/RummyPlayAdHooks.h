#pragma once
// What the ad manager reads from the rest of the app: the game statistics'
// counter of rewarded videos ("LifetimeRVWatched", one more for each video
// watched to its reward) and the banner tracking name of the view on top
// when that view hosts banners (a banner's ad data names its placement).
namespace KVT::Common {
class TBXGameManager;
struct KVTAdManagerServices;
}  // namespace KVT::Common

namespace Rummy::App {

void AttachAdHooks(KVT::Common::KVTAdManagerServices& services,
                   KVT::Common::TBXGameManager& manager);

}  // namespace Rummy::App
