/*
 * Drives one layout of the plain avatar selector: it feeds the carousel with cells, follows where
 * it comes to rest and reports the chosen avatar's id. Enabling the layout or loading a list
 * starts a countdown at the ends of frames, which leads to a reload, a centring jump and then one
 * redecoration of the cells. The selected index is the state that joins these steps: a resting
 * carousel updates it, the back button returns it to the user's avatar, and the done button snaps
 * once more before using it.
 */
#include "player/screens/KVTAvatarSelectorElements.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "foundations/logging/KVTLogger.h"
#include "player/screens/KVTNonDrawingGraphic.h"

namespace KVT::UI {

void KVTAvatarSelectorElements::DescribeFields(Engine::FieldTable<KVTAvatarSelectorElements>& t) {
    using E = KVTAvatarSelectorElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("cellTemplate", &E::cellTemplate)
        .Field("multiplayerAvatarScroller", &E::multiplayerAvatarScroller)
        .Field("footerText", &E::footerText)
        .Field("backButton", &E::backButton)
        .Field("doneButton", &E::doneButton);
}

void KVTAvatarSelectorElements::OnCreated() {
    Engine::Handle<KVTAvatarSelectorElements> self(this);
    const auto wire = [self](KVTButton* b, void (KVTAvatarSelectorElements::*action)()) {
        // Buttons are optional in a layout, so an absent one is skipped.
        if (!b) return;
        b->onClick.AddListener([self, action] {
            if (auto* e = self.Get()) (e->*action)();
        });
    };
    wire(backButton.Get(), &KVTAvatarSelectorElements::PressBack);
    wire(doneButton.Get(), &KVTAvatarSelectorElements::PressDone);
    // The template is a pattern for the carousel's cells, so it is hidden itself.
    if (auto* cell = cellTemplate.Get()) cell->GetObject().SetActive(false);
}

void KVTAvatarSelectorElements::OnEnabled() {
    // The countdown goes 2, 1, 0 over two ends of frame, and Centre runs on the second.
    needsCentering = 2;
}

void KVTAvatarSelectorElements::LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                                          AvatarTextureSource source) {
    avatars = std::move(list);
    textures = std::move(source);
    // An inactive layout needs no countdown here, since OnEnabled starts one when it becomes
    // active.
    if (GetObject().IsActiveInHierarchy()) needsCentering = 2;
}

void KVTAvatarSelectorElements::Reload() {
    // A negative index means nothing is selected yet, so the user's avatar is taken, or 0 if that
    // is negative too. An existing selection survives a reload.
    if (snappedIndex < 0) snappedIndex = std::max(0, AvatarOffsetIndex());
    auto* c = multiplayerAvatarScroller.Get();
    if (!c) return;
    // The delegate must be set before ReloadData, which needs it for the cell count, sizes and
    // views.
    c->setCarouselDelegate(this);
    c->ReloadData();
}

void KVTAvatarSelectorElements::OnFrame() {
    auto* c = multiplayerAvatarScroller.Get();
    if (!c) return;
    // The limiter is held from the carousel's first move until it rests;
    // where it rests after a drag is the snapped avatar.
    const bool moving = c->IsScrolling() || c->IsSnapTweenRunning();
    // Acting only on a change gives one pause when movement starts and one resume when it ends,
    // not one per frame.
    if (moving == carouselMoving) return;
    carouselMoving = moving;
    if (moving) {
        if (pauseFrameRateLimiter) pauseFrameRateLimiter();
        return;
    }
    if (resumeFrameRateLimiter) resumeFrameRateLimiter();
    // The remainder brings a cell index back into the list: cell 7 of 5 avatars is avatar 2. With
    // no nearest cell the former selection stays.
    if (const int count = Count(); count > 0 && c->NearestCellToCenter() >= 0)
        snappedIndex = c->NearestCellToCenter() % count;
}

