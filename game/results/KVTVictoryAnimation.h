#pragma once
// The victory banner view: a large header and a subheader, golden or blue,
// with shine, particles, a vignette and stars around the banner body. It is
// shown and hidden by the banner steps; its animation is the body popping in
// over the banner's duration.
#include <functional>
#include <string>
#include <vector>
#include "engine/anim/ClipAnimationComponent.h"

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTVictoryAnimation : public Engine::Component {
public:
    enum class VictoryColor : int { Golden = 0, Blue = 1 };

    static void DescribeFields(Engine::FieldTable<KVTVictoryAnimation> t);

    void SetHeaderText(const std::string& text, VictoryColor color, float maxFontSize,
                       float minFontSize);
    void SetSubheaderText(const std::string& text, VictoryColor color, float maxFontSize,
                          float minFontSize);
    void ShowForFullAnimations();
    // No shine, particles, vignette or stars, and the texts at their full size.
    void ShowForReducedAnimations();
    // The banner's animation, started: over duration seconds the body pops
    // in from popInScale during the first popInFraction, then holds; onDone
    // runs when it ends. The outro shrinks the body back to popInScale.
    KVTTweenerPtr PlayPopIn(float duration, std::function<void()> onDone);
    KVTTweenerPtr PlayPopOut(float duration, std::function<void()> onDone);
    // Plays the named clip of victoryAnimation (empty: its default clip)
    // once through a clip tween; none when the view has no such clip, and
    // the banner then pops in by itself.
    KVTTweenerPtr PlayClip(const std::string& name, std::function<void()> onDone);
    // That clip's length in seconds; 0 without it.
    float ClipLength(const std::string& name) const;

    // The component that plays the banner's clips, the standard banner's
    // clip (empty: the component's default), and the icon's component
    // (read by the daily-challenge banner).
    Engine::Handle<Engine::Anim::ClipAnimationComponent> victoryAnimation;
    std::string victoryAnimationClip;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> iconAnimation;

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Label> headerShadowLabel;
    Engine::Handle<Engine::UI::Label> headerBackLabel;
    Engine::Handle<Engine::UI::Label> subheaderLabel;
    Engine::Handle<Engine::UI::Label> subheaderShadowLabel;
    Engine::Handle<Engine::UI::Label> subheaderBackLabel;
    // The text materials of the two looks, for the header and subheader and
    // for their back labels (resource paths of ".material" files); the
    // shadow labels keep theirs. A look without its material tints the
    // label with the colour below instead.
    Engine::ResourceHandle<Engine::Material> goldenMaterial;
    Engine::ResourceHandle<Engine::Material> goldenBackMaterial;
    Engine::ResourceHandle<Engine::Material> blueMaterial;
    Engine::ResourceHandle<Engine::Material> blueBackMaterial;
    Engine::Color goldenColor{1.0f, 0.84f, 0.25f, 1};
    Engine::Color goldenBackColor{0.55f, 0.3f, 0.05f, 1};
    Engine::Color blueColor{0.45f, 0.8f, 1.0f, 1};
    Engine::Color blueBackColor{0.05f, 0.2f, 0.5f, 1};
    Engine::Handle<Engine::UI::RectTransform> canvasSquare;
    Engine::Handle<Engine::Object> particleParent;
    Engine::Handle<Engine::Object> shineCircle;
    Engine::Handle<Engine::Object> vignette;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> quadStars;
    // The length of the banner's animation, seconds.
    float animationDuration = 2.5f;
    // How the body grows in at the start of the animation.
    float popInScale = 0.6f;
    float popInFraction = 0.15f;

private:
    void SetTexts(const std::string& text, VictoryColor color, float maxFontSize, float minFontSize,
                  const Engine::Handle<Engine::UI::Label>& main,
                  const Engine::Handle<Engine::UI::Label>& back,
                  const Engine::Handle<Engine::UI::Label>& shadow);
};

}  // namespace KVT::UI
