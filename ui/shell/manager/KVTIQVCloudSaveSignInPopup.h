#pragma once
// The cloud-save sign-in popup as the UI manager fills and shows it; the
// accounts feature supplies it (and decides which buttons show for the
// player's sign-in state). Every setter reaches all of its layouts.
#include <functional>
#include <string>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIQVCloudSaveSignInPopup : public virtual KVTIPresentableUIView,
                                   public virtual KVTIMultiLayoutUI {
public:
    ~KVTIQVCloudSaveSignInPopup() override = default;
    virtual void SetGoogleSignInButtonText(const std::string& text) = 0;
    virtual void SetAppleSignInButtonText(const std::string& text) = 0;
    virtual void SetGoogleSignOutButtonText(const std::string& text) = 0;
    virtual void SetAppleSignOutButtonText(const std::string& text) = 0;
    virtual void SetBodyText(const std::string& text) = 0;
    virtual void SetHeaderText(const std::string& text) = 0;
    // The main (leave) button's label.
    virtual void SetButtonText(const std::string& text) = 0;
    virtual void SetEntryPoint(const std::string& entryPoint) = 0;
    // Runs when the player leaves the popup.
    virtual void SetOnCloudSaveFlowDismissCallback(std::function<void()> onDismiss) = 0;
    // Re-reads the sign-in state and updates every layout.
    virtual void RefreshViews() = 0;
};

}  // namespace KVT::UI
