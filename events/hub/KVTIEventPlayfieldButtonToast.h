#pragma once
// An event kind that shows short toasts attached to the in-game events
// button. The toast configuration asks its owner whether the toast is still
// worth showing, whether another toast is the same one, and for the toast
// view, which the kind makes once from its own template and then reuses.
namespace KVT::UI {
class KVTPlayfieldButtonToastController;
class KVTToastConfig;
}  // namespace KVT::UI

namespace KVT::Events {

class KVTEventPlayfieldButtonToastConfig;

class KVTIEventPlayfieldButtonToast {
public:
    virtual ~KVTIEventPlayfieldButtonToast() = default;
    virtual bool ToastStillValid() const = 0;
    // Whether obj is the same toast as config (a kind's rule, e.g. the same text).
    virtual bool ToastEquals(const KVT::UI::KVTToastConfig* obj,
                             const KVTEventPlayfieldButtonToastConfig& config) const = 0;
    virtual KVT::UI::KVTPlayfieldButtonToastController* GetToastPrefab() = 0;
    virtual KVT::UI::KVTPlayfieldButtonToastController* GetToastInstance() = 0;
};

}  // namespace KVT::Events
