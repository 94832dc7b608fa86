#include "services/support/KVTEmailCustomerServiceProvider.h"

#include <cctype>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Common {

namespace {
bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// A plain mailbox: local part and domain of safe characters, nothing that
// could add another header or recipient to the link.
bool IsMailbox(std::string_view address) {
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    for (unsigned char c : address)
        if (!(std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+'))
            return false;
    return true;
}
}  // namespace

KVTEmailCustomerServiceProvider::KVTEmailCustomerServiceProvider() {
    instance_ = this;
}

KVTEmailCustomerServiceProvider::~KVTEmailCustomerServiceProvider() {
    if (instance_ == this) instance_ = nullptr;
}

void KVTEmailCustomerServiceProvider::AppendEncodedUriData(std::string& out,
                                                           std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            const char escaped[3] = {'%', kHex[c >> 4], kHex[c & 15]};
            out.append(escaped, 3);
        }
    }
}

std::string KVTEmailCustomerServiceProvider::EncodeUriData(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    AppendEncodedUriData(out, text);
    return out;
}

std::string KVTEmailCustomerServiceProvider::BuildMailtoLink(std::string_view address,
                                                             std::string_view productName,
                                                             std::string_view body) {
    if (!IsMailbox(address)) return {};
    std::string link;
    link.reserve(32 + address.size() + productName.size() * 3 + body.size() * 3);
    link += "mailto:";
    link += address;
    link += "?subject=";
    AppendEncodedUriData(link, productName);
    AppendEncodedUriData(link, " Support");
    link += "&body=";
    AppendEncodedUriData(link, body);
    return link;
}

void KVTEmailCustomerServiceProvider::ContactUs() {
    if (!serviceDataCenter) DoFirstUpdate();
    std::string address = supportAddress;
    if (address.empty())
        address = Platform::KVTAppConfiguration::Current()
                      .GetString(SUPPORT_ADDRESS_SETTING)
                      .value_or(std::string());
    const std::string link =
        BuildMailtoLink(address, KVTEngineContext::SystemInfo().productName, GetEmailBody());
    if (link.empty()) {
        KVTLogger::LogWarning(
            "KVTEmailCustomerServiceProvider: no support mailbox is configured, no e-mail opens");
        if (showUnavailable) showUnavailable();
        return;
    }
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(link);
}

}  // namespace KVT::Common
