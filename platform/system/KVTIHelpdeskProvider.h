#pragma once
// The in-app support service: its FAQ, a conversation with support and the
// count of unread replies. This desktop build has none; the app then shows
// its inactive-support notice.
#include <functional>
#include <string_view>

namespace KVT::Platform {

class KVTIHelpdeskProvider {
public:
    virtual ~KVTIHelpdeskProvider() = default;
    virtual bool DeviceMeetsOSRequirements() const = 0;
    // Answers on the main thread.
    virtual void GetUnreadMessageCount(std::function<void(int count)> answer) = 0;
    virtual void ContactUs() = 0;
    virtual void ShowFaqs() = 0;
    // One section of the FAQ by its section id, one FAQ by its publish id.
    virtual void ShowFaqSection(std::string_view section) = 0;
    virtual void ShowFaqPage(std::string_view publishId) = 0;
};

// Support by e-mail, for devices the helpdesk service does not run on.
class KVTIEmailSupport {
public:
    virtual ~KVTIEmailSupport() = default;
    virtual void ContactUs() = 0;
};

}  // namespace KVT::Platform
