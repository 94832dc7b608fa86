#pragma once
// The emote picker: a customize picker of the single-extension page whose
// layouts show the equipped emotes as a numbered header over the grid of
// every emote. It tracks the pointer to tell taps from drags, keeps the
// edited order until save (handed to the emote manager), cancel or back
// (forgotten), and keeps it across a turn of the screen.
//
// Data fields: those of the customize picker, "tapSelectedHeaderElementOutlineColor",
// "overUnderlayColor" (colours), "tapTimeMultiplier", "headerText" (a text
// key), "dragCancelledTweenEasing", "dragCancelledDuration",
// "scrollToRevealTweenEasing", "scrollToRevealDuration",
// "swapFromInventoryToHeader", "swapFromHeaderToHeader",
// "swapFromHeaderToInventory" (swap timings).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "meta/emotes/TBXCustomizeEmotePickerElements.h"
#include "player/emotes/TBXICustomizeEmotePicker.h"
#include "ui/shell/manager/KVTUIManagerServices.h"

namespace KVT::Audio {
class KVTAudioHook;
}

namespace TBX::Customization {

class TBXCustomizeEmotePickerController : public KVT::UI::KVTCustomizePickerController,
                                          public TBXICustomizeEmotePicker {
public:
    using EquippedEmotes = TBXCustomizeEmotePickerElements::EquippedEmotes;
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

    static constexpr float DRAG_TAP_DIST_THRESHOLD = 0.0920245423913002f;

    static void DescribeFields(Engine::FieldTable<TBXCustomizeEmotePickerController>& t);

    // [SECTION] the hosts' interface
    using KVT::UI::KVTCustomizePickerController::Init;
    void Init(Engine::Object* hostingElement) override;
    void SetOnSaveCallback(std::function<void()> callback) override {
        onSave = std::move(callback);
    }
    void ReloadContentForType() override;
    void MarkEmoteRewardsAsSeen() override;
    void ClearAllEmoteRewardBadges() override;
    void ConfigureAsEmotePage() override;

    // [SECTION] the customize picker's overrides
    void ConfigureLayout(KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
                         const KVT::Common::KVTCustomizationOptions* options,
                         CustomizationType selectedType) override;
    std::string GetTextTitleForPage(CustomizationPage page) const override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void ViewWasDismissed() override;

    // [SECTION] save and cancel
    virtual void OnSaveClicked();
    virtual void OnCancelButtonClicked();
    void SaveCurrentSelection();

    // The picker's sounds: "emoteSelectionSaveButton",
    // "emoteSelectionSelectEmote", "emoteSelectionDeselectEmote",
    // "emoteSelectionSelectSecondEmote".
    void PlaySound(const char* hookName);
    // An analytics event of the picker (routing FlurryAndTD).
    static void LogAnalyticsEvent(std::string_view name,
                                  const KVT::UI::KVTUIManagerServices::Params& params = {});

    Engine::Color tapSelectedHeaderElementOutlineColor{1, 0, 0, 1};
    Engine::Color overUnderlayColor{37.0f / 255.0f, 75.0f / 255.0f, 140.0f / 255.0f, 1};
    float tapTimeMultiplier = 2.0f;
    std::string headerText;
    Easing dragCancelledTweenEasing = Easing::Linear;
    float dragCancelledDuration = 0.25f;
    Easing scrollToRevealTweenEasing = Easing::Linear;
    float scrollToRevealDuration = 0.25f;
    SharedAnimationCaseParameters swapFromInventoryToHeader, swapFromHeaderToHeader,
        swapFromHeaderToInventory;

    std::optional<EquippedEmotes> pendingEquippedEmotes;
    bool wasTouchDownLastFrame = false;
    bool isCurrTouchADrag = false;
    Engine::Vector2 currTouchStartPos;
    Engine::Object* parentElement = nullptr;
    std::function<void()> onSave;

private:
    TBXCustomizeEmotePickerElements* ShownEmoteElements() const;
    // No hosting page, or the host's tab menu last showed the emotes.
    bool IsEmotesPageOfHostShown() const;
    void SetUpSounds();
    void UnloadSounds();
    void TrackTouch();

    std::vector<KVT::Audio::KVTAudioHook*> sounds_;
};

}  // namespace TBX::Customization
