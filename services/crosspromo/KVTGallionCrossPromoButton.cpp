/*
 * Fills a results-tray button from one entry of the Gallion manager's tray list. Both the
 * readiness test and the setup go through the same index lookup, so they agree on whether an entry
 * exists. A tap then opens the entry's results-tray link.
 */
#include "services/crosspromo/KVTGallionCrossPromoButton.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/crosspromo/KVTGallionCrossPromoManager.h"

namespace KVT::CrossPromotion {
namespace {

// Gives null without a manager or for an index outside the list: with 3 entries, 0 to 2 succeed
// while -1 and 3 give null. The pointer leads into the manager's own vector, so use it at once and
// do not keep it.
const KVTGallionCrossPromoSpotData* SpotAt(std::int32_t index) {
    const auto* manager = KVTGallionCrossPromoManager::instance();
    if (!manager || index < 0) return nullptr;
    const auto& list = manager->gallionCrossPromoConfig.crossPromoTrayAppDataList;
    return static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                         : nullptr;
}

}  // namespace

void KVTGallionCrossPromoButton::DescribeFields(Engine::FieldTable<KVTGallionCrossPromoButton>& t) {
    auto base = t.As<KVTCrossPromoButton>();
    KVTCrossPromoButton::DescribeFields(base);
    t.Field("gallionDataIndex", &KVTGallionCrossPromoButton::gallionDataIndex);
}

bool KVTGallionCrossPromoButton::IsCrossPromoButtonReady() const {
    return SpotAt(gallionDataIndex) != nullptr;
}

void KVTGallionCrossPromoButton::SetupCrossPromoButton() {
    const KVTGallionCrossPromoSpotData* spot = SpotAt(gallionDataIndex);
    if (!spot) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    SetImageAndTitle(spot->GetImageTexture(GetWorld()), spot->GetAppTitle());
    if (auto* b = button.Get()) {
        // Set up again: the earlier handler goes first.
        b->onClick.RemoveAllListeners();
        // The handler holds its own copy of the entry, so a later change to the manager's list
        // cannot leave it with a dangling pointer.
        b->onClick.AddListener([spot = *spot] { ClickGallionButtonAction(spot); });
    }
}

void KVTGallionCrossPromoButton::ClickGallionButtonAction(
    const KVTGallionCrossPromoSpotData& spot) {
    spot.OpenStorePageBrowser(
        KVTGallionCrossPromoSpotData::GallionCrossPromoEntryPoint::ResultsTray);
}

}  // namespace KVT::CrossPromotion
