#pragma once
// What touch input and the playfield ask of optional features: the ad manager,
// the travel-souvenir, holiday and weekly events and the mini-game host. Each
// feature's manager implements its interface and registers as its instance; a
// feature whose manager is absent is skipped.
#include "engine/math/Vector3.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIGameLogicBase;
class KVTTouchCardGroup;

class KVTIAdManager : public KVTSingletonBehaviour<KVTIAdManager> {
public:
    // True while an ad covers the table: touch input treats the pointer as up.
    virtual bool ShouldIgnoreInputBelowAd() const = 0;
    // Called on every frame with the pointer down.
    virtual void OnTouchCheckCancelAdShowing() = 0;

protected:
    KVTIAdManager() = default;
};

class KVTITravelSouvenirEventsManager
    : public KVTSingletonBehaviour<KVTITravelSouvenirEventsManager> {
public:
    virtual bool IsFeatureAvailable() const = 0;
    virtual bool IsPlayingEventDeal() const = 0;
    virtual void OnCardsDragStarted(KVTTouchCardGroup& group) = 0;
    // Removes every card token; the pool is cleared when asked.
    virtual void RemoveAllTokens(bool clearPool) = 0;

protected:
    KVTITravelSouvenirEventsManager() = default;
};

// An event whose current deal objective may take over a tap move.
class KVTIObjectiveTapMoveOverride {
public:
    virtual ~KVTIObjectiveTapMoveOverride() = default;
    virtual bool IsFeatureAvailable() const = 0;
    // True when the objective handled the tap itself.
    virtual bool AttemptOverrideTapToMoveLogic(KVTIGameLogicBase& gameLogic,
                                               KVTTouchCardGroup& group) = 0;
};

class KVTIHolidayEventsManager : public KVTSingletonBehaviour<KVTIHolidayEventsManager>,
                                 public KVTIObjectiveTapMoveOverride {
public:
    virtual bool IsPlayingEventDeal() const = 0;

protected:
    KVTIHolidayEventsManager() = default;
};

class KVTIWeeklyEventsManager : public KVTSingletonBehaviour<KVTIWeeklyEventsManager>,
                                public KVTIObjectiveTapMoveOverride {
protected:
    KVTIWeeklyEventsManager() = default;
};

class KVTIMiniGameManager : public KVTSingletonBehaviour<KVTIMiniGameManager> {
public:
    virtual bool IsMiniGameActive() const = 0;
    // Touches on the table, at their world point, while a mini-game may use them.
    virtual void OnTouchStarted(Engine::Vector3 worldPoint) = 0;
    virtual void OnTouchEnded(Engine::Vector3 worldPoint) = 0;

protected:
    KVTIMiniGameManager() = default;
};

}  // namespace KVT::Common
