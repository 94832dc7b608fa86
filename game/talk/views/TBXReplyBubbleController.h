#pragma once
// The reply tutorial's bubble by the person's seat: it comes up while the
// emote manager holds the reply tutorial open, growing in, and shrinks away
// when it closes; tapping it opens the emote menu, which finishes the
// tutorial.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "player/emotes/TBXReplyBubble.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace TBX::Emotes {

class TBXEmoteManager;
struct TBXTalkViewStyle;

class TBXReplyBubbleController : public Engine::Component {
public:
    // The bubble under this object, hidden; the manager must outlive it. It
    // is made from the screen template "talk/TBXReplyBubbleElement" (sized
    // and coloured by the style); without it there is no bubble (logged).
    void Init(TBXEmoteManager& manager, const TBXTalkViewStyle& style, float unit);
    static constexpr const char* TEMPLATE_PATH = "talk/TBXReplyBubbleElement";
    // The template's element (none without the template).
    TBXReplyBubbleElement* element() const { return element_.Get(); }
    // The button's one tap listener.
    void InitButtons(std::function<void()> openAction);
    void SetEmoteBubbleRectTransformState(Engine::Vector2 anchoredPosition);
    // Follows the manager's reply tutorial (each frame does it too).
    void Sync();
    bool IsBubbleShown() const;

    TBXReplyBubble bubble;
    Engine::Handle<Engine::UI::Button> button;

protected:
    void OnFrame() override { Sync(); }
    void OnDestroyed() override;

private:
    void Play(bool in, std::function<void()> onComplete);

    bool InitFromTemplate(const TBXTalkViewStyle& style, float unit);

    TBXEmoteManager* manager_ = nullptr;
    Engine::Handle<Engine::Object> body_;
    Engine::Handle<TBXReplyBubbleElement> element_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TBX::Emotes
