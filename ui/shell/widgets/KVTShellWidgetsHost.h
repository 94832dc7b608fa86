#pragma once
// What the shell's widgets ask of the UI manager above them, reached without
// naming it: the view stack, the header and toolbar it keeps, the banner-ad
// switches per space, the banner height, whether a multiplayer match runs and
// the audio hooks. The UI manager creates one host and fills in what it has;
// a widget whose service is missing goes on without it.
#include <functional>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"

namespace KVT::UI {

class KVTUIManagerBaseCore;
class KVTToggleableContainerBase;
class KVTHeaderController;
class KVTToolbarController;

class KVTShellWidgetsHost : public Common::KVTSingletonBehaviour<KVTShellWidgetsHost> {
public:
    KVTUIManagerBaseCore* viewStack = nullptr;
    KVTHeaderController* inGameHeader = nullptr;
    KVTToolbarController* toolBar = nullptr;
    std::function<bool()> headerPlayfieldBannerAdEnabled;
    std::function<bool()> toolbarPlayfieldBannerAdEnabled;
    std::function<bool()> playfieldBannerAdsAvailable;
    // True in this game: the header counts the banner spacer's real height.
    bool useTrueBannerSizeForHeaderHeight = true;
    // The banner's height in canvas units.
    std::function<float()> bannerUIAdjustedHeight;
    std::function<bool()> isPlayingMultiplayerMatch;
    std::function<void(std::string_view hook)> playAudioHook;
    // The ad manager's banner-ready event; none when the app has no ad manager.
    // (The toolbar reaches the cross-promotion manager through its instance.)
    Common::KVTEvent<>* onBannerAdReady = nullptr;
    // Makes the events' playfield button visible (the events hub's, else the
    // weekly events'), when there is one.
    std::function<void()> showEventsPlayfieldButton;
    // The UI manager's toolbar slide (the bars above the toolbar follow it);
    // without it the toolbar itself slides.
    std::function<void(bool show, std::function<void()> onComplete)> setToolbarShowing;
    // The game manager's hand setting; right-handed when none is given.
    std::function<bool()> isRightHandMode;

    static KVTUIManagerBaseCore* ViewStack();
    // A bar's sliding panel moves within the view stack's screen: while the
    // stack waits to apply a size change, its moves are instant.
    static void BindToViewStack(KVTToggleableContainerBase& container);
    static KVTHeaderController* Header();
    static KVTToolbarController* Toolbar();
    static bool HeaderBannerAdEnabled();
    static bool ToolbarBannerAdEnabled();
    static bool BannerAdsAvailable();
    static bool UseTrueBannerSizeForHeaderHeight();
    static float BannerUIAdjustedHeight();
    static bool IsPlayingMultiplayerMatch();
    static void PlayAudioHook(std::string_view hook);
    static bool IsTablet();
    static void SetToolbarShowing(bool show, std::function<void()> onComplete);
    static bool IsRightHandMode();
};

}  // namespace KVT::UI
