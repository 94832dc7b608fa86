#pragma once
// One layout of the plain picture-avatar selector: a carousel of the
// choosable avatars with a footer text, back and done buttons. The avatar
// the carousel last snapped to is kept in a static index shared by every
// instance, so the selector reopens where it was left; back returns that
// index to the user's current avatar.
//
// Data fields: those of KVTMultiLayoutElementBase, "cellTemplate" (a hidden
// KVTAvatarSelectorCell id), "multiplayerAvatarScroller" (a
// KVTCarouselScroller id), "footerText" (a Label id), "backButton",
// "doneButton" (KVTButton ids).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/Label.h"
#include "player/screens/KVTAvatarSelectorCell.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTAvatarSelectorElements : public KVTMultiLayoutElementBase,
                                  public KVTICarouselScrollerDelegate {
public:
    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorElements>& t);

    // The data index the carousel is centred on when it opens: indexes 0
    // and 1 are taken one lap further on (count + index), so a looping
    // carousel has cells on both sides of them.
    static int CenteringDataIndex(int snapped, int count) {
        return snapped < 2 ? count + snapped : snapped;
    }

    void LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                   AvatarTextureSource textures);
    // Makes this the carousel's delegate (the shared index falls back to
    // the user's avatar when unset) and reloads the carousel.
    void Reload();
    void PressBack();
    void PressDone();

    int GetNumberOfCells(KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVTRecyclingScrollList& list, int dataIndex) override;
    KVTRecyclingCellView* GetCellView(KVTRecyclingScrollList& list, int dataIndex,
                                      int cellIndex) override;
    void DecorateCellView(KVTCarouselScroller& scroller, KVTRecyclingCellView& cellView,
                          float distance, int dataIndex, int cellIndex) override;

    Engine::Handle<KVTAvatarSelectorCell> cellTemplate;
    Engine::Handle<KVTCarouselScroller> multiplayerAvatarScroller;
    Engine::Handle<Engine::UI::Label> footerText;
    Engine::Handle<KVTButton> backButton, doneButton;

    std::function<void()> onBackButtonPressed;
    std::function<void(std::int32_t)> onDoneButtonPressed;
    // The game manager's side: the index of the user's avatar in the list,
    // and the frame-rate limiter held while the carousel moves.
    std::function<int()> avatarOffsetIndex;
    std::function<void()> pauseFrameRateLimiter, resumeFrameRateLimiter;

    // Frames until the carousel is centred on `snappedIndex` (0: none due).
    int needsCentering = 0;
    bool needsVisualUpdates = false;
    // The avatar last snapped to, shared by every selector; -1 when unset.
    static inline int snappedIndex = -1;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnEndOfFrame() override;

private:
    int Count() const { return avatars ? static_cast<int>(avatars->size()) : 0; }
    int AvatarOffsetIndex() const { return avatarOffsetIndex ? avatarOffsetIndex() : 0; }
    void Centre();
    void SnapAtOnce();

    std::shared_ptr<const AvatarList> avatars;
    AvatarTextureSource textures;
    bool carouselMoving = false;
};

}  // namespace KVT::UI
