/*
 * Puts a player's name, score, avatar and fill onto the bar's widgets, passing over a widget whose
 * handle gives null. UpdateScore hands the new fill to fillState_, OnFrame advances it by the
 * world clock's real step, and ApplyFill copies the amount to the fill widget. The bar's disable
 * and destroy hooks go through FinishFill, so the widget is left at the end value and not halfway.
 */
#include "ui/shell/widgets/scorebar/KVTMultiplayerPlayerBar.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace KVT::UI {

void KVTMultiplayerPlayerBar::DescribeFields(Engine::FieldTable<KVTMultiplayerPlayerBar>& t) {
    using B = KVTMultiplayerPlayerBar;
    t.Field("nameLabelEditor", &B::nameLabelEditor)
        .Field("nameLabelTexture", &B::nameLabelTexture)
        .Field("scoreLabel", &B::scoreLabel)
        .Field("fill", &B::fill)
        .Field("fillImage", &B::fillImage)
        .Field("playerAvatar", &B::playerAvatar)
        .Field("barParticles", &B::barParticles);
}

void KVTMultiplayerPlayerBar::UpdateUsernameEditor(const std::string& name) {
    if (auto* label = nameLabelEditor.Get()) {
        label->SetText(name);
        label->GetObject().SetActive(true);
    }
    if (auto* picture = nameLabelTexture.Get()) picture->GetObject().SetActive(false);
}

void KVTMultiplayerPlayerBar::UpdateUserNameImage(std::shared_ptr<Engine::Texture> texture,
                                                  Engine::Rect rect) {
    auto* picture = nameLabelTexture.Get();
    if (!picture) return;
    const bool hasTexture = texture != nullptr;
    // The size is read now because the pointer is moved into the picture below and can't be used
    // after that.
    const float w = hasTexture ? static_cast<float>(texture->Width()) : 0.0f;
    const float h = hasTexture ? static_cast<float>(texture->Height()) : 0.0f;
    picture->SetTexture(std::move(texture));
    picture->SetUvRect(rect);
    if (!hasTexture) return;
    // A rectangle of 0.5 by 0.25 on a 512 by 128 texture gives a picture of 256 by 32.
    if (auto* r = Engine::UI::RectTransform::Of(picture->GetObject()))
        r->SetSizeDelta({rect.width * w, rect.height * h});
    picture->GetObject().SetActive(true);
    if (auto* label = nameLabelEditor.Get()) label->GetObject().SetActive(false);
}

void KVTMultiplayerPlayerBar::UpdateScore(std::int64_t score, float fillAmount,
                                          Engine::Color colour, bool animate) {
    if (auto* label = scoreLabel.Get())
        label->SetText(
            Content::LocalizationExtensions::ToDelimitedString(static_cast<std::int32_t>(score)));
    if (auto* image = fillImage.Get()) image->SetColor(colour);
    // A repeated target leaves the widget alone. With animate set, this writes only the starting
    // amount and OnFrame brings the rest.
    if (fillState_.SetFill(fillAmount, animate)) ApplyFill();
}

void KVTMultiplayerPlayerBar::SetPlayerAvatar(std::shared_ptr<Engine::Texture> texture) {
    if (auto* avatar = playerAvatar.Get()) avatar->SetTexture(std::move(texture));
}

void KVTMultiplayerPlayerBar::FireParticles() {
    // A burst that is still playing is left to run and not started again.
    if (auto* particles = barParticles.Get(); particles && !particles->IsPlaying())
        particles->Play();
}

void KVTMultiplayerPlayerBar::StopParticles() {
    if (auto* particles = barParticles.Get()) particles->Stop();
}

void KVTMultiplayerPlayerBar::OnFrame() {
    if (!fillState_.IsAnimating()) return;
    // The result is ignored on purpose: the last step returns false yet still changes the amount,
    // and ApplyFill has to write it.
    fillState_.Update(GetWorld().Clock().RealStepF());
    ApplyFill();
}

void KVTMultiplayerPlayerBar::ApplyFill() {
    if (auto* bar = fill.Get()) bar->SetFillAmount(fillState_.amount());
}

void KVTMultiplayerPlayerBar::FinishFill() {
    if (!fillState_.IsAnimating()) return;
    fillState_.Finish();
    ApplyFill();
}

}  // namespace KVT::UI
