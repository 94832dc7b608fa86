/*
 * Answers the manager and logic interfaces from one object with fixed values: a game in progress
 * with touchable cards, but no stacks, camera, playfield or deal.
 */
#pragma once
// The game manager and its logic as far as the card flips go: an event
// kind's tests trigger its card-flipped event.
#include <span>

#include "game/base/KVTCard.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Events::Testing {

struct FlippingGame : Common::KVTIGameManagerBase, Common::KVTIGameLogicBase {
    Engine::Camera* gameCamera() const override { return nullptr; }
    std::span<const Engine::Handle<Common::KVTCardStack>> GetAllStacksArray() const override {
        return {};
    }
    float cardDragTweeningDuration() const override { return 0; }
    UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    Common::KVTIGameLogicBase* gameLogicBase() const override {
        // The object is its own logic, so a test reaches both interfaces through one instance. The
        // cast is needed because the method is const but returns a mutable pointer; changing state
        // through it is valid only if the object wasn't declared const.
        return const_cast<FlippingGame*>(this);
    }
    void OnTouchStarted(Engine::Vector3) override {}
    void OnTouch(Engine::Vector3) override {}
    void OnTouchEnded(Engine::Vector3) override {}
    void BringCardGroupToFront(Common::KVTTouchCardGroup&) override {}
    bool CanCardsBeTouchedRightNow() const override { return true; }
    const Common::KVTCardFaceDefinition* CurrentCardFace() const override { return nullptr; }
    Playfield::KVTPlayfield* playfieldBase() const override { return nullptr; }
    // Null although IsGameInProgress answers true, so code under test that needs a deal must get
    // it elsewhere.
    const Common::KVTDealBase* currentDeal() const override { return nullptr; }
    bool IsGameInProgress() const override { return true; }
};

}  // namespace KVT::Events::Testing
