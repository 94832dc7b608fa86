// The framework's results screen after a won deal: made, shown, given the
// features' blocks, and dismissed.
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

// Returns null, with nothing shown, when the prefab path is empty or the screen cannot be built.
// onTweenIn is then dropped uncalled.
KVTIResultsScreen* KVTUIManager::ShowResultsUI(bool performNewRecordAnimations,
                                               std::function<void()> onTweenIn) {
    if (resultsUIPrefab.empty()) return nullptr;
    auto* results =
        InstantiateControllerFromTemplate<KVTIResultsScreen>(*this, World(), resultsUIPrefab);
    if (!results) return nullptr;
    // Set before ShowView, so the screen knows whether to play the record animations when it comes
    // in.
    results->SetPerformNewRecordAnimations(performNewRecordAnimations);
    ShowView(results, nullptr, std::move(onTweenIn), true,
             WillOverrideUpcomingResultsScreenWindowInAudio(), false);
    return results;
}

bool KVTUIManager::WillOverrideUpcomingResultsScreenWindowInAudio() const {
    const auto* library = Common::KVTITimedEventLibraryManager::instance();
    return library && library->WillOverrideUpcomingResultsScreenWindowInAudio();
}

// Adds the garden's block after the Stats section, or leaves the screen unchanged when the garden
// should not appear. ShowResultsUI does not call this, so it is a separate step for whoever shows
// the screen.
void KVTUIManager::ConfigureResultsScreen(KVTIResultsScreen& results) {
    if (!ShouldShowRoyalGardenOnResultsScreen()) return;
    results.AttachCustomContent(KVTIResultsScreen::ModularContentSection::Stats,
                                KVTIResultsScreen::ModularContentPlacement::After,
                                LoadResultsScreenRoyalGardenPrefabs(), nullptr);
}

std::vector<std::shared_ptr<Engine::ObjectTemplate>>
KVTUIManager::LoadResultsScreenRoyalGardenPrefabs() {
    // The templates are loaded from the configured path options on each call; this method keeps no
    // copy.
    return KVTLazyLoadingDefinitions::LoadResultsScreenOptions<Engine::ObjectTemplate>(
        World().GetResources(), prefabDefs().ListOptions("resultsScreenRoyalGardenPrefabPaths"));
}

bool KVTUIManager::IsResultsUIShowing() const {
    return IsShowingUI<KVTIResultsScreen>();
}

void KVTUIManager::DismissResultsUI() {
    if (auto* results = GetShowingUI<KVTIResultsScreen>())
        DismissView(results, nullptr, {}, true, true, true);
    // Tried whether or not a results screen was showing, and without waiting for its dismissal to
    // finish.
    TryToShowPlayfieldBannerAd();
}

}  // namespace KVT::UI
