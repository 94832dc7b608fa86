#pragma once
// What the deal replayer asks of the UI manager: the replay controls, the HUD
// and the tableau backgrounds. The UI manager implements it and registers as
// its instance; the replayer skips these calls when there is none.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/replay/KVTIReplayController.h"

namespace KVT::UI {

class KVTIReplayUIManager : public Common::KVTSingletonBehaviour<KVTIReplayUIManager> {
public:
    ~KVTIReplayUIManager() override = default;

    // Creates and shows the replay controls; the UI manager keeps them. May
    // answer null when the controls cannot be built.
    virtual KVTIReplayController* ShowReplayControls() = 0;
    // Destroys the controls when shown, then shows the HUD again.
    virtual void HideReplayControls() = 0;
    virtual void ShowHUD(bool show) = 0;
    virtual void FadeTableauBackgrounds(bool show) = 0;

protected:
    KVTIReplayUIManager() = default;
};

}  // namespace KVT::UI
