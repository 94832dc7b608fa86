/*
 * Names and numbers a scroller element each time it is reused. DoFirstUpdate must come before
 * UpdateCurrentIndex, or the brackets in the name stay empty.
 */
#include "events/sagamap/KVTVerticalScrollerElement.h"

#include <string_view>

namespace KVT::SagaMap {

void KVTVerticalScrollerElement::DoFirstUpdate() {
    static constexpr std::string_view kClone = "(Clone)";
    originalName_ = name_;
    // Each search starts again from the front, so a marker formed by an erase goes too:
    // "A(Clo(Clone)ne)" ends as "A".
    for (auto at = originalName_.find(kClone); at != std::string::npos;
         at = originalName_.find(kClone))
        originalName_.erase(at, kClone.size());
}

void KVTVerticalScrollerElement::UpdateCurrentIndex(std::int64_t index, bool isInfinite,
                                                    std::int64_t nodeIndex) {
    currentIndex_ = index;
    // Rebuilt in place: a recycled element keeps its name's capacity.
    name_.assign("Element ").append(std::to_string(index)).append(" [");
    name_.append(originalName_).append("]");
    currentStartNodeIndex_ = nodeIndex;
    OnCurrentIndexUpdated(nodeIndex, isInfinite);
}

}  // namespace KVT::SagaMap
