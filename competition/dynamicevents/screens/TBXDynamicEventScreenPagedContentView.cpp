/*
 * Chooses a page's header and keeps its countdown current. Init settles the choice first, so the
 * header's Init and the later timer updates work through headerView alone.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedContentView.h"

#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent {
void TBXDynamicEventScreenPagedContentView::Init(
    TBXIDynamicEventManager* manager,
    const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
    TBXDynamicEventScreenPagedElementBase* element) {
    eventManager = manager;
    SwapHeadersIfNeeded();
    if (auto* h = headerView.Get()) h->Init(manager, optionalInstance, element);
}

void TBXDynamicEventScreenPagedContentView::DoUpdate(KVT::Common::KVTTimeVals) {
    if (auto* h = headerView.Get()) h->UpdateTimer();
}

void TBXDynamicEventScreenPagedContentView::SwapHeadersIfNeeded() {
    auto* alternate = alternateHeaderView.Get();
    // A page with no alternate keeps its normal header, whatever ShouldUseAlternateHeader says.
    if (!alternate) return;
    if (!ShouldUseAlternateHeader()) {
        alternate->GetObject().SetActive(false);
        return;
    }
    // Hiding must come before showing: on a repeated call headerView is already the alternate, and
    // the reverse order would leave it hidden.
    if (auto* normal = headerView.Get()) normal->GetObject().SetActive(false);
    alternate->GetObject().SetActive(true);
    headerView = alternateHeaderView;
}

void TBXDynamicEventMainScreenContentView::LogEventPageOpened(TBXIDynamicEventInstance* instance,
                                                              const std::string& argEntryPoint) {
    // Before Init the manager is null and the opening goes unlogged.
    if (eventManager) eventManager->LogEventPageOpened(instance, argEntryPoint, std::nullopt);
}

}  // namespace TBX::DynamicEvent
