#pragma once
// The special opponent around its reward bar: the opponent's portrait, the
// hat and emote rewards still to win, the next reward, the countdown to the
// opponent's leave date and light rays. Placed in the game results of a
// game against the opponent, in its announcement and opt-out popups.
// Without an archive (the user has not met the opponent) it shows the
// opponent and its countdown only.
//
// Data fields: "progressionBar" (TBXSpecialOpponentProgressionBarView id),
// "timerExplanationText", "timerText" (Label ids), "timerIcon",
// "specialOpponentAvatarIcon", "specialOpponentEmoteRewardIcon",
// "specialOpponentHatRewardIcon", "specialOpponentNoHatRewardIcon",
// "nextRewardIcon" (Image ids), "noHatRewardObject", "nextRewardGroup",
// "godraysImage", "emoteBubbleObject" (Object ids), "emoteBubbleMode".
#include <memory>

#include "competition/leagues/screens/TBXSpecialOpponentProgressionBarView.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "game/results/TBXISpecialOpponentProgressionContentView.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::Leagues {
class TBXSpecialOpponentDefinition;
}

namespace TBX::Leagues::SpecialOpponent {

class TBXSpecialOpponentProgressionContentView
    : public Rummy::Results::TBXISpecialOpponentProgressionContentView {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentProgressionContentView>& t);

    void Populate(std::shared_ptr<TBXSpecialOpponentDefinition> definition,
                  const TBXSpecialOpponentProgressArchive* archive);
    void PopulateForSpecialOpponent(std::int32_t uniqueId) override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void SetGodraysEnabled(bool enabled) override;
    void Refresh() override;
    void PopulateBeforeAnimatingProgress() override;
    // Without a bar nothing happens and nothing calls back.
    void AnimateLastWinProgress(std::function<void()> onComplete) override;
    void CancelAnimations() override;
    // The object and each parent up to this view are active.
    bool IsElementActivated(const Engine::Object* element) const;
    bool ShouldShowBubbleEmoteMode() const;

    Engine::Handle<TBXSpecialOpponentProgressionBarView> progressionBar;
    Engine::Handle<Engine::UI::Label> timerExplanationText;
    Engine::Handle<Engine::UI::Label> timerText;
    Engine::Handle<Engine::UI::Image> timerIcon;
    Engine::Handle<Engine::UI::Image> specialOpponentAvatarIcon;
    Engine::Handle<Engine::UI::Image> specialOpponentEmoteRewardIcon;
    Engine::Handle<Engine::UI::Image> specialOpponentHatRewardIcon;
    Engine::Handle<Engine::UI::Image> specialOpponentNoHatRewardIcon;
    Engine::Handle<Engine::Object> noHatRewardObject;
    Engine::Handle<Engine::Object> nextRewardGroup;
    Engine::Handle<Engine::UI::Image> nextRewardIcon;
    Engine::Handle<Engine::Object> godraysImage;
    Engine::Handle<Engine::Object> emoteBubbleObject;
    std::shared_ptr<TBXSpecialOpponentDefinition> currentSpecialOpponentConfig;
    TBX::TBXTimerTextUpdater specialOpponentTimer;
    // The largest date until set: no date.
    KVT::System::DateTime currentSpecialOpponentResetDate = KVT::System::DateTime::MaxValue();
    bool emoteBubbleMode = false;
};

}  // namespace TBX::Leagues::SpecialOpponent
