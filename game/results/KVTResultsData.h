#pragma once
// The statistics table of the framework's results screen: two column titles
// and rows of a title and two values. A value is a fixed text or a number
// counted up from 0 through a formatter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KVT::UI {

class KVTIResultsValue {
public:
    virtual ~KVTIResultsValue() = default;
};

class KVTResultsStaticValue : public KVTIResultsValue {
public:
    explicit KVTResultsStaticValue(std::string t) : text(std::move(t)) {}
    std::string text;
};

class KVTResultsTweenedValue : public KVTIResultsValue {
public:
    using ValueFormatter = std::function<std::string(float)>;
    KVTResultsTweenedValue(float target, ValueFormatter formatter)
        : targetValue(target), valueFormatter(std::move(formatter)) {}
    // The formatter's text; a whole number without one.
    std::string Format(float value) const;
    float targetValue;
    ValueFormatter valueFormatter;
};

struct KVTResultsData {
    struct KVTResultDataRow {
        KVTResultDataRow(std::string title, std::shared_ptr<const KVTIResultsValue> left,
                         std::shared_ptr<const KVTIResultsValue> right, bool record = false,
                         int rank = -1);
        // Two texts become fixed values.
        KVTResultDataRow(std::string title, std::string left, std::string right,
                         bool record = false, int rank = -1);
        std::string rowTitle;
        std::shared_ptr<const KVTIResultsValue> leftColumnValue;
        std::shared_ptr<const KVTIResultsValue> rightColumnValue;
        bool newPersonalRecord = false;
        int leaderboardRank = -1;  // none
    };
    std::string leftColumnTitle;
    std::string rightColumnTitle;
    std::vector<KVTResultDataRow> resultRows;
};

}  // namespace KVT::UI
