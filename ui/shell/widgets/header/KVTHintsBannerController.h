#pragma once
// The strip that shows a hint text over the table: one element per layout,
// faded in, held and faded out on the tween engine. The HUD sets its width
// and place; the hint logic sets its text and shows it. The text fades with
// its strip: white text keeps its contrast on the felt long after the dark
// strip has melted into it, so the text's own group follows the strip's
// fade once more (its alpha is the strip's squared) and is gone when the
// strip is.
//
// Element data fields: "layoutType", "hintBanner" (an Image id), "hintLabel"
// (a Label id). Controller data fields: "layoutPrefabs", "hintFadeTarget" (a
// CanvasGroup id).
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTCanvasGroupAlphaTweener;

class KVTHintsBannerElements : public Engine::Component, public KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<KVTHintsBannerElements>& t);
    const KVTLayout& layoutType() const override { return _layoutType; }

    KVTLayout _layoutType;
    Engine::Handle<Engine::UI::Image> hintBanner;
    Engine::Handle<Engine::UI::Label> hintLabel;
};

class KVTHintsBannerController : public KVTMultiLayoutUI<KVTHintsBannerElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTHintsBannerController> t);

    void SetHintText(const std::string& text);
    void SetWidth(float width);
    float GetHeight() const;
    void SetCanvasPosition(Engine::Vector2 point);
    // Fades the text in, holds it for showTime and fades it out; a negative
    // fadeOutDuration leaves it up until CancelHintUI. Each call starts its
    // fades afresh: a banner still fading from an earlier call is replaced,
    // and only this call's completion is kept.
    void ShowBannerWithText(const std::string& text, float fadeInDuration, float showTime,
                            float fadeOutDuration, std::function<void()> onFadeOutComplete);
    // Stops both fades where they are, without their completions, and hides
    // the banner.
    void CancelHintUI();

    Engine::Handle<Engine::UI::CanvasGroup> hintFadeTarget;
    // Run on each element as Init makes it: the owner's look (size, colours,
    // fonts) over the template's.
    std::function<void(KVTHintsBannerElements&)> styleElement;
    std::shared_ptr<KVTCanvasGroupAlphaTweener> fadeInTweener;
    std::shared_ptr<KVTCanvasGroupAlphaTweener> fadeOutTweener;

protected:
    void OnDestroyed() override { StopFades(); }
    void OnEndOfFrame() override { FadeTextWithStrip(); }
    void CreateLayoutInstance(const TemplatePtr& elementTemplate) override;

private:
    void StopFades();
    void FadeTextWithStrip();
};

}  // namespace KVT::UI
