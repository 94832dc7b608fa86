// The daily challenges' trophy room and their paged introduction. Both are
// reached only through a daily-challenge manager, which this game lacks.
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

Common::KVTITrophyRoomScreen* KVTUIManager::trophyRoomScreen() const {
    return dynamic_cast<Common::KVTITrophyRoomScreen*>(trophyRoom.Get());
}

Common::KVTITrophyRoomScreen* KVTUIManager::ShowTrophyRoom(
    const Common::KVTIDailyChallengesArchives* archives) {
    Common::KVTITrophyRoomScreen* room = trophyRoomScreen();
    if (room) {
        room->ResetTrophyRoom();
    } else {
        // The room is the daily challenges' own: built by its type name from
        // the template and held through its interfaces.
        auto* built = InstantiateEntry<KVTIMultiLayoutUI>("trophyRoomPopupPath",
                                                          uiRoot ? &uiRoot->GetObject() : nullptr);
        room = dynamic_cast<Common::KVTITrophyRoomScreen*>(built);
        auto* component = dynamic_cast<Engine::Component*>(built);
        if (!room || !component || !dynamic_cast<KVTIPresentableUIView*>(built)) {
            if (component) World().DestroyNow(component->GetObject());
            return nullptr;
        }
        trophyRoom = component;
        Engine::Handle<Engine::Component> handle = component;
        room->InitRoom(archives, [this, handle] {
            if (auto* r = dynamic_cast<KVTIPresentableUIView*>(handle.Get())) DismissView(r);
        });
        room->SetHelpButtonCallback([this] { ShowDailyChallengeFTUE(true); });
        room->SetSolvedTextFormat(GetTrophyRoomSolvedTextFormat());
    }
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
    intro->ShowPage(openToLastPage ? intro->GetPageCount() - 1 : 0);
    Engine::Handle<KVTDailyChallengeFTUEController> handle = intro;
    intro->SetOnCloseButtonPressed([this, handle] {
        if (auto* i = handle.Get()) DismissView(i, nullptr, {}, true, true, true);
    });
    ShowView(intro);
    PauseGameplayTimer();
    return intro;
}

}  // namespace KVT::UI
