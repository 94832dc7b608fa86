#pragma once
// The view of one seat's speech bubble, a copy of its screen template
// ("talk/TBXPlayerBubbleDynamic"): it draws what the bubble model
// shows (a banter line's text or an image emote's picture) on a body with a
// tail that can point from one of twelve places, comes in by the template's
// in-clip and goes by its out-clip, as long as the model holds them. The view's own
// object stays active and holds the place; the body under it shows only
// while the model shows and the emote menu is closed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class ObjectTemplate;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace TBX::Emotes {

class TBXEmoteRequest;
class TBXEmoteSprites;
class TBXPlayerBubble;
struct TBXTalkViewStyle;

class TBXPlayerBubbleDynamic : public Engine::Component {
public:
    enum class TailPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomCenter = 4,
        BottomRight = 5,
        LeftTop = 6,
        LeftCenter = 7,
        LeftBottom = 8,
        RightTop = 9,
        RightCenter = 10,
        RightBottom = 11,
    };
    static constexpr int TAIL_POSITIONS = 12;
    struct TailEntry {
        TailPosition position = TailPosition::BottomCenter;
        Engine::Handle<Engine::UI::Image> stem;
        Engine::Vector2 containerPivot;
    };

    static void DescribeFields(Engine::FieldTable<TBXPlayerBubbleDynamic>& t);
    static constexpr const char* TEMPLATE_PATH = "talk/TBXPlayerBubbleDynamic";

    // A copy of `bubbleTemplate` under `parent` (its parts, tails and clips;
    // the style sizes and tints them with `unit` canvas units per style
    // unit); it draws `model` (which must outlive it) with the pictures of
    // `sprites`. None when the template lacks a part.
    static TBXPlayerBubbleDynamic* Create(Engine::Object& parent, const std::string& name,
                                          const TBXTalkViewStyle& style, float unit,
                                          TBXPlayerBubble& model, TBXEmoteSprites& sprites,
                                          const Engine::ObjectTemplate& bubbleTemplate);

    // Shows the stem of that position and puts the body's pivot at it; a
    // position without an entry only hides every stem.
    void SetBubblePosition(TailPosition position);
    TailPosition tailPosition() const { return tail_; }
    void SetAnchoredPosition(Engine::Vector2 position);
    Engine::UI::RectTransform* GetRectTransform() const;
    // While the emote menu is open the body is hidden; the model runs on.
    void OnEmoteMenuShown() { menuShown_ = true; }
    void OnEmoteMenuHid() { menuShown_ = false; }
    // Places the body keeps off (the table's hands), in the parent's units
    // around its middle, where the bubble's own place is given: a body that
    // would meet one moves the shortest way clear of it, never towards its
    // tail and never off the parent.
    void SetKeepOutRects(std::vector<Engine::Rect> rects) { keepOut_ = std::move(rects); }
    // The body is drawn (the model shows and the menu is closed).
    bool IsBodyShown() const;
    const TBXPlayerBubble& model() const { return *model_; }
    TBXPlayerBubble& model() { return *model_; }
    // Draws the model's state now (each frame does it too).
    void Refresh();
    // The bubble's body and its text.
    Engine::UI::Image* GetBubbleBackgroundImage() const;
    Engine::UI::Label* GetEmoteText() const;

    Engine::Handle<Engine::UI::RectTransform> container;
    Engine::Handle<Engine::UI::Image> backgroundImage;
    Engine::Handle<Engine::UI::Image> tailImage;
    Engine::Handle<Engine::UI::Image> emoteImage;
    Engine::Handle<Engine::UI::Label> emoteText;
    std::array<TailEntry, TAIL_POSITIONS> tailEntries{};
    // The tails' stems by tail position, and the clips that bring the body
    // in and take it away (none: it shows and goes at once).
    std::vector<Engine::Handle<Engine::UI::Image>> tailStems;
    std::shared_ptr<const Engine::Anim::AnimationClip> inAnim;
    std::shared_ptr<const Engine::Anim::AnimationClip> outAnim;
    // The in-animation of score-box emotes (none: they use inAnim).
    std::shared_ptr<const Engine::Anim::AnimationClip> scoreBoxEmoteAnimation;

protected:
    void OnFrame() override;

private:
    // Poses the body by the clips for the time since the shown request began.
    void PoseByClips();
    static TBXPlayerBubbleDynamic* FromTemplate(Engine::Object& parent, const std::string& name,
                                                const TBXTalkViewStyle& style, float unit,
                                                const Engine::ObjectTemplate& bubbleTemplate);

    TBXPlayerBubble* model_ = nullptr;
    TBXEmoteSprites* sprites_ = nullptr;
    const TBXEmoteRequest* shownRequest_ = nullptr;
    float shownFor_ = 0.0f;
    Engine::Vector2 textBodySize_, emoteBodySize_;
    TailPosition tail_ = TailPosition::BottomCenter;
    bool menuShown_ = false;
    std::vector<Engine::Rect> keepOut_;
};

}  // namespace TBX::Emotes
