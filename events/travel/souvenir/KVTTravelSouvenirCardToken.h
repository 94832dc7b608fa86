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
#include "events/travel/souvenir/KVTTravelSouvenirTokenAnimationParameters.h"
#include "game/base/KVTCardToken.h"

namespace Engine {
class Camera;
class Object;
class SpriteRenderer;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Audio {
class KVTAudioHook;
class KVTTravelSouvenirAudioHooks;
}  // namespace KVT::Audio
namespace KVT::UI {
class KVTGenericTweener;
class KVTTweenSequenceController;
}  // namespace KVT::UI

namespace KVT::Events::TravelSouvenir {

// What the tokens share: the table's camera and the UI manager's canvas the
// interface coins cross over to, the in-game header they fly under and its
// objective progress display they land in, their templates and the sounds.
struct KVTTravelSouvenirTokenScene {
    // The table's camera: the card coins are seen through it.
    std::function<Engine::Camera*()> gameCamera;
    // The UI manager's main canvas.
    std::function<Engine::UI::Canvas*()> mainCanvas;
    // The in-game header (the interface coins' parent) and its objective
    // progress display.
    std::function<Engine::Object*()> inGameHeader;
    std::function<Engine::UI::RectTransform*()> objectiveProgressDisplay;
    // A new interface coin from its template under the parent; none
    // without the template.
    std::function<Engine::UI::RectTransform*(Engine::Object& parent)> createUICoin;
    // Particles from their templates under the parent (the token places
    // them), playing; none without the template.
    std::function<Engine::Object*(Engine::Object& parent)> createHeaderParticles;
    std::function<Engine::Object*(Engine::Object& parent)> createFinalGrowParticles;
    // The core audio hooks' souvenir set (none: the tokens are silent) and
    // how one of its hooks plays.
    std::function<const Audio::KVTTravelSouvenirAudioHooks*()> audioHooks;
    std::function<void(Audio::KVTAudioHook*)> playHook;
    // A random index below `count` (the flip sound).
    std::function<int(int count)> random;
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
    // The interface coin under the in-game header over the card coin: its
    // screen point turned into a point of the main canvas, its size that of
    // the card coin as the canvas shows it. None without the cameras, the
    // canvas, the header or the coin's template.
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
    const Audio::KVTTravelSouvenirAudioHooks* Hooks() const;
    void Sound(Audio::KVTAudioHook* hook) const;
    void SetFlareAlpha(float alpha);
    void EndFlash(bool callOnComplete);
    // The coin reached the header: the card turns to its face (at once when
    // it was touched meanwhile), particles and the landing sound follow.
    void Land(int found, bool final);
};

}  // namespace KVT::Events::TravelSouvenir
