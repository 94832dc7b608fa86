#pragma once
// The screen component of one promotion spot: a button with the promotion's
// picture and the promoted app's title. It stays hidden until the
// cross-promotion manager has a promotion ready for its tag, fills itself
// then (and again at every later ready event of the tag), and passes
// impressions and taps back to the manager.
//
// A video creative plays into a render texture of the image's recorded size
// (160 by 160 without a record) through a video player among the button's
// children, while the button is shown; hidden, the video stops and its
// texture goes.
//
// Data fields: "crossPromoTag" (text), "button" (a KVTTMPButton id; its label
// shows the title), "image" (a RawImage id).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/results/KVTICrossPromoButton.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine
namespace Engine::Video {
class VideoPlayer;
}
namespace KVT::UI {
class KVTTweenSequenceController;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoButton : public UI::KVTICrossPromoButton {
public:
    // The results screen's view of the spot.
    bool IsReady() const override { return IsCrossPromoButtonReady(); }
    void Initialize() override { Init(); }
    void RecordImpression() override { ImpressionAction(); }
    std::string tag() const override { return crossPromoTag; }
    Engine::Vector2 GetPromoImageSize() const override { return GetCrossPromoImageSize(); }

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoButton>& t);

    void Init();
    virtual bool IsCrossPromoButtonReady() const;
    virtual void SetupCrossPromoButton();
    void SetImageAndTitle(std::shared_ptr<Engine::Texture> texture, const std::string& title);
    void SetAnimatedImageAndTitle(const std::string& videoPath, const std::string& title,
                                  const std::string& maskMaterial);
    void ImpressionAction();
    void ClickAction();
    // The design size recorded on the image; (0, 0) without an image or record.
    Engine::Vector2 GetCrossPromoImageSize() const;
    // Rises by height 1, falls to the drop depth below rest, rises by height 2
    // and falls back, as four tweens of the sequence starting at `delay`.
    void AnimateButtonPulse(UI::KVTTweenSequenceController& sequence, float pulseHeight1,
                            float pulseHeight2, float dropHeight, float upDuration1,
                            float upDuration2, float dropDuration, float delay,
                            UI::KVTTweenerBase::TweenEasing easing);
    // A playing video keeps the frame rate up while the button shows.
    bool CrossPromoButtonFrameRateBlocker() const;

    std::string crossPromoTag;
    Engine::Handle<UI::KVTTMPButton> button;
    Engine::Handle<Engine::UI::RawImage> image;
    // Found among the children when a video creative is set up.
    Engine::Handle<Engine::Video::VideoPlayer> animatedImageVideoPlayer;
    // The video's target, made once (and again after the button was hidden).
    std::shared_ptr<Engine::Texture> animatedImageRenderTexture;
    std::shared_ptr<Engine::Material> originalMaterial;
    // The image's rectangle, remembered by Init; the pulse moves it.
    Engine::Handle<Engine::UI::RectTransform> buttonImageTransform;
    bool hasOriginalMaterial = false;
    std::string currentVideoPath;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetShown(bool shown);
    void OnVideoPrepared();
    std::shared_ptr<Engine::Texture> MakeAnimatedImageRenderTexture() const;
    bool subscribed_ = false;
    bool preparedListenerAdded_ = false;
    // The one click listener this button keeps on its button.
    std::uint32_t clickListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace KVT::CrossPromotion
