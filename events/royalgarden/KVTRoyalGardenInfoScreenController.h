#pragma once
// The garden's information page, shown as the first-time tutorial and from
// the header's info button: the page fades in, a tap on it fades it out and
// dismisses the view, which then reports to the screen and destroys itself.
//
// Element fields: those of KVTMultiLayoutElementBase, "infoScreen" (the
// full-screen KVTButton that shows the page; its object's CanvasGroup fades)
// and the page's "titleText" and "bodyText" (Label ids, optional).
// Controller: "layoutPrefabs".
#include <functional>
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI
namespace KVT::UI {
class KVTButton;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenInfoScreenElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr const char* TITLE_KEY = "ROYAL_GARDEN_NEW_FEATURE_PROMPT_HEADER";
    static constexpr const char* BODY_KEY = "ROYAL_GARDEN_NEW_FEATURE_PROMPT_DESCRIPTION";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenInfoScreenElement>& t);

    // Fades the page in; once it is in, a tap closes it.
    void ShowRoyalGardenEventInfoScreen(std::function<void()> onDismiss);
    // Fades the page out; onDismiss runs when the fade is cleaned up.
    void OnInfoPressed();

    Engine::Handle<KVT::UI::KVTButton> infoScreen;
    Engine::Handle<Engine::UI::CanvasGroup> infoCanvasGroup;
    Engine::Handle<Engine::UI::Label> titleText, bodyText;
    std::function<void()> onDismiss;

private:
    KVT::UI::KVTTweenerPtr fade;
};

// The information page's other element type, with nothing of its own.
class KVTRoyalGardenInfoScreenElements : public KVT::UI::KVTMultiLayoutElementBase {};

class KVTRoyalGardenInfoScreenController
    : public KVT::UI::KVTPresentedMultiLayoutUI<KVTRoyalGardenInfoScreenElement> {
public:
    static constexpr const char* POPUP_NAME_FOR_ANALYTICS = "RoyalGardenFTUE";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenInfoScreenController>& t);

    void SetDismissCallback(std::function<void()> callback) {
        onFTUEDismissed = std::move(callback);
    }
    void DismissView();

    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }

    std::function<void()> onFTUEDismissed;
};

}  // namespace KVT::Events::RoyalGarden
