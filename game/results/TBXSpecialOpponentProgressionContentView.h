#pragma once
// The progress bar of a special opponent's reward on the game results: the
// opponent's name, a bar filled by the games won against it out of the wins
// that earn the reward, and light rays behind it after a win. After a win the
// bar can be drawn as it stood before and then fill up to the new count.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "competition/services/TBXISpecialOpponentProgressArchive.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {
class KVTLayout;
}

namespace Rummy::Results {

class TBXSpecialOpponentProgressionContentView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentProgressionContentView>& t);
    ~TBXSpecialOpponentProgressionContentView() override;

    // The opponent's name and the user's progress (none: no wins yet); the
    // bar shows the progress at once.
    void Populate(const std::string& opponentName,
                  const TBX::Leagues::TBXSpecialOpponentProgress* archive);
    // The bar as it stood before the last win.
    void PopulateBeforeAnimatingProgress();
    void SetGodraysEnabled(bool on);
    // The bar fills from before the last win to now; the completion runs
    // when it is full (at once when there is nothing to fill).
    void AnimateLastWinProgress(std::function<void()> completion);
    // Stops the fill where it is, without its completion.
    void CancelAnimations();
    // The bar at the current progress.
    void Refresh();
    void DoUpdate(KVT::Common::KVTTimeVals) {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) { Refresh(); }

    // The fraction the bar shows now (0 to 1).
    float shownProgress() const { return shown_; }
    bool isAnimating() const { return fill_ != nullptr && !fill_->tweenCompleted(); }

    Engine::Handle<Engine::UI::Label> nameLabel;
    Engine::Handle<Engine::UI::Image> progressFill;
    Engine::Handle<Engine::UI::Label> progressLabel;
    Engine::Handle<Engine::Object> godRays;
    float fillDuration = 0.8f;

private:
    void Draw(std::int32_t wins);
    std::int32_t wins_ = 0;
    std::int32_t winsForReward_ = 0;
    float shown_ = 0.0f;
    KVT::UI::KVTTweenerPtr fill_;
};

}  // namespace Rummy::Results
