#pragma once
// What the controller asks of the Rummy game manager: the user settings, the
// deal filters library, the bot assets, the fresh-install flag, the screen's
// orientation, the seats' avatars and the card-game sub-managers. The app's
// game manager implements it;
// tests give a small record.
#include <memory>

#include "game/bots/data/RummyBotDefinitionsLibrary.h"
#include "game/bots/deals/RummyDealFiltersLibraryObject.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/controller/tbx/TBXISubManagerFinder.h"

namespace Rummy::Controller {

class RummyIGameManager : public TBX::Common::TBXISubManagerFinder {
public:
    virtual ~RummyIGameManager() = default;
    virtual RummyUserSettings& gameSettings() = 0;
    // None when the scene has no filters library: every deal is unfiltered.
    virtual const Bots::RummyDealFiltersLibraryObject* dealFiltersLibrary() const = 0;
    virtual const Bots::RummyBotDefinitionsLibrary& botDefinitions() const = 0;
    virtual bool isFreshInstall() const { return false; }
    virtual bool isInitialized() const { return true; }
    // The screen keeps its present orientation (portrait stays portrait,
    // landscape stays landscape) until it is given back the orientations the
    // person's setting allows.
    virtual void LockScreenToCurrentOrientation() = 0;
    virtual void RestoreScreenToSupportedOrientations() = 0;
    // The avatar manager shows every seat's avatar again.
    virtual void UpdateAllAvatars() = 0;
};

}  // namespace Rummy::Controller
