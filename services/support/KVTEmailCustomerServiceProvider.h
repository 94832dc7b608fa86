#pragma once
// Support by e-mail: opens a new message in the device's mail app addressed
// to the support mailbox, with a subject naming the app and a body holding
// the e-mail part of the support data. Nothing is sent by the app itself.
// The mailbox is a setting of the app's configuration ("SupportEmailAddress");
// unset (or not a plain mailbox), the unavailable notice shows instead, so
// the support entry never does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/KVTIHelpdeskProvider.h"
#include "services/support/KVTCustomerServiceBase.h"

namespace KVT::Common {

class KVTEmailCustomerServiceProvider : public KVTCustomerServiceBase,
                                        public Platform::KVTIEmailSupport {
public:
    static constexpr std::string_view SUPPORT_ADDRESS_SETTING = "SupportEmailAddress";

    KVTEmailCustomerServiceProvider();
    ~KVTEmailCustomerServiceProvider() override;

    static KVTEmailCustomerServiceProvider* instance() { return instance_; }

    // Creates the support data center (once the game manager's first update runs).
    virtual void DoFirstUpdate() = 0;
    virtual std::string GetEmailBody() const = 0;

    void ShowFaqs() override {}
    void ShowFaqSection(std::string_view) override {}
    bool HasFaqs() const override { return false; }
    void ReceivedCustomerServiceResponseNotification(std::int32_t) override {}
    void ViewedResponse() override {}
    // Opens the prepared message; before DoFirstUpdate the center is built first.
    void ContactUs() override;

    // "mailto:{address}?subject={subject}&body={body}", subject and body
    // percent-encoded; empty when the address is not a plain mailbox.
    static std::string BuildMailtoLink(std::string_view address, std::string_view productName,
                                       std::string_view body);
    // RFC 3986: every byte but the unreserved characters as %XX.
    static std::string EncodeUriData(std::string_view text);
    static void AppendEncodedUriData(std::string& out, std::string_view text);

    // The support mailbox; the setting's value unless set here.
    std::string supportAddress;
    // Shown when there is no mailbox to write to.
    std::function<void()> showUnavailable;

private:
    static inline KVTEmailCustomerServiceProvider* instance_ = nullptr;
};

}  // namespace KVT::Common
