#pragma once
// One layout of the memory game's screen: the close button (a long press
// has its own action), the point icon with its pending-points text, and the
// rectangles of the board's background and of the body.
//
// Data fields: those of the layout element base, "closeButton"
// (KVTLongPressButton id), "memoryPointBrainImage" (Image id),
// "memoryPointBrainText" (Label id), "bodyBackgroundTransform",
// "bodyContainerTransform" (RectTransform ids).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::MiniGames {

class KVTMiniGameMemoryUIElements : public UI::KVTMultiLayoutElementBase {
public:
    using Callback = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<KVTMiniGameMemoryUIElements>& t);

    void Init() { SetMiniGamePendingPoints(0); }
    // The image shows exactly when a sprite is given.
    void SetMemoryPointBrainImageSprite(const std::optional<Engine::Sprite>& sprite);
    // Drops every earlier listener of the click (or long press).
    void SetCloseButtonCallback(Callback callback);
    void SetCloseButtonLongPressCallback(Callback callback);
    // Empty below 1 point, else "+{0}".
    void SetMiniGamePendingPoints(std::int32_t numPoints);
    Engine::UI::Image* GetMemoryPointBrainImage() const { return memoryPointBrainImage.Get(); }
    Engine::UI::RectTransform* GetBodyBackgroundTransform() const {
        return bodyBackgroundTransform.Get();
    }
    Engine::UI::RectTransform* GetBodyContainerTransform() const {
        return bodyContainerTransform.Get();
    }

    Engine::Handle<UI::KVTLongPressButton> closeButton;
    Engine::Handle<Engine::UI::Image> memoryPointBrainImage;
    Engine::Handle<Engine::UI::Label> memoryPointBrainText;
    Engine::Handle<Engine::UI::RectTransform> bodyBackgroundTransform;
    Engine::Handle<Engine::UI::RectTransform> bodyContainerTransform;
};

}  // namespace KVT::MiniGames
