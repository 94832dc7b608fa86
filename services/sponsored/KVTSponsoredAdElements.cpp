/*
 * Connects one layout's two buttons, found through handles filled from data, to the actions the
 * controller supplies.
 */
#include "services/sponsored/KVTSponsoredAdElements.h"

namespace KVT::UI {

void KVTSponsoredAdElements::DescribeFields(Engine::FieldTable<KVTSponsoredAdElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("actionButton", &KVTSponsoredAdElements::actionButton)
        .Field("closeButton", &KVTSponsoredAdElements::closeButton);
}

void KVTSponsoredAdElements::SetCloseButtonCallback(std::function<void()> action) {
    // A layout whose handle finds no button is accepted: the action is dropped without a log line.
    if (auto* b = closeButton.Get()) b->onClick.AddListener(std::move(action));
}

void KVTSponsoredAdElements::SetActionButtonCallback(std::function<void()> action) {
    if (auto* b = actionButton.Get()) b->onClick.AddListener(std::move(action));
}

}  // namespace KVT::UI
