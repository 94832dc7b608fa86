#pragma once
// The deals a win-count stat has already counted, kept as the saved comma
// text ("CompletedDeals") and tested by exact entry. The set is capped: the
// oldest entries leave first, and an over-long saved text is cut on load.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace KVT::Goals {

class KVTCompletedDealSet {
public:
    static constexpr char COMPLETED_DEALS_DELIMITER = ',';
    static constexpr std::size_t kMaxEntries = 512;

    bool Contains(std::string_view encodedOrder) const;
    void Add(std::string encodedOrder);
    void Clear();
    bool Empty() const { return order_.empty(); }
    std::size_t Size() const { return order_.size(); }
    // The comma text, earliest first.
    std::string ToText() const;
    // Reads a comma text; returns false when it held more than kMaxEntries
    // (only the latest are kept).
    bool FromText(std::string_view text);

private:
    std::deque<std::string> order_;
    std::unordered_set<std::string> members_;
};

}  // namespace KVT::Goals
