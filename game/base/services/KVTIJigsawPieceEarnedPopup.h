#pragma once
// The jigsaw event's piece-earned popup as the UI manager opens it: it takes
// the callback to run once its collection has finished, and says whether it
// is still in its opening transition. The jigsaw event provides the screen;
// the UI manager builds it from its template by the type's name.
#include <functional>

namespace KVT::Common {

class KVTIJigsawPieceEarnedPopup {
public:
    virtual ~KVTIJigsawPieceEarnedPopup() = default;
    virtual void Configure(std::function<void()> onViewDismiss) = 0;
    virtual bool isTransitioning() const = 0;
};

}  // namespace KVT::Common
