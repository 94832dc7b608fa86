#pragma once
// The owner of the table's emote screens: the person's emote menu, the
// seats' bubbles, the reply tutorial's bubble and the celebration bursts.
// The emote manager makes it at its first update and drives it each frame.
// Each screen is made from its template the first time it is asked for; a
// missing template means no such screen, and every step on it is skipped.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/events/KVTEventTarget.h"
#include "player/emotes/TBXIEmoteMenuBlockedUI.h"
#include "player/emotes/TBXIEmoteUIManager.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
}

namespace TBX::Emotes {

class TBXEmoteManager;
class TBXEmoteMenuController;
class TBXEmoteParticleSystemController;
class TBXPlayerBubblesController;
class TBXReplyBubbleController;

// The emote screens' templates: each makes its screen (initialised) under
// the parent it is given.
struct TBXEmoteLazyLoadingDefinitions {
    template <class T>
    using Template = std::function<T*(Engine::Object& parent)>;
    Template<TBXPlayerBubblesController> playerBubblesController;
    Template<TBXReplyBubbleController> replyBubbleController;
    // The reply bubble for languages with longer words.
    Template<TBXReplyBubbleController> replyBubbleControllerLarge;
    Template<TBXEmoteMenuController> emoteMenuController;
    Template<TBXEmoteParticleSystemController> particleSystemsController;
};

// As an event target it owns its listener on the UI manager's view-dismissed
// event, which goes with it.
class TBXEmoteUIManager : public TBXIEmoteUIManager, private KVT::Common::KVTEventTarget {
public:
    // The screens are made under `parent` from `definitions` (none: no
    // screens); the manager and the parent must outlive this object.
    TBXEmoteUIManager(TBXEmoteManager& manager, const TBXEmoteLazyLoadingDefinitions* definitions,
                      Engine::Object& parent);
    ~TBXEmoteUIManager() override;
    TBXEmoteUIManager(const TBXEmoteUIManager&) = delete;
    TBXEmoteUIManager& operator=(const TBXEmoteUIManager&) = delete;

    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    bool TryCloseReplyBubbleFtue() override;
    bool TryOpenReplyBubbleFtue() override;
    virtual TBXPlayerBubblesController* GetOrCreatePlayerBubblesController();
    virtual TBXReplyBubbleController* GetOrCreateReplyBubbleController();
    virtual TBXEmoteMenuController* GetOrCreateEmoteMenuController();
    virtual TBXEmoteParticleSystemController* GetOrCreateParticleSystemsController();
    // Where text button i stands from the menu: 600 units at 0, 30, 150 and
    // 180 degrees, a random angle beyond.
    virtual Engine::Vector2 GetWorldPositionOffsetForTextEmoteButtonAtIndex(int index,
                                                                            bool portrait);

    void RefreshEquippedEmoteMenu() override;
    // An open button's tap: the menu opens and the reply tutorial ends.
    void OnAvatarButtonPressed();
    void SetupEmoteMenuOpenButtons(const std::vector<Engine::UI::Button*>& buttons);
    bool emoteMenuIsActive() const;
    bool IsEmoteMenuShowing() const override;
    bool IsReplyBubbleActive() const;
    bool IsEmoteBubbleShowing(int bubbleIndex) const;
    void HandleScreenSizeChanged(bool portrait) override;
    void CancelAllAnimations(std::optional<int> page) override;

    void AddEmoteMenuBlocker(const std::string& name) override;
    void RemoveEmoteMenuBlocker(const std::string& name) override;
    void ClearEmoteMenuBlockers() override;
    bool CanOpenEmoteMenu() const override;
    void CloseEmoteMenu() override;

    // Where the menu stands (the person's seat) and the buttons that open
    // it; asked one frame after the first update.
    virtual std::optional<Engine::Vector2> GetAppUserEmoteMenuPosition() const {
        return appUserEmoteMenuPosition ? appUserEmoteMenuPosition() : std::nullopt;
    }
    virtual std::vector<Engine::UI::Button*> GetOpenEmoteMenuButtons() const {
        return openEmoteMenuButtons ? openEmoteMenuButtons() : std::vector<Engine::UI::Button*>{};
    }
    // Their sources; none: the menu stays where it is, no button opens it.
    std::function<std::optional<Engine::Vector2>()> appUserEmoteMenuPosition;
    // A point of the screens' world in the table's world, where touches are
    // reported (none: the same world).
    std::function<Engine::Vector3(Engine::Vector3)> uiWorldToTouchWorld;
    std::function<std::vector<Engine::UI::Button*>()> openEmoteMenuButtons;

    Engine::Handle<TBXPlayerBubblesController> playerBubblesController;
    Engine::Handle<TBXReplyBubbleController> replyBubbleController;
    Engine::Handle<TBXEmoteMenuController> playerEmoteMenuController;
    Engine::Handle<TBXEmoteParticleSystemController> optionalParticleSystemsController;

protected:
    TBXEmoteManager& emoteManager;
    const TBXEmoteLazyLoadingDefinitions* definitions_;
    Engine::Object& parent_;

private:
    void PlaceMenuAndWireButtons();
    // The bubbles give way while the menu is open.
    void TrackBubblesWhileMenuShows();
    void WatchTouchesOutsideTheMenu();

    std::vector<std::pair<Engine::Handle<Engine::UI::Button>, std::uint32_t>> openButtons_;
    bool firstUpdatePending_ = false;
    // Hands the menu's showing and hiding on to the bubbles while they live.
    struct BubblesGiveWay : TBXIEmoteMenuBlockedUI {
        Engine::Handle<TBXPlayerBubblesController> bubbles;
        void OnEmoteMenuShown() override;
        void OnEmoteMenuHid() override;
    } bubblesGiveWay_;
    bool bubblesTracked_ = false;
    bool placedMenu_ = false;
};

}  // namespace TBX::Emotes
