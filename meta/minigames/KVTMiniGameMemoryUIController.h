#pragma once
// The memory game's screen controller: every operation applies to each of
// its layouts; the getters answer from the layout on display.
#include <cstdint>
#include <optional>

#include "meta/minigames/KVTMiniGameMemoryUIElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::MiniGames {

class KVTMiniGameMemoryUIController : public UI::KVTMultiLayoutUI<KVTMiniGameMemoryUIElements> {
public:
    using Callback = KVTMiniGameMemoryUIElements::Callback;

    static void DescribeFields(Engine::FieldTable<KVTMiniGameMemoryUIController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTMiniGameMemoryUIElements>>());
    }

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void SetMemoryPointBrainImageSprite(const std::optional<Engine::Sprite>& sprite);
    void SetCloseButtonCallback(const Callback& callback);
    void SetCloseButtonLongPressCallback(const Callback& callback);
    void SetMiniGamePendingPoints(std::int32_t numPoints);
    Engine::UI::Image* GetMemoryPointBrainImage() const;
    Engine::UI::RectTransform* GetBodyBackgroundTransform() const;
    Engine::UI::RectTransform* GetBodyContainerTransform() const;
};

}  // namespace KVT::MiniGames
