/*
 * Spreads the selector's texts, avatar list, actions and game hooks over its layouts, so whichever
 * one is on screen behaves the same. Each setter walks the layouts held at that moment, so the
 * layouts must exist before it is called. Back presses return from the layouts to one action held
 * here, while each layout keeps its own copy of the done action.
 */
#include "player/screens/KVTAvatarSelectorController.h"

#include "content/localization/KVTLocalization.h"

namespace KVT::UI {

void KVTAvatarSelectorController::DescribeFields(
    Engine::FieldTable<KVTAvatarSelectorController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTAvatarSelectorElements>>());
    t.Field("dimmer", &KVTAvatarSelectorController::_dimmer);
}

void KVTAvatarSelectorController::Init(const KVTLayout& currentLayout,
                                       const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The layouts' callbacks hold a handle rather than a bare pointer, so a press after this
    // controller is gone does nothing.
    Engine::Handle<KVTAvatarSelectorController> self(this);
    for (auto* e : instancedLayouts)
        e->onBackButtonPressed = [self] {
            // The action is read when the button is pressed, so it may be set or replaced after
            // Init.
            if (auto* c = self.Get(); c && c->onBackButtonPressed) c->onBackButtonPressed();
        };
    SetFooterText(Content::KVTLocalization::Get(Content::LocKey::KVT::CHOOSE_A_PROFILE_IMAGE_DESC));
}

void KVTAvatarSelectorController::SetFooterText(const std::string& text) {
    for (auto* e : instancedLayouts)
        if (auto* l = e->footerText.Get()) l->SetText(text);
}

void KVTAvatarSelectorController::LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                                            AvatarTextureSource textures) {
    for (auto* e : instancedLayouts) e->LoadWithAvatarDefinitions(list, textures);
}

void KVTAvatarSelectorController::SetOnDoneButtonPressed(std::function<void(std::int32_t)> action) {
    for (auto* e : instancedLayouts) e->onDoneButtonPressed = action;
}

void KVTAvatarSelectorController::SetGameManagerHooks(
    std::function<int()> avatarOffsetIndex, std::function<void()> pauseFrameRateLimiter,
    std::function<void()> resumeFrameRateLimiter) {
    for (auto* e : instancedLayouts) {
        e->avatarOffsetIndex = avatarOffsetIndex;
        e->pauseFrameRateLimiter = pauseFrameRateLimiter;
        e->resumeFrameRateLimiter = resumeFrameRateLimiter;
    }
}

}  // namespace KVT::UI
