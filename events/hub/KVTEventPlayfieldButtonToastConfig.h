#pragma once
// A toast of an event kind on the in-game events button, queued with the
// toast type EventPlayfieldButton. It answers the toast queue for its owner:
// still valid while the owner says so, the same toast when the owner says so,
// and the view is the owner's. The text is never underlined.
//
// Equality is ordinary: the same events type, the same text and the owner's
// rule; the hash covers exactly the text and the events type, so two equal
// toasts always hash alike. Without an owner a toast is never valid, equals
// nothing and has no view.
#include <cstddef>
#include <string>

#include "events/hub/KVTIEventPlayfieldButtonToast.h"
#include "ui/controls/toasts/KVTToastConfig.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace KVT::Events {

class KVTEventPlayfieldButtonToastConfig
    : public KVT::UI::KVTToastConfig,
      public KVT::UI::KVTToastManager::KVTIControllerSupplyingConfig {
public:
    KVTEventPlayfieldButtonToastConfig(KVTIEventPlayfieldButtonToast* owner, std::string eventsType,
                                       std::string text, KVT::UI::ToastImages icon,
                                       float showDuration, Action tappedCB = {},
                                       Action dismissedCB = {}, Action showingCB = {});

    bool Equals(const KVT::UI::KVTToastConfig* other) const override;
    std::size_t GetHashCode() const override;
    bool IsStillValid() const override;
    KVT::UI::KVTToastController* GetToastInstance() override;

    // Null-safe comparison: two missing toasts are equal, a missing and a
    // present one are not.
    static bool AreEqual(const KVTEventPlayfieldButtonToastConfig* a,
                         const KVT::UI::KVTToastConfig* b);

    KVTIEventPlayfieldButtonToast* eventPlayfieldButtonToast = nullptr;
    std::string eventsType;
};

}  // namespace KVT::Events
