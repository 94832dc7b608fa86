#pragma once
// One layout of the round results: the header, the round number, one score
// box per player in the order of the totals (the person's marked by an
// arrow), the line that says what ends the game, Menu and Next. It plays the
// winner's count-up: the round's points move in steps into the total.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/results/RummyResultsContent.h"
#include "game/results/RummyRoundResultsTiming.h"
#include "game/results/RummyScoreBox.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace Rummy::Results {

class RummyRoundResultsElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Action = std::function<void()>;
    using SoundPlayer = std::function<void(std::string_view hook)>;

    static void DescribeFields(Engine::FieldTable<RummyRoundResultsElement>& t);

    void Init(Action onNextButton, Action onMenuButton);
    // The header, round number and ending texts are given translated.
    void PopulateResultScreenData(const RummyResultsContent& content, const std::string& header,
                                  const std::string& roundNumber, const std::string& ending);
    // The count-up of the winner's box; none when the round had no winner.
    void PerformRoundResultsTweenSequence(const RummyRoundResultsTimingParameters& parameters,
                                          int winnerSeat, std::int32_t roundScore,
                                          std::int32_t total, std::function<void()> onCompleted,
                                          const SoundPlayer& playSound);
    void SetCanvasAlpha(float alpha);
    // Each shown box takes its seat's picture again (none keeps the box's
    // own) and shows its avatar outline as the last content asked.
    void UpdateAvatars(const std::function<std::shared_ptr<Engine::Texture>(int seat)>& picture);
    bool IsCountUpPlaying() const { return tweenSequence && tweenSequence->isPlaying(); }

    Engine::Handle<Engine::UI::Label> headerLabel;
    // The header strip that picks the leagues, special-opponent, online,
    // tournament or plain content; a template without it shows headerLabel.
    Engine::Handle<TBX::TBXResultsHeaderView> headerView;
    Engine::Handle<Engine::UI::Label> roundNumberLabel;
    Engine::Handle<Engine::UI::Label> endingLabel;
    Engine::Handle<KVT::UI::KVTTMPButton> menuButton;
    Engine::Handle<KVT::UI::KVTTMPButton> nextButton;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> scoreBoxSpots;
    std::vector<Engine::Handle<RummyScoreBox>> scoreBoxes;
    std::vector<Engine::Handle<Engine::Object>> arrowObjects;
    // The seats in display order, as last filled.
    std::vector<int> finalScoreOrderedSeats;
    bool avatarOutlines = false;
    // The HUD's running animations stop when a count-up is cleaned up (an
    // undo's cancel completes them); none: no HUD to tell.
    std::function<void(bool isUndoCancel)> cancelHUDAnimations;

private:
    void AddScoreCountTweens(RummyScoreBox& box, const RummyRoundResultsTimingParameters& p,
                             std::int32_t roundScore, std::int32_t total, float startDelay,
                             const SoundPlayer& playSound);
    void CleanupRoundResultsSequence(bool isUndo);

    std::unique_ptr<KVT::UI::KVTTweenSequenceController> tweenSequence =
        std::make_unique<KVT::UI::KVTTweenSequenceController>();
    // A replaced sequence may still be inside its own callbacks.
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> previousSequence;
};

}  // namespace Rummy::Results
