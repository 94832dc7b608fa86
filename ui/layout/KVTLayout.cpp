/*
 * Compares two layouts field by field; a null layout matches nothing, not even another null one.
 */
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {

bool KVTLayout::IsMatch(const KVTLayout* a, const KVTLayout* b) {
    if (!a || !b) return false;
    return IsMatch(a->device, b->device) && IsMatch(a->orientation, b->orientation) &&
           IsMatch(a->aspectRatio, b->aspectRatio) && IsMatch(a->platform, b->platform);
}

}  // namespace KVT::UI
