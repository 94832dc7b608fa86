#pragma once
// A first-launch consent popup as the consent flow drives it.
namespace KVT::Platform {

class KVTIUserDataRightsConsentPopup {
public:
    virtual ~KVTIUserDataRightsConsentPopup() = default;
    // Fits the popup to the safe area and shows the layouts of the current
    // orientation.
    virtual void UpdateView() = 0;
    // Activates and lays out.
    virtual void ShowView() = 0;
    // Deactivates, keeping it for a later ShowView.
    virtual void HideView() = 0;
    // Destroys it; the object must not be used afterwards.
    virtual void DismissView() = 0;
};

}  // namespace KVT::Platform
