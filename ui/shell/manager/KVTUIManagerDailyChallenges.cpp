// The daily challenges' trophy room and their paged introduction. Both are
// reached only through a daily-challenge manager, which this game lacks.
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTTrophyRoomPopupController* KVTUIManager::ShowTrophyRoom(
    const Common::KVTIDailyChallengesArchives* archives) {
    KVTTrophyRoomPopupController* room = trophyRoom.Get();
    if (room) {
        room->ResetTrophyRoom();
    } else {
        room = InstantiateEntry<KVTTrophyRoomPopupController>(
            "trophyRoomPopupPath", uiRoot ? &uiRoot->GetObject() : nullptr);
        if (!room) return nullptr;
        trophyRoom = room;
        Engine::Handle<KVTTrophyRoomPopupController> handle = room;
        room->Init(archives, [this, handle] {
            if (auto* r = handle.Get()) DismissView(r);
        });
        room->SetHelpAction([this] { ShowDailyChallengeFTUE(true); });
        room->SetSolvedTextFormat(GetTrophyRoomSolvedTextFormat());
    }
    ShowView(room);
    if (auto* dc = Common::KVTIDailyChallengesManager::instance()) dc->OnTrophyRoomViewed();
    return room;
}

std::string KVTUIManager::GetTrophyRoomSolvedTextFormat() const {
    return Text("TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT");
}

KVTDailyChallengeFTUEController* KVTUIManager::ShowDailyChallengeFTUE(bool openToLastPage) {
    LogEvent("FTUE_Daily");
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
