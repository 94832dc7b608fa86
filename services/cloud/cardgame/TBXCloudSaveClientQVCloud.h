#pragma once
// The card game's server-hosted cloud-save client: no routine save while an
// ad shows, and neither of the client's own invitations (the card game
// invites through the leagues' reminder schedule).
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

namespace TBX::Cloud {

class TBXCloudSaveClientQVCloud : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    bool restrictCloudSaveDuringAds() const override { return true; }
    bool ShouldShowNewFeaturePopup() const override { return false; }
    bool ShouldShowAfterGamePopup() const override { return false; }
};

}  // namespace TBX::Cloud
