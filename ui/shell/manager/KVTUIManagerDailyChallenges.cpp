// The daily challenges' trophy room and their paged introduction. Both are
// reached only through a daily-challenge manager, which this game lacks.
#include "engine/ui/ScrollRect.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

// Bundles what the daily-challenge screens need from the shell as callbacks. Those that go through
// the game manager do nothing while there is none.
Common::KVTDailyChallengesScreenServices KVTUIManager::DailyChallengesScreenServices() {
    using Common::KVTGameManagerBase;
    Common::KVTDailyChallengesScreenServices s;
    s.viewStack = this;
    s.onDailyChallengesMenuPlayPressed = [this] { OnDailyChallengesMenuPlayPressed(); };
    // The game manager is asked when the screen needs it: it may come and go
    // while the screens are kept.
    s.attemptDisplayMonthExpirationPopup = [] {
        if (auto* gm = KVTGameManagerBase::instance())
            gm->AttemptDisplayDailyChallengeMonthExpirationPopup();
    };
    s.addFrameRateBlocker = [](const void* owner, std::function<bool()> blocker) {
        if (auto* gm = KVTGameManagerBase::instance())
            gm->AddFrameRateLimiterBlocker(owner, std::move(blocker));
    };
    s.removeFrameRateBlocker = [](const void* owner) {
        if (auto* gm = KVTGameManagerBase::instance()) gm->RemoveFrameRateLimiterBlocker(owner);
    };
    s.watchScrollView = [](Engine::UI::ScrollRect& scroll) {
        if (auto* gm = KVTGameManagerBase::instance())
            gm->FrameRateLimiterObserveScrollRect(scroll);
    };
    s.openNotificationSettings = [] { Common::KVTUtil::OpenAppNotificationsPage(); };
    s.dealDailyChallenge = [] {
        auto* gm = KVTGameManagerBase::instance();
        // Either a missing game manager or a missing logic object leaves this null, and then no
        // deal is made.
        if (Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr)
            logic->DealDailyChallengeBasedOnDescriptionDate(
                Common::KVTDealDescription(Common::KVTDealBase::Type::Daily, ""), false);
    };
    return s;
}

// Null when no room has been built, when the one held was destroyed, or when it lacks the
// interface; ShowTrophyRoom then builds a new one.
Common::KVTITrophyRoomScreen* KVTUIManager::trophyRoomScreen() const {
    return dynamic_cast<Common::KVTITrophyRoomScreen*>(trophyRoom.Get());
}

Common::KVTITrophyRoomScreen* KVTUIManager::ShowTrophyRoom(
    const Common::KVTIDailyChallengesArchives* archives) {
    Common::KVTITrophyRoomScreen* room = trophyRoomScreen();
    if (room) {
        // A room that still exists is reset and shown again with the callbacks it already has;
        // archives is passed on only when a room is built.
        room->ResetTrophyRoom();
    } else {
        // The room is the daily challenges' own: built by its type name from
        // the template and held through its interfaces.
        auto* built = InstantiateEntry<KVTIMultiLayoutUI>("trophyRoomPopupPath",
                                                          uiRoot ? &uiRoot->GetObject() : nullptr);
        room = dynamic_cast<Common::KVTITrophyRoomScreen*>(built);
        auto* component = dynamic_cast<Engine::Component*>(built);
        // The room must offer three things: its own interface, a component to hold by handle and a
        // view to put on the stack. If one is missing the new object is destroyed at once, so that
        // no unusable room stays in the world.
        if (!room || !component || !dynamic_cast<KVTIPresentableUIView*>(built)) {
            if (component) World().DestroyNow(component->GetObject());
            return nullptr;
        }
        // Stored only after the checks, so a rejected room never reaches the member.
        trophyRoom = component;
        // The close callback holds a handle, not a pointer, so a press after the room is destroyed
        // finds null and does nothing.
        Engine::Handle<Engine::Component> handle = component;
        room->InitRoom(
            archives,
            [this, handle] {
                if (auto* r = dynamic_cast<KVTIPresentableUIView*>(handle.Get())) DismissView(r);
            },
            DailyChallengesScreenServices());
        room->SetHelpButtonCallback([this] { ShowDailyChallengeFTUE(true); });
        room->SetSolvedTextFormat(GetTrophyRoomSolvedTextFormat());
    }
    // Reached by a new and a reused room alike. The member holds a plain component, so the view
    // interface is cast for again.
    ShowView(dynamic_cast<KVTIPresentableUIView*>(trophyRoom.Get()));
    if (auto* dc = Common::KVTIDailyChallengesManager::instance()) dc->OnTrophyRoomViewed();
    return room;
}

std::string KVTUIManager::GetTrophyRoomSolvedTextFormat() const {
    return Text("TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT");
}

KVTDailyChallengeFTUEController* KVTUIManager::ShowDailyChallengeFTUE(bool openToLastPage) {
    LogEvent(KVTUIManagerServices::Routing::Flurry, "FTUE_Daily", {});
    auto* intro = InstantiateEntry<KVTDailyChallengeFTUEController>("dailyChallengeFTUEPath");
    if (!intro) return nullptr;
    // Pages count from zero: with 4 pages the last is 4 - 1 = 3. The trophy room's help button
    // asks for that one; otherwise the introduction opens at page 0.
    intro->ShowPage(openToLastPage ? intro->GetPageCount() - 1 : 0);
    Engine::Handle<KVTDailyChallengeFTUEController> handle = intro;
    intro->SetOnCloseButtonPressed([this, handle] {
        if (auto* i = handle.Get()) DismissView(i, nullptr, {}, true, true, true);
    });
    ShowView(intro);
    // Reached only once the introduction is on the stack, so a missing template does not stop the
    // timer.
    PauseGameplayTimer();
    return intro;
}

}  // namespace KVT::UI
