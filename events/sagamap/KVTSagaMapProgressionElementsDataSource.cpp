/*
 * Supplies the level bar's figures from the progression manager, or fixed ones before it is
 * initialised, and gathers them into one view. Each getter tests isInitialized() for itself and
 * caches nothing, so a later refresh picks up live values. The free ReloadViewData works through
 * the interface and takes other implementations too.
 */
#include "events/sagamap/KVTSagaMapProgressionElementsDataSource.h"

#include "game/base/services/KVTIProgressionManager.h"
#include "meta/progression/bar/KVTIProgressionBarSource.h"

namespace KVT::SagaMap {
namespace {

const Common::KVTIProgressionManager* Manager() {
    return Common::KVTIProgressionManager::instance();
}

}  // namespace

KVTSagaMapProgressionElementsDataSource::Sources
KVTSagaMapProgressionElementsDataSource::FromProgressionManager(
    std::function<std::string(const char*)> text) {
    using Progression::KVTIProgressionBarSource;
    Sources sources;
    sources.title = [] {
        const auto* bar = KVTIProgressionBarSource::instance();
        return bar ? bar->GetPlayerTitleWithLevel() : std::string();
    };
    sources.thresholdForLevel = [](std::uint32_t level) {
        const auto* bar = KVTIProgressionBarSource::instance();
        return bar ? bar->GetExpThresholdForLevel(level) : 100u;
    };
    sources.text = std::move(text);
    return sources;
}

bool KVTSagaMapProgressionElementsDataSource::isInitialized() const {
    return Common::KVTIProgressionManager::IsInitialized();
}

std::string KVTSagaMapProgressionElementsDataSource::GetCurrentTitle() {
    if (isInitialized() && sources_.title) return sources_.title();
    // The key goes through the text source when there is one; otherwise the key itself is shown.
    return sources_.text ? sources_.text("ANONYMOUS") : std::string("ANONYMOUS");
}

std::uint32_t KVTSagaMapProgressionElementsDataSource::GetXpSinceLevel() {
    return isInitialized() ? Manager()->GetDeltaExpSinceLevel() : 40;
}

std::uint32_t KVTSagaMapProgressionElementsDataSource::GetXpToNextLevel() {
    if (!isInitialized() || !sources_.thresholdForLevel) return 100;
    // The threshold is asked for the level being worked towards: at level 4 this looks up level 5.
    return sources_.thresholdForLevel(Manager()->GetDeltaCurrentLevel() + 1);
}

std::uint32_t KVTSagaMapProgressionElementsDataSource::GetCurrentLevel() {
    return isInitialized() ? Manager()->GetDeltaCurrentLevel() : 1;
}

std::uint32_t KVTSagaMapProgressionElementsDataSource::GetXpForLevel(std::uint32_t playerLevel) {
    if (!isInitialized() || !sources_.thresholdForLevel) return 100;
    return sources_.thresholdForLevel(playerLevel);
}

KVTSagaMapProgressionView ReloadViewData(Progression::KVTIProgressionElementsDataSource* source) {
    KVTSagaMapProgressionView view;
    // A null source yields the default view: empty title, zero figures, zero fill.
    if (!source) return view;
    view.title = source->GetCurrentTitle();
    view.level = source->GetCurrentLevel();
    view.xpSinceLevel = source->GetXpSinceLevel();
    view.xpToNextLevel = source->GetXpToNextLevel();
    // Computed from the two figures already in the view, so bar and label agree; the fixed ones
    // pass 40 and 100.
    view.fill = ProgressionFill(view.xpSinceLevel, view.xpToNextLevel, false);
    return view;
}

}  // namespace KVT::SagaMap
