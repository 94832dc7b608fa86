/*
 * Builds the reply bubble from its screen template and keeps it in step with the emote manager.
 * Init comes first, since Sync returns at once while there is no manager. After that, Sync
 * compares the manager's state with the bubble model on each frame, opens or closes the model when
 * they differ, and copies the model's active flag to the body object. If the build fails the
 * handles stay empty, and the methods that use them skip that work.
 */
#include "game/talk/views/TBXReplyBubbleController.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Emotes {

using namespace Engine::UI;

void TBXReplyBubbleController::Init(TBXEmoteManager& manager, const TBXTalkViewStyle& style,
                                    float unit) {
    manager_ = &manager;
    if (!InitFromTemplate(style, unit))
        KVT::Common::KVTLogger::LogError(std::string("No reply bubble: no screen template ") +
                                         TEMPLATE_PATH);
}

bool TBXReplyBubbleController::InitFromTemplate(const TBXTalkViewStyle& style, float unit) {
    // The template names the talk views' own types: they are registered
    // before it is read, whoever set the world up.
    RegisterTalkViewTypes(GetWorld());
    auto found = GetWorld().GetResources().Load<Engine::ObjectTemplate>(TEMPLATE_PATH);
    if (!found) return false;
    Engine::Object* body = GetWorld().Instantiate(*found, &GetObject());
    auto* element = body ? body->Find<TBXReplyBubbleElement>() : nullptr;
    if (element == nullptr) {
        // A body without the element is of no use here, so it is destroyed and a failed build
        // leaves no stray object under this one.
        if (body) GetWorld().Destroy(*body);
        return false;
    }
    // The template carries the parts and clips; the style sizes and tints.
    if (auto* rect = RectTransform::Of(*body)) rect->SetSizeDelta(style.replyBubbleSize * unit);
    if (auto* image = body->Find<Image>()) image->SetColor(style.bubbleColour);
    if (auto* label = body->FindInChildren<Label>(true)) {
        label->SetColor(style.textColour);
        // The label is drawn at one and a half times the common font size: 0.035 with a unit of
        // 720 gives 0.035 * 720 * 1.5 = 37.8.
        label->SetFontSize(style.fontSize * unit * 1.5f);
    }
    button = element->button;
    element_ = element;
    body->SetActive(false);
    body_ = body;
    // The out-clip shrinks the bubble away before it goes; a bubble without
    // an animation component goes at once.
    if (element->HasAnimation())
        bubble.outClip = [this](std::function<void()> onComplete) {
            Play(false, std::move(onComplete));
        };
    return true;
}

void TBXReplyBubbleController::InitButtons(std::function<void()> openAction) {
    if (auto* b = button.Get()) {
        // Earlier listeners go first, so a second call replaces the action and a tap does not run
        // both.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(openAction));
    }
}

void TBXReplyBubbleController::SetEmoteBubbleRectTransformState(Engine::Vector2 anchoredPosition) {
    if (auto* body = body_.Get())
        if (auto* r = RectTransform::Of(*body)) r->SetAnchoredPosition(anchoredPosition);
}

void TBXReplyBubbleController::Play(bool in, std::function<void()> onComplete) {
    // The template's clips; the end reaches this controller only while it
    // exists.
    auto* element = element_.Get();
    if (element == nullptr) return;
    if (in) {
        element->AnimateIn();
        return;
    }
    // The callback holds the flag weakly. It is dropped when OnDestroyed has set the flag to
    // false, and also when the controller's memory is gone and the lock fails.
    std::weak_ptr<bool> alive = alive_;
    element->AnimateOut([alive, done = std::move(onComplete)] {
        if (auto a = alive.lock(); a && *a && done) done();
    });
}

void TBXReplyBubbleController::Sync() {
    if (manager_ == nullptr) return;
    const bool wanted = manager_->IsReplyBubbleActive();
    // Each branch runs only while the manager and the model disagree, so a bubble already in the
    // wanted state is left alone.
    if (wanted && !bubble.isShowing) {
        bubble.OpenReplyBubbleFtue();
        // The body is switched on before the in-clip starts; AnimateIn samples the clip in the
        // same call, so the bubble begins at the clip's first frame.
        if (auto* body = body_.Get()) body->SetActive(true);
        Play(true, {});
    } else if (!wanted && bubble.isShowing) {
        bubble.CloseReplyBubbleFtue();
    }
    // The body follows bubble.active and not the manager's wish, which lets it stay visible while
    // the out-clip still runs. A later Sync hides it once the flag has dropped.
    if (auto* body = body_.Get(); body && body->IsActiveSelf() != bubble.active)
        body->SetActive(bubble.active);
}

bool TBXReplyBubbleController::IsBubbleShown() const {
    const auto* body = body_.Get();
    return body && body->IsActiveSelf();
}

void TBXReplyBubbleController::OnDestroyed() {
    *alive_ = false;
}

}  // namespace TBX::Emotes
