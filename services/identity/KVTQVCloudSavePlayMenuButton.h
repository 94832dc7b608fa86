#pragma once
// The play menu's invitation to sign in to cloud save: a panel with a body
// text and a button that opens the sign-in popup, shown only during the first
// three days without a sign-in while the server-hosted cloud client and the
// identity manager both exist (never in this game). Its panel respects the
// safe-area inset of one screen edge, and on tablets sits at a fixed height.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/menus/playmenu/KVTIQVCloudSavePlayMenuButton.h"

namespace KVT::UI {

class KVTQVCloudSavePlayMenuButton : public KVTIQVCloudSavePlayMenuButton {
public:
    enum class SafeAreaOffsetOptions { None = 0, Left = 1, Right = 2 };
    static constexpr float TABLET_LANDSCAPE_BUTTON_Y_POS = -275.0f;
    static constexpr float TABLET_PORTRAIT_BUTTON_Y_POS = -430.0f;
    static constexpr int NUM_DAYS_TO_SHOW_BUTTON = 3;
    static constexpr const char* ENTRY_POINT = "PlayMenuButton";

    static void DescribeFields(Engine::FieldTable<KVTQVCloudSavePlayMenuButton>& t);
    // The display rule.
    static bool ShouldDisplay();

    void OnCreated() override;
    void HandleScreenSizeChanged() override;
    void UpdatePosition() override;
    virtual void SetBodyText(const std::string& text);
    virtual void SetButtonText(const std::string& text);

    Engine::Handle<Engine::UI::RectTransform> backgroundParentTransform, contentParentTransform;
    Engine::Handle<KVTTMPButton> cloudSaveButton;
    Engine::Handle<Engine::UI::Label> bodyText;
    int offsetWithSafeArea = static_cast<int>(SafeAreaOffsetOptions::None);
    Engine::Vector2 startingBackgroundOffsetMin, startingBackgroundOffsetMax;
    Engine::Vector2 startingContentOffsetMin, startingContentOffsetMax;

private:
    void OnButtonTapped();
};

}  // namespace KVT::UI
