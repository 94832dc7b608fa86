#pragma once
// The saga map header's level bar, fed from the progression manager: the
// title, level and XP within the level, with fixed stand-in figures until
// the manager is initialised (anonymous, level 1, 40 of 100 XP).
#include <functional>
#include <string>

#include "events/sagamap/layout/KVTSagaMapScreenMath.h"
#include "meta/progression/bar/KVTIProgressionElementsDataSource.h"

namespace KVT::SagaMap {

class KVTSagaMapProgressionElementsDataSource
    : public Progression::KVTIProgressionElementsDataSource {
public:
    // What the progression manager's interface does not carry: the player's
    // localised title with level, the XP threshold of a level and the text
    // of a key.
    struct Sources {
        std::function<std::string()> title;
        std::function<std::uint32_t(std::uint32_t)> thresholdForLevel;
        std::function<std::string(const char*)> text;
    };
    explicit KVTSagaMapProgressionElementsDataSource(Sources sources)
        : sources_(std::move(sources)) {}
    // The title and thresholds read from the progression manager at each
    // call (the registered bar source, so the manager may come and go), the
    // texts from text.
    static Sources FromProgressionManager(std::function<std::string(const char*)> text);

    bool isInitialized() const;
    std::string GetCurrentTitle() override;
    std::uint32_t GetXpSinceLevel() override;
    std::uint32_t GetXpToNextLevel() override;
    std::uint32_t GetCurrentLevel() override;
    std::uint32_t GetXpForLevel(std::uint32_t playerLevel) override;
    bool IsTitlePopupVisible() override { return false; }
    bool CanTitleBeChanged() override { return false; }
    void SetTitlePopupVisible(bool) override {}
    void SetTitlesScrollPercent(float) override {}
    float GetTitlesScrollPercent() override { return 0.0f; }

private:
    Sources sources_;
};

// What the header's bar shows from a data source.
struct KVTSagaMapProgressionView {
    std::string title;
    std::uint32_t level = 0, xpSinceLevel = 0, xpToNextLevel = 0;
    float fill = 0.0f;
};
KVTSagaMapProgressionView ReloadViewData(Progression::KVTIProgressionElementsDataSource* source);

}  // namespace KVT::SagaMap
