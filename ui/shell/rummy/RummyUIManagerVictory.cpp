// The Rummy choice of victory banner: the quick banner ends the game when it
// is switched on; every other round end has the standard banner, in the
// last-place look when the person lost the round or finished last.
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::UI {

using KVT::UI::KVTIVictoryViews;
using KVT::UI::KVTUIManagerServices;

namespace {
KVTIVictoryViews::BannerView LookFor(const RummyUIManagerServices& services) {
    return KVTUIManagerServices::Ask(services.isHumanLastPlace)
               ? KVTIVictoryViews::BannerView::LastPlace
               : KVTIVictoryViews::BannerView::YouWin;
}
}  // namespace

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyUIManager::CreateVictorySequence(
    const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
    const std::string& animCollectionName, float animCollectionDelay) {
    if (KVTUIManagerServices::Ask(rummy_.isGameCompleted))
        if (auto quick = CreateQuickVictorySequence(headerText, subheaderText, gotNewRecord,
                                                    animCollectionName, animCollectionDelay))
            return quick;
    if (!victoryViews) return nullptr;
    return victoryViews->MakeVictory(LookFor(rummy_),
                                     BannerTextsFor(headerText, subheaderText, gotNewRecord),
                                     youWinLargerFontSize, youWinSmallerFontSize);
}

KVTIVictoryViews::BannerView RummyUIManager::ExperienceBannerView() const {
    return LookFor(rummy_);
}

}  // namespace Rummy::UI
