#pragma once
// A data-rights screen that shows nothing and finds no network: for tests that
// need a data-rights manager without its screens.
#include <string>

#include "services/privacy/KVTIUserDataRightsUI.h"

namespace AppTest {

struct SilentDataRightsUI : KVT::Common::KVTIUserDataRightsUI {
    unsigned StartLoading() override { return 0; }
    void StopLoading(unsigned) override {}
    void ShowMessageBox(const MessageBox&) override {}
    void ShowConfirmation(const Confirmation&) override {}
    void ShowRequestStatus(const std::string&, const std::string&) override {}
    void ShowRevoked(const std::string&, const std::string&) override {}
    void ShowCaliforniaRights() override {}
    void OpenUrl(const std::string&) override {}
    bool IsInternetReachable() override { return false; }
};

}  // namespace AppTest
