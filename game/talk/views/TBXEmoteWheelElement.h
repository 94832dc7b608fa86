#pragma once
// The emote menu's buttons laid along an arc around the person's seat: the
// page's buttons at the menu model's path positions, the page's text
// buttons at fixed offsets from the centre. A page change flies the shown
// buttons out to the path's end and the new ones in from its start, all
// arriving together; the text buttons swap one after another.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "player/emotes/TBXEmoteMenu.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class World;
}
namespace Engine::UI {
class Button;
}

namespace TBX::Emotes {

class TBXEmoteConfiguration;
class TBXEmoteMenuButton;
class TBXEmoteTextBanterConfiguration;
class TBXEmoteSprites;
struct TBXTalkViewStyle;

// Reads a template's list of pages (see TBXEmoteConfigurationReader).
void ReadValue(const nlohmann::json& j, std::vector<TBXEmoteButtonPage>& out,
               Engine::FieldReadContext& c);

class TBXEmoteWheelElement : public Engine::Component {
public:
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;
    using Tapped = std::function<void(TBXEmoteMenuButton&)>;
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;

    static void DescribeFields(Engine::FieldTable<TBXEmoteWheelElement>& t);

    // Makes the button pool (twice the largest page, page button included)
    // and the text buttons of the first page's count: copies of the
    // template's two buttons under their parents.
    void Init(const TBXEmoteConfiguration& configuration, const TBXTalkViewStyle& style, float unit,
              TBXEmoteSprites& sprites, Tapped onTap);
    void LoadPages(const std::vector<TBXEmoteButtonPage>& pages,
                   const std::vector<std::vector<TBXEmoteButtonConfig>>& equipped) {
        menu.LoadPages(pages, equipped);
    }
    // The point of a path position, in the element's space (its centre is
    // the arc's centre).
    virtual Engine::Vector2 GetWorldPositionFromInterpolatePosition(float t) const;
    // The points of path positions, and of n evenly spaced ones over the path.
    std::vector<Engine::Vector2> GetWorldPoints(const std::vector<float>& positions) const;
    std::vector<Engine::Vector2> GetEvenlySpacedWorldPoints(int n) const {
        return GetWorldPoints(TBXEmoteMenu::GetEvenlySpacedInterpolatePoints(n, 0.0f, 1.0f));
    }
    Engine::Vector2 GetWorldPositionOffsetForTextEmoteButtonAtIndex(int index) const;
    // The style's places of the text buttons around the centre.
    Engine::Vector2 StyleTextOffset(int index) const;
    // False when the page cannot be shown (unknown, or its buttons and
    // positions differ in number).
    bool DisplayPage(int page, bool animate, bool banterViewable);
    // Ends every tween without its completions; shows `page` at once when given.
    void CancelAllAnimations(std::optional<int> page, bool banterViewable);
    bool IsAnimating() const;
    // The world corners of every shown button, emote buttons first.
    std::vector<Engine::Vector3> GetRepresentativeUIWorldPoints() const;

    // Where text button i stands from the centre, when the emote UI manager
    // decides it; none: the wheel's own places.
    std::function<Engine::Vector2(int)> textOffsetSource;
    TBXEmoteMenu menu;
    // The arc: its middle and its span, in degrees counter-clockwise from +x.
    float arcCenterInDegrees = 0.0f;
    float arcSpanInDegrees = 0.0f;
    std::vector<Engine::Handle<TBXEmoteMenuButton>> emoteButtons;
    std::vector<Engine::Handle<TBXEmoteMenuButton>> textEmoteButtons;

    // --- From the screen template ---
    // The layouts the element serves (-1: any).
    std::vector<std::int32_t> layoutType;
    Engine::Handle<Engine::Object> emoteButtonParent;
    Engine::Handle<Engine::Object> textEmoteButtonParent;
    Engine::Handle<TBXEmoteMenuButton> emoteButtonTemplate;
    Engine::Handle<TBXEmoteMenuButton> textEmoteButtonTemplate;
    Engine::Handle<Engine::UI::Button> closeEmoteMenuButton;
    // The page button's picture; without one the button reads ">".
    std::optional<Engine::Sprite> menuNextPageImage;
    // The pages shown when the configuration has none.
    std::vector<TBXEmoteButtonPage> backupObsoleteEmotePageConfigs;

protected:
    void OnDestroyed() override;

private:
    bool DisplayPageImmediate(int page, bool banterViewable);
    void AnimateHidingEmoteButtons();
    void AnimateShowingEmoteButtons(int page);
    void TryAnimateChangingTextEmoteButtons(int page, bool banterViewable);
    // The same with the banter configuration's clips on the buttons' animators.
    void AnimateChangingTextEmoteButtonsWithClips(int page);
    bool TextButtonsHaveClips() const;
    Clip HideTextEmoteButton() const;
    Clip ShowTextEmoteButton() const;
    TBXEmoteMenuButton& MakeButton(bool text, const std::string& name,
                                   const TBXTalkViewStyle& style, float unit);
    void ConfigureButton(TBXEmoteMenuButton& button, const TBXEmoteButtonConfig& config) const;
    std::vector<std::size_t> FreeButtons(std::size_t n);
    void StartTween(KVT::UI::KVTTweenerPtr tween);

    const TBXEmoteConfiguration* configuration_ = nullptr;
    TBXEmoteSprites* sprites_ = nullptr;
    Tapped onTap_;
    Engine::Color buttonColour_, pageButtonColour_;
    float radius_ = 0, textDistance_ = 0;
    TweenEasing hideEasing_ = TweenEasing::BackIn, revealEasing_ = TweenEasing::BackOut;
    // Each pooled button's path position; -1 for a free one.
    std::vector<float> positions_;
    std::vector<bool> leaving_;
    std::vector<KVT::UI::KVTTweenerPtr> activeTweens_;
};

// The banter configuration's clips of the emote menu's text buttons, as
// drawn data ("banter/TBXEmoteTextBanterClips"): the hide clip plays on a
// text button before its line changes, the show clip after.
class TBXEmoteTextBanterClips : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXEmoteTextBanterClips>& t);
    static constexpr const char* TEMPLATE_PATH = "banter/TBXEmoteTextBanterClips";

    // Reads the template's clips into the banter configuration; false (and
    // the configuration untouched) when the world has no such template.
    static bool LoadInto(Engine::World& world, TBXEmoteTextBanterConfiguration& banter);

    std::shared_ptr<const Engine::Anim::AnimationClip> hideTextEmoteButton;
    std::shared_ptr<const Engine::Anim::AnimationClip> showTextEmoteButton;
};

// The same menu with its buttons along a straight line from one point to
// another (in the element's space).
class TBXEmoteBarElement : public TBXEmoteWheelElement {
public:
    Engine::Vector2 GetWorldPositionFromInterpolatePosition(float t) const override {
        return startButtonPoint + (endButtonPoint - startButtonPoint) * t;
    }
    Engine::Vector2 startButtonPoint;
    Engine::Vector2 endButtonPoint;
};

}  // namespace TBX::Emotes
