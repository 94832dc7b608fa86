/*
 * Describes a toast for an event's playfield button and leaves the event-specific decisions to its
 * owner. The owner supplies the toast instance, says whether the toast is still valid and has the
 * last word on equality. Without an owner the toast is invalid, has no instance and equals
 * nothing.
 */
#include "events/hub/KVTEventPlayfieldButtonToastConfig.h"

#include <functional>
#include <utility>

#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"

namespace KVT::Events {

KVTEventPlayfieldButtonToastConfig::KVTEventPlayfieldButtonToastConfig(
    KVTIEventPlayfieldButtonToast* owner, std::string argEventsType, std::string argText,
    KVT::UI::ToastImages icon, float showDuration, Action tappedCB, Action dismissedCB,
    Action showingCB)
    : KVTToastConfig(std::move(argText), icon, showDuration, std::move(tappedCB),
                     std::move(dismissedCB), false, std::move(showingCB)),
      eventPlayfieldButtonToast(owner),
      eventsType(std::move(argEventsType)) {}

bool KVTEventPlayfieldButtonToastConfig::Equals(const KVT::UI::KVTToastConfig* other) const {
    const auto* o = dynamic_cast<const KVTEventPlayfieldButtonToastConfig*>(other);
    if (!o || !eventPlayfieldButtonToast) return false;
    // The cheap type and text checks come first, so the owner only compares toasts that already
    // match in both.
    return o->eventsType == eventsType && o->text == text &&
           eventPlayfieldButtonToast->ToastEquals(o, *this);
}

std::size_t KVTEventPlayfieldButtonToastConfig::GetHashCode() const {
    // Uses only type and text, which equal toasts share, so equal toasts hash alike. Empty text
    // adds 0, leaving the type's hash.
    const std::size_t textHash = text.empty() ? 0 : std::hash<std::string>()(text);
    return textHash ^ std::hash<std::string>()(eventsType);
}

bool KVTEventPlayfieldButtonToastConfig::IsStillValid() const {
    return eventPlayfieldButtonToast && eventPlayfieldButtonToast->ToastStillValid();
}

KVT::UI::KVTToastController* KVTEventPlayfieldButtonToastConfig::GetToastInstance() {
    return eventPlayfieldButtonToast ? eventPlayfieldButtonToast->GetToastInstance() : nullptr;
}

bool KVTEventPlayfieldButtonToastConfig::AreEqual(const KVTEventPlayfieldButtonToastConfig* a,
                                                  const KVT::UI::KVTToastConfig* b) {
    // Two nulls are equal; one null is not.
    if (!a || !b) return !a && !b;
    return a->Equals(b);
}

}  // namespace KVT::Events
