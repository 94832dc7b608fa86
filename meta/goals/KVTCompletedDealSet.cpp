/*
 * Keeps the latest distinct entries in two containers that must change together: order_ holds them
 * oldest first for eviction and saving, members_ holds the same strings for exact lookup.
 */
#include "meta/goals/KVTCompletedDealSet.h"

namespace KVT::Goals {

bool KVTCompletedDealSet::Contains(std::string_view encodedOrder) const {
    return members_.contains(std::string(encodedOrder));
}

void KVTCompletedDealSet::Add(std::string encodedOrder) {
    // A repeat does not move to the back, so an entry's age counts from when it was first added.
    if (encodedOrder.empty() || members_.contains(encodedOrder)) return;
    members_.insert(encodedOrder);
    order_.push_back(std::move(encodedOrder));
    while (order_.size() > kMaxEntries) {
        members_.erase(order_.front());
        order_.pop_front();
    }
}

void KVTCompletedDealSet::Clear() {
    order_.clear();
    members_.clear();
}

std::string KVTCompletedDealSet::ToText() const {
    std::string text;
    for (const auto& entry : order_) {
        if (!text.empty()) text += COMPLETED_DEALS_DELIMITER;
        text += entry;
    }
    return text;
}

bool KVTCompletedDealSet::FromText(std::string_view text) {
    Clear();
    std::size_t entries = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(COMPLETED_DEALS_DELIMITER, start);
        if (end == std::string_view::npos) end = text.size();
        // Empty pieces are skipped, so "a,,b" gives two entries; repeats do count towards the
        // result.
        if (end > start) {
            Add(std::string(text.substr(start, end - start)));
            ++entries;
        }
        start = end + 1;
    }
    return entries <= kMaxEntries;
}

}  // namespace KVT::Goals
