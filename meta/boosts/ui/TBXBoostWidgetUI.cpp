/*
 * Writes a boost's remaining time into a label through a text updater and tells the caller when
 * that time has run out. Init stores the key and fills the label at once, so the text does not
 * wait for the next update.
 */
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

#include "engine/ui/Label.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::Boosts {

void TBXBoostWidgetUI::DescribeFields(Engine::FieldTable<TBXBoostWidgetUI> t) {
    t.Field("boostType", &TBXBoostWidgetUI::boostType)
        .Field("timeLeftLabel", &TBXBoostWidgetUI::timeLeftLabel);
}

TBXBoostWidgetUI::TBXBoostWidgetUI() = default;
// Defined here because destroying the unique_ptr needs the complete updater type, which the header
// only declares.
TBXBoostWidgetUI::~TBXBoostWidgetUI() = default;

void TBXBoostWidgetUI::Init(const std::string& boostKey, KVT::System::DateTime expirationTime) {
    boostType = boostKey;
    TryUpdateTimer(expirationTime);
}

bool TBXBoostWidgetUI::TryUpdateTimer(KVT::System::DateTime expirationTime) {
    auto* label = timeLeftLabel.Get();
    // Without a label the expiry is still reported, so a tracker can remove the widget on time.
    if (!label) return expirationTime < KVT::Common::KVTDateTime::Now();
    if (!timerUpdater) timerUpdater = std::make_unique<TBXTimerTextUpdater>();
    static const std::string noFormat;
    return timerUpdater->TryUpdateTimer(*label, expirationTime, KVT::Common::KVTDateTime::Now(),
                                        noFormat, false);
}

}  // namespace TBX::Boosts
