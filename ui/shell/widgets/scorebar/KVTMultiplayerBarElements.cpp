/*
 * Drives the two player bars and the centre burst of one layout. New scores go to both bars first,
 * and then, if the multiplayer manager allows full animations, each bar slides to the height that
 * LeadHeights gives it. Every movement is held in a tween member, which lets a new one replace it
 * and lets OnDestroyed remove it. Bars and burst are optional handles, so a missing one is skipped
 * without affecting the rest.
 */
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarElements.h"

#include "engine/core/Object.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

namespace {
// A missing manager counts as no, so the bars then keep their heights.
bool ShowAllAnimations() {
    const auto* multiplayer = Common::KVTIMultiplayerManager::instance();
    return multiplayer && multiplayer->ShowAllAnimations();
}

// Ends a tween early and empties the caller's pointer, which is why it is taken by reference. The
// completion is cleared first, so it cannot run during the removal. With toEnd the target jumps to
// its final state; without it, it stays where it is.
void Drop(KVTTweenerPtr& tween, bool toEnd) {
    if (!tween) return;
    tween->ClearOnTweenCompleted();
    if (auto* manager = KVTTweenManager::instance()) manager->RemoveTweener(tween, toEnd, false);
    tween = nullptr;
}
}  // namespace

void KVTMultiplayerBarElements::DescribeFields(Engine::FieldTable<KVTMultiplayerBarElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTMultiplayerBarElements;
    // The strings are the keys that layout data uses, so a renamed member must keep its string.
    t.Field("barContainer", &E::barContainer)
        .Field("offsetFromTopOfToolbar", &E::offsetFromTopOfToolbar)
        .Field("heightReference", &E::heightReference)
        .Field("winningPlayerMeterYOffset", &E::winningPlayerMeterYOffset)
        .Field("losingPlayerMeterYOffset", &E::losingPlayerMeterYOffset)
        .Field("leadChangeAnimationDuration", &E::leadChangeAnimationDuration)
        .Field("leftPlayerBar", &E::leftPlayerBar)
        .Field("rightPlayerBar", &E::rightPlayerBar);
}

void KVTMultiplayerBarElements::UpdatePlayerNameLabels(const std::string& first,
                                                       const std::string& second) {
    if (auto* left = leftPlayerBar.Get()) left->UpdateUsernameEditor(first);
    if (auto* right = rightPlayerBar.Get()) right->UpdateUsernameEditor(second);
}

void KVTMultiplayerBarElements::UpdatePlayerNameImages(
    const std::shared_ptr<Engine::Texture>& texture, Engine::Rect first, Engine::Rect second) {
    if (auto* left = leftPlayerBar.Get()) left->UpdateUserNameImage(texture, first);
    if (auto* right = rightPlayerBar.Get()) right->UpdateUserNameImage(texture, second);
}

void KVTMultiplayerBarElements::UpdateScores(std::int64_t firstScore, float firstFill,
                                             Engine::Color firstColour, std::int64_t secondScore,
                                             float secondFill, Engine::Color secondColour,
                                             bool animate) {
    if (auto* left = leftPlayerBar.Get())
        left->UpdateScore(firstScore, firstFill, firstColour, animate);
    if (auto* right = rightPlayerBar.Get())
        right->UpdateScore(secondScore, secondFill, secondColour, animate);
    // Only the change of height depends on this setting; the scores and fills above are already
    // updated. The animate flag has no influence on the heights.
    if (!ShowAllAnimations()) return;
    const KVTBarHeights heights =
        LeadHeights(firstScore, secondScore, winningPlayerMeterYOffset, losingPlayerMeterYOffset);
    MoveBar(leftPlayerBar.Get(), heights.left, leftMove);
    MoveBar(rightPlayerBar.Get(), heights.right, rightMove);
}

void KVTMultiplayerBarElements::MoveBar(KVTMultiplayerPlayerBar* bar, int height,
                                        KVTTweenerPtr& tween) {
    if (!bar) return;
    // The old move is dropped where it stands, so the new one starts there without a jump. A bar
    // at y 10 on its way to 30 that is now sent to -30 slides from 10 to -30.
    Drop(tween, false);
    Engine::Object& target = bar->GetObject();
    const Engine::Vector3 from = target.GetTransform().LocalPosition();
    // Only y changes; x and z keep their present local values.
    tween = KVTPositionTweener::GetPooledTween(from, {from.x, static_cast<float>(height), from.z},
                                               &target, false, leadChangeAnimationDuration);
    tween->Start();
}

void KVTMultiplayerBarElements::UpdatePlayerAvatars(
    const std::shared_ptr<Engine::Texture>& first, const std::shared_ptr<Engine::Texture>& second) {
    if (auto* left = leftPlayerBar.Get()) left->SetPlayerAvatar(first);
    if (auto* right = rightPlayerBar.Get()) right->SetPlayerAvatar(second);
}

void KVTMultiplayerBarElements::FireParticles(bool left, bool right) {
    // A side fires only if it is asked for and its bar exists.
    if (auto* bar = leftPlayerBar.Get(); bar && left) bar->FireParticles();
    if (auto* bar = rightPlayerBar.Get(); bar && right) bar->FireParticles();
}

void KVTMultiplayerBarElements::FireCenterParticles() {
    auto* anim = centerParticleAnim.Get();
    // A burst still running is not restarted; the pointer is emptied by its completion or by
    // CleanUpCenterAnim.
    if (centerAnimTween || !anim) return;
    // The object is switched on before the clip is started, because StopParticles leaves it
    // inactive.
    anim->GetObject().SetActive(true);
    auto tween = KVTClipAnimationTweener::GetPooledTween(anim, nullptr, 0.0f,
                                                         KVTTweenerBase::TweenEasing::Linear,
                                                         [this] { centerAnimTween = nullptr; });
    if (!tween) return;
    // The member is set before the start, so a completion that ran at once would clear it and not
    // be overwritten afterwards.
    centerAnimTween = tween;
    centerAnimTween->Start();
}

void KVTMultiplayerBarElements::CleanUpCenterAnim() {
    // The burst jumps to its end so that the clip is not left halfway. The emptied pointer allows
    // the next burst.
    Drop(centerAnimTween, true);
}

void KVTMultiplayerBarElements::StopParticles() {
    if (auto* left = leftPlayerBar.Get()) left->StopParticles();
    if (auto* right = rightPlayerBar.Get()) right->StopParticles();
    // The tween is finished while its object is still active; the object is hidden after that.
    CleanUpCenterAnim();
    if (auto* anim = centerParticleAnim.Get()) anim->GetObject().SetActive(false);
}

float KVTMultiplayerBarElements::GetHeight() const {
    const auto* container = barContainer.Get();
    const auto* reference = heightReference.Get();
    if (!container || !reference) return 0.0f;
    // The reference's height is multiplied by the container's y scale: a height of 120 at a scale
    // of 0.5 gives 60. Either one missing gives 0.
    return container->GetObject().GetTransform().LocalScale().y * reference->Size().y;
}

void KVTMultiplayerBarElements::OnDestroyed() {
    // Nothing is moved to its end here, as the targets may be going away too. Clearing the burst's
    // completion matters most, since it captures this element.
    Drop(leftMove, false);
    Drop(rightMove, false);
    Drop(centerAnimTween, false);
}

}  // namespace KVT::UI
