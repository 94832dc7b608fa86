#pragma once
// The player's level bar in a saga map screen's header: title, level, XP
// within the level and the fill, refreshed from its data source.
#include <functional>
#include <string>

#include "events/sagamap/KVTSagaMapProgressionElementsDataSource.h"

namespace KVT::SagaMap {

class KVTSagaMapProgressionElement {
public:
    // Formats a text key with its figures ("PROGRESSION_BAR_LEVEL" with the
    // level, "PROGRESSION_BAR_XP" with XP and the XP the level needs).
    using Formatter = std::function<std::string(const char* key, std::uint32_t a, std::uint32_t b)>;

    explicit KVTSagaMapProgressionElement(Formatter format) : format_(std::move(format)) {}

    void Init(Progression::KVTIProgressionElementsDataSource* source) {
        dataSource = source;
        ReloadViewData();
    }
    // Nothing without a data source.
    void ReloadViewData();

    Progression::KVTIProgressionElementsDataSource* dataSource = nullptr;
    std::string textCurrentTitle, barLvlLabel, barXPLabel;
    float sliderXPFill = 0.0f;

private:
    Formatter format_;
};

}  // namespace KVT::SagaMap
