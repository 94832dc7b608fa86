#pragma once
// The common base of the two support providers (the helpdesk and e-mail):
// its own support data center, the unread-reply callback and the
// viewed-response event. Listeners of the event may be added and removed
// from any thread; a listener that throws is logged and the others still run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "services/support/KVTServiceDataCenter.h"

namespace KVT::Common {

class KVTCustomerServiceBase {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    virtual ~KVTCustomerServiceBase() = default;

    virtual void ShowFaqs() = 0;
    virtual void ShowFaqSection(std::string_view section) = 0;
    virtual bool HasFaqs() const = 0;
    virtual void ContactUs() = 0;
    virtual void ReceivedCustomerServiceResponseNotification(std::int32_t messageCount) = 0;
    virtual void ViewedResponse() = 0;

    // Raises viewedResponse.
    void InvokeViewedResponse();
    ListenerId AddViewedResponseListener(Listener listener);
    void RemoveViewedResponseListener(ListenerId id);

    std::unique_ptr<KVTServiceDataCenter> serviceDataCenter;
    // Raised with the unread count when new agent replies arrive.
    std::function<void(std::int32_t)> customerServiceResponseReceived;

protected:
    // Runs the unread-reply callback, logging what it throws.
    void RaiseCustomerServiceResponseReceived(std::int32_t count);

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using List = std::vector<Entry>;
    // Replaced whole by compare-and-swap: readers take the list they find.
    std::atomic<std::shared_ptr<const List>> viewedResponse_{std::make_shared<const List>()};
    std::atomic<ListenerId> nextId_{1};
};

}  // namespace KVT::Common
