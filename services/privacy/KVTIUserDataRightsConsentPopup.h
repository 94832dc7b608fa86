#pragma once
// A first-launch consent popup as the consent flow drives it.
namespace KVT::Common {

class KVTIUserDataRightsConsentPopup {
public:
    virtual ~KVTIUserDataRightsConsentPopup() = default;
    // Re-lays out for the current screen.
    virtual void UpdateView() = 0;
    // Activates and lays out.
    virtual void ShowView() = 0;
    // Deactivates, keeping it for a later ShowView.
    virtual void HideView() = 0;
    // Destroys it; the object must not be used afterwards.
    virtual void DismissView() = 0;
};

}  // namespace KVT::Common
