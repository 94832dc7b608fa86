#pragma once
// A souvenir token (a coin) on the back of a face-down card of a souvenir
// deal. When the card is turned up the token is found: a flash on the card,
// the coin pops out (the last coin of a deal grows at the screen centre and
// shrinks back with sparkles), flies into the objective display of the
// header and lands with particles and a sound, and only then does the card
// flip to its face. Until landing the card shows its back although it counts
// as face up.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "events/travel/souvenir/KVTTravelSouvenirAudioHooks.h"
#include "events/travel/souvenir/KVTTravelSouvenirTokenAnimationParameters.h"
#include "game/base/KVTCardToken.h"

namespace Engine {
class Object;
class SpriteRenderer;
}  // namespace Engine

namespace KVT::UI {
class KVTGenericTweener;
class KVTTweenSequenceController;
}  // namespace KVT::UI

namespace KVT::Events::TravelSouvenir {

// What the tokens share: where interface coins are made and fly to, the
// particle templates and the sounds.
struct KVTTravelSouvenirTokenScene {
    // A new interface coin at a world position (covering the card coin's
    // size); none without its template.
    std::function<Engine::Object*(Engine::Vector3 at, float scale)> createUICoin;
    // The header's objective display, in the same space; none without it.
    std::function<std::optional<Engine::Vector3>()> headerTarget;
    std::function<Engine::Object*(Engine::Vector3 at)> createHeaderParticles;
    std::function<Engine::Object*(Engine::Vector3 at, float scale)> createFinalGrowParticles;
    std::function<void(const std::string& hook)> playSound;
    // A random index below `count` (the flip sound).
    std::function<int(int count)> random;
    KVTTravelSouvenirAudioHooks hooks;
};

class KVTTravelSouvenirCardToken : public Common::KVTCardToken {
public:
    using Params = KVTTravelSouvenirTokenAnimationParameters;
    static constexpr float LANDING_FLIP_DURATION = 0.23f;

    // Data fields of its template: "tokenCoin" (Object id), "flareSprite"
    // (SpriteRenderer id).
    static void DescribeFields(Engine::FieldTable<KVTTravelSouvenirCardToken>& t);

    // Rides on the card's back with its coin shown and its flare hidden.
    void Attach(Common::KVTCard& card, Common::KVTCard::Side side) override;
    void Cleanup() override;
    // The card's own animations were cut short (it was touched): a flash on
    // a face-up card ends at once, and the card snaps to its face at landing.
    void OnAnimationsCancelled() override;

    // Stops the coin (its clean-up runs) and, when asked, the flash; the
    // card shows the side it counts as showing, the coin is back on it.
    void CancelAnimation(bool cancelFlashAnimation);
    bool IsAnimating() const { return coinAnimation != nullptr; }
    float GetAnimationTimeRemaining() const;
    void PlayFlashAnimation(const Params& parameters, bool isFinalToken, bool revealedByDrag);
    std::shared_ptr<KVT::UI::KVTGenericTweener> CreateFlashAnimation(const Params& parameters,
                                                                     bool isFinalToken,
                                                                     bool revealedByDrag);
    void AnimateCoinToObjectiveHeader(const Params& parameters, std::function<void()> onCleanup,
                                      bool revealedByDrag, int numTokensFound, int totalTokens);
    Engine::Object* CreateUICoin();
    void CreateHeaderParticles();
    void CreateFinalGrowParticles(Engine::Object& uiCoin);

    Engine::Handle<Engine::Object> tokenCoin;
    Engine::Handle<Engine::SpriteRenderer> flareSprite;
    const KVTTravelSouvenirTokenScene* scene = nullptr;
    std::shared_ptr<KVT::UI::KVTTweenSequenceController> coinAnimation;
    float coinAnimationDuration = 0.0f;
    // Seconds of the running coin sequence played so far.
    float coinAnimationElapsed = 0.0f;
    std::shared_ptr<KVT::UI::KVTGenericTweener> flashAnimation;
    Engine::Handle<Engine::Object> uiCoin;
    Engine::Handle<Engine::Object> headerParticleInstance, finalGrowParticleInstance;
    Engine::Color flareColor = Engine::Color::White();
    bool cardTouchedDuringAnimation = false;

private:
    void Sound(const std::string& hook) const;
    void SetFlareAlpha(float alpha);
    void EndFlash(bool callOnComplete);
    // The coin reached the header: the card turns to its face (at once when
    // it was touched meanwhile), particles and the landing sound follow.
    void Land(int found, bool final);
};

}  // namespace KVT::Events::TravelSouvenir
