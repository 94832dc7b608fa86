#pragma once
// One player's bar of the multiplayer score bar: the name as text or as a
// rendered picture, the avatar, the score and a fill that animates from
// where it stands to the new value.
//
// Data fields: "nameLabelEditor", "scoreLabel" (Label ids),
// "nameLabelTexture", "playerAvatar" (RawImage ids), "fill" (a
// KVTHorizontalFill id), "fillImage" (an Image id), "barParticles" (a
// ParticleEmitter id).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarLogic.h"

namespace KVT::UI {

class KVTMultiplayerPlayerBar : public Engine::Component {
public:
    static constexpr float FILL_TWEEN_DURATION = KVTPlayerBarFill::FILL_TWEEN_DURATION;
    static constexpr KVTTweenerBase::TweenEasing FILL_TWEEN_EASING =
        KVTTweenerBase::TweenEasing::QuadOut;
    static constexpr const char* MULTIPLAYER_SCORE_FORMAT = "{0}";

    static void DescribeFields(Engine::FieldTable<KVTMultiplayerPlayerBar>& t);

    // The name as text: the label shows, the picture hides.
    void UpdateUsernameEditor(const std::string& name);
    // The name as a picture: the texture's rectangle (in 0..1) as texture
    // coordinates, sized to it. Without a texture only texture and
    // rectangle are taken.
    void UpdateUserNameImage(std::shared_ptr<Engine::Texture> texture, Engine::Rect rect);
    void UpdateScore(std::int64_t score, float fill, Engine::Color colour, bool animate);
    void SetPlayerAvatar(std::shared_ptr<Engine::Texture> texture);
    void FireParticles();
    void StopParticles();
    const KVTPlayerBarFill& fillState() const { return fillState_; }

    Engine::Handle<Engine::UI::Label> nameLabelEditor;
    Engine::Handle<Engine::UI::RawImage> nameLabelTexture;
    Engine::Handle<Engine::UI::Label> scoreLabel;
    Engine::Handle<KVTHorizontalFill> fill;
    Engine::Handle<Engine::UI::Image> fillImage;
    Engine::Handle<Engine::UI::RawImage> playerAvatar;
    Engine::Handle<Engine::ParticleEmitter> barParticles;

protected:
    void OnFrame() override;
    // A running fill ends at its end value when the bar goes away.
    void OnDisabled() override { FinishFill(); }
    void OnDestroyed() override { FinishFill(); }

private:
    void ApplyFill();
    void FinishFill();

    KVTPlayerBarFill fillState_;
};

}  // namespace KVT::UI
