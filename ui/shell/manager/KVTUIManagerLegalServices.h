#pragma once
// What the legal, data-rights and collection menus of the UI manager need of
// the app: texts in English, the pages the legal links open, the privacy
// designation and the data-rights flows, the stored collapse state of the
// data header, and the winning-animation record. Every member is optional;
// a missing one makes its step do nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/shell/flows/KVTDataRightsEntries.h"

namespace KVT::Common {
class KVTWinningAnimations;
class KVTWinningAnimationBase;
class KVTWinningAnimationObject;
}  // namespace KVT::Common

namespace KVT::UI {

struct KVTUIManagerLegalServices {
    // A framework text in English whatever the player's language; the key without it.
    std::function<std::string(std::string_view key)> englishText;
    KVTLegalActions legal;
    // Present only while a data-rights manager exists.
    std::function<bool()> hasDataRightsManager;
    std::function<KVTUserDataRightsDesignation()> designation;
    KVTDataRightsActions dataRights;
    std::function<bool()> dataHeaderCollapsed;
    std::function<void(bool collapsed)> setDataHeaderCollapsed;
    // The game logic's winning-animation record; none without one.
    std::function<Common::KVTWinningAnimations*()> winningAnimations;
    // The collection menu's preview of a collected animation on the table:
    // the cards laid out for it and back, and the animation built over the
    // game logic's deck and the playfield's rectangles.
    std::function<void()> prepareCardsForWinningAnimationPreview;
    std::function<void()> resetCardsAfterWinningAnimationPreview;
    std::function<std::shared_ptr<Common::KVTWinningAnimationBase>(
        const Common::KVTWinningAnimationObject& object)>
        buildWinningAnimationPreview;
};

}  // namespace KVT::UI
