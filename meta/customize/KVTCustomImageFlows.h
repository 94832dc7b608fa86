#pragma once
// The custom-image flows over the framing screens and the picker handler,
// opened by the photo tile for a picked photo:
// - card back: the screen locked to its orientation, the repositioner opened
//   at once in card-back mode at the canvas's best fit; done crops and saves
//   the card back (CropAndSaveCustomCardBack) and, when it was written,
//   makes the custom card back the table's;
// - background: the preview of both orientations; accept crops and saves
//   both (CropAndSaveCustomBackground) and, when they were written, makes the
//   custom background the table's.
// Either way the screen closes, the handler's picture is released
// (CleanupLastLoadedImage), the picker's work files are removed and the
// caller learns whether it worked; cancel changes nothing. Without a picture
// or a screen the flow fails at once.
#include <functional>

#include "meta/photos/KVTImagePickerRecords.h"

namespace KVT::Photos {
class KVTCustomImageRepositionerController;
}  // namespace KVT::Photos

namespace KVT::UI {

class KVTUIManager;

// The repositioner made from the screen directory's
// "customImageRepositionerPath" and shown, with its tween when `animate`;
// none when it cannot be made.
Photos::KVTCustomImageRepositionerController* ShowCustomImageRepositioner(KVTUIManager& ui,
                                                                          bool animate = false);

void ShowCustomCardBackImageFlow(KVTUIManager& ui, const Photos::KVTImagePickerResults& picked,
                                 std::function<void(bool succeeded)> onSet);
void ShowCustomBackgroundImageFlow(KVTUIManager& ui, const Photos::KVTImagePickerResults& picked,
                                   std::function<void(bool succeeded)> onSet);

}  // namespace KVT::UI