void KVTAvatarSelectorElements::OnEndOfFrame() {
    if (needsCentering > 0) {
        if (--needsCentering == 0) Centre();
        // Redecoration waits while centring is pending, because the cells' distances are about to
        // change.
        return;
    }
    if (!needsVisualUpdates) return;
    needsVisualUpdates = false;
    if (auto* c = multiplayerAvatarScroller.Get()) c->DecorateActiveCells();
}

void KVTAvatarSelectorElements::Centre() {
    Reload();
    auto* c = multiplayerAvatarScroller.Get();
    const int count = Count();
    if (!c || count == 0) return;
    if (!c->HasValidLayout()) {
        // A count of 1 makes Centre run again at the next end of frame, and so on until the layout
        // is valid.
        needsCentering = 1;  // again once the carousel has its layout
        return;
    }
    // This carousel does not repeat its cells: a lap further on is the same avatar.
    c->JumpToDataIndex(CenteringDataIndex(snappedIndex, count) % count);
    SnapAtOnce();
    // The gaps between cells take drags too.
    if (auto* content = c->content.Get();
        content && !content->GetObject().Find<Engine::UI::Graphic>())
        content->GetObject().Add<KVTNonDrawingGraphic>();
    needsVisualUpdates = true;
}

// Puts the nearest cell in the middle by a direct jump and selects it. Centre and PressDone both
// use it, so the selection matches the picture in the middle.
void KVTAvatarSelectorElements::SnapAtOnce() {
    auto* c = multiplayerAvatarScroller.Get();
    const int count = Count();
    if (!c || count == 0) return;
    const int nearest = c->NearestCellToCenter();
    if (nearest < 0) return;
    c->JumpToDataIndex(nearest);
    snappedIndex = nearest % count;
}

void KVTAvatarSelectorElements::PressBack() {
    snappedIndex = AvatarOffsetIndex();  // the selection returns to the user's avatar
    if (onBackButtonPressed) onBackButtonPressed();
}

void KVTAvatarSelectorElements::PressDone() {
    // Done may be pressed while the carousel is still moving, before OnFrame has updated the
    // selection, so it is settled here first.
    SnapAtOnce();
    if (!onDoneButtonPressed || snappedIndex < 0 || snappedIndex >= Count()) return;
    // An empty entry in the list has no id to report, so the press then does nothing.
    if (const auto& avatar = (*avatars)[static_cast<std::size_t>(snappedIndex)])
        onDoneButtonPressed(avatar->UniqueId());
}

int KVTAvatarSelectorElements::GetNumberOfCells(KVTRecyclingScrollList&) {
    return Count();
}

float KVTAvatarSelectorElements::GetCellViewSize(KVTRecyclingScrollList&, int) {
    const auto* cell = cellTemplate.Get();
    return cell ? cell->cellSize : 0.0f;
}

KVTRecyclingCellView* KVTAvatarSelectorElements::GetCellView(KVTRecyclingScrollList& list,
                                                             int dataIndex, int) {
    auto* original = cellTemplate.Get();
    auto* view =
        original ? dynamic_cast<KVTAvatarSelectorCell*>(list.GetCellView(*original)) : nullptr;
    if (!view) {
        Common::KVTLogger::LogError("Invalid cell sent to GetCellView");
        return nullptr;
    }
    // An index outside the list still returns the cell, but without giving it a new picture.
    if (dataIndex >= 0 && dataIndex < Count())
        view->SetImage((*avatars)[static_cast<std::size_t>(dataIndex)], textures);
    return view;
}

void KVTAvatarSelectorElements::DecorateCellView(KVTCarouselScroller&,
                                                 KVTRecyclingCellView& cellView, float distance,
                                                 int, int) {
    auto* cell = dynamic_cast<KVTAvatarSelectorCell*>(&cellView);
    if (!cell) {
        Common::KVTLogger::LogError("Invalid cell sent to DecorateCellView");
        return;
    }
    // A cell in the middle gets 1, one at distance 0.3 gets 0.7, and from 0.5 outward the value
    // stays at 0.5, so far cells remain visible.
    cell->SetAlphaAndScale(1.0f - std::min(0.5f, distance));
}

}  // namespace KVT::UI
