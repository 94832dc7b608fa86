#pragma once
// The privacy-policy notice shown once to players who installed before it
// existed: a fresh install counts as having seen it.
#include <functional>

#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTPrivacyPolicy : public KVTISaveable {
public:
    static constexpr const char* PRIVACY_POLICY_SHOWN_KEY = "PrivacyPolicyMessageShown_1";

    explicit KVTPrivacyPolicy(const KVTPromptServices& services) : services_(services) {}

    // OK enables demographic ads in the ad manager,
    // logs "privacy_ok", marks the notice shown and calls `onDismissed`.
    void ShowPrivacyPolicyMessageBox(std::function<void()> onDismissed);
    bool ShouldShowPrivacyPolicyMessageBox() const { return !hasShown; }
    void OnFreshInstall() { hasShown = true; }
    // The loaded flag; a fresh install is marked shown without reading.
    void Load(KVTIStorageReader& reader, bool isFreshInstall);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool hasShown = false;

private:
    const KVTPromptServices& services_;
};

}  // namespace KVT::Common
