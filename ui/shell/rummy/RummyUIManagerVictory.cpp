// The Rummy choice of victory banner: the quick banner ends the game when it
// is switched on; every other round end has the standard banner, in the
// last-place look when the person lost the round or finished last.
#include "ui/shell/rummy/RummyUIManager.h"

#include "ui/framework/views/KVTBackgroundDimmer.h"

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
    DimVictorySequence(false);
    return victoryViews->MakeVictory(LookFor(rummy_),
                                     BannerTextsFor(headerText, subheaderText, gotNewRecord),
                                     youWinLargerFontSize, youWinSmallerFontSize);
}

void RummyUIManager::DimVictorySequence(bool instant) {
    if (auto* dimmer = victorySequenceDimmer.Get()) dimmer->Dim(instant);
}

void RummyUIManager::UnDimVictorySequence(bool instant) {
    if (auto* dimmer = victorySequenceDimmer.Get()) dimmer->Clear(instant);
}

KVTIVictoryViews::BannerView RummyUIManager::ExperienceBannerView() const {
    return LookFor(rummy_);
}

}  // namespace Rummy::UI
