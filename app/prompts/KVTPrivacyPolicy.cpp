/*
 * Presents the privacy notice and keeps the flag that says it was acknowledged. Loading either
 * marks a fresh install as done or reads the stored flag, and the box's OK handler is what sets it
 * for other players.
 */
#include "app/prompts/KVTPrivacyPolicy.h"

#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Common {

void KVTPrivacyPolicy::ShowPrivacyPolicyMessageBox(std::function<void()> onDismissed) {
    KVTMessageBoxConfig box;
    box.title = "PRIVACY_POLICY_TITLE";
    box.message = "PRIVACY_POLICY_MAIN_TEXT";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    box.cancelable = false;
    box.button2Hidden = true;
    // The handler captures this, so the object must outlive the box. The flag changes here and not
    // when the box appears: a notice left without OK is still due next time.
    box.button1 = {"OK",
                   [this, done = std::move(onDismissed)] {
                       if (auto* ads = KVTIAdManager::instance()) ads->EnableDemographicAds(true);
                       KVTPromptServices::Log("privacy_ok");
                       hasShown = true;
                       if (done) done();
                   },
                   KVTMessageBoxButton::ButtonColor::Blue};
    services_.Show(std::move(box));
    KVTPromptServices::Log("privacy_imp");
}

void KVTPrivacyPolicy::Load(KVTIStorageReader& reader, bool isFreshInstall) {
    if (isFreshInstall)
        OnFreshInstall();
    else
        LoadMyData(reader);
}

void KVTPrivacyPolicy::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(PRIVACY_POLICY_SHOWN_KEY, hasShown);
}

void KVTPrivacyPolicy::LoadMyData(KVTIStorageReader& reader) {
    hasShown = reader.GetBool(PRIVACY_POLICY_SHOWN_KEY, false);
}

}  // namespace KVT::Common
