#pragma once
// The royal garden block of the results screen: the cans in hand (plus the
// offset the cans-earned screen counts in), the time left in the event and
// the button that opens the garden. The UI manager attaches it after the
// statistics while a deal of the event is played. Its earnings hook shows
// the cans-earned screen once, half a second after the end-of-game prompts
// have been considered, when earnings animation is enabled.
//
// Fields: "wateringCanCounterLabel", "eventTimeRemainingLabel",
// "buttonCtaLabel" (Label ids), "royalGardenButton" (KVTButton id).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTResultsModularContent.h"

namespace Engine::UI {
class Label;
}
namespace KVT::UI {
class KVTButton;
class KVTIPresentableUIView;
}  // namespace KVT::UI
namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenResultsScreenElement : public KVT::UI::KVTResultsModularContent {
public:
    static constexpr float EARNINGS_ANIMATION_DELAY = 0.5f;

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenResultsScreenElement>& t);
    ~KVTRoyalGardenResultsScreenElement() override;

    // Set by the game logic's end-of-game flow.
    static void SetAfterGamePromptCheck(bool checked) { checkedAfterGamePrompt = checked; }
    static inline bool checkedAfterGamePrompt = false;

    void Init(KVT::UI::KVTResultsController& controller) override;
    void Init();
    // The earnings hook.
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void OnRoyalGardenButtonClicked();
    static void ShowRoyalGardenScreenFromResults(const std::string& entryPoint);
    void UpdateWateringCanCounterText();
    void SetBadgeNumberOffset(std::int32_t n) {
        wateringCanOffsetAmount = n;
        UpdateWateringCanCounterText();
    }
    void UpdateEventTimeText();
    KVT::UI::KVTButton* royalGardenButton() const;
    // The results screen the block sits on, or none.
    KVT::UI::KVTIPresentableUIView* ContainerView() const;

    Engine::Handle<Engine::UI::Label> wateringCanCounterLabel;
    Engine::Handle<Engine::UI::Label> eventTimeRemainingLabel;
    Engine::Handle<Engine::UI::Label> buttonCtaLabel;
    Engine::Handle<KVT::UI::KVTButton> _royalGardenButton;
    std::int32_t wateringCanOffsetAmount = 0;
    bool canAnimateEarnings = false;
    bool hasAnimatedEarnings = false;

private:
    static void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text);
    bool clickHandlerAdded_ = false;
    std::shared_ptr<Timer::KVTCountdownTimer> earningsTimer_;
};

}  // namespace KVT::Events::RoyalGarden
