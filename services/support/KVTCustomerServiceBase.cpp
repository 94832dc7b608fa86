#include "services/support/KVTCustomerServiceBase.h"

#include <algorithm>
#include <exception>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

KVTCustomerServiceBase::ListenerId KVTCustomerServiceBase::AddViewedResponseListener(
    Listener listener) {
    const ListenerId id = nextId_.fetch_add(1);
    auto current = viewedResponse_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back({id, listener});
        if (viewedResponse_.compare_exchange_weak(current, std::move(next))) return id;
    }
}

void KVTCustomerServiceBase::RemoveViewedResponseListener(ListenerId id) {
    auto current = viewedResponse_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->erase(
            std::remove_if(next->begin(), next->end(), [id](const Entry& e) { return e.id == id; }),
            next->end());
        if (viewedResponse_.compare_exchange_weak(current, std::move(next))) return;
    }
}

void KVTCustomerServiceBase::InvokeViewedResponse() {
    const auto listeners = viewedResponse_.load();
    for (const Entry& e : *listeners) {
        try {
            if (e.listener) e.listener();
        } catch (const std::exception& ex) {
            KVTLogger::LogException("KVTCustomerServiceBase", "viewedResponse listener failed",
                                    &ex);
        } catch (...) {
            KVTLogger::LogCurrentException("KVTCustomerServiceBase",
                                           "viewedResponse listener failed");
        }
    }
}

void KVTCustomerServiceBase::RaiseCustomerServiceResponseReceived(std::int32_t count) {
    if (!customerServiceResponseReceived) return;
    try {
        customerServiceResponseReceived(count);
    } catch (const std::exception& ex) {
        KVTLogger::LogException("KVTCustomerServiceBase",
                                "customerServiceResponseReceived listener failed", &ex);
    } catch (...) {
        KVTLogger::LogCurrentException("KVTCustomerServiceBase",
                                       "customerServiceResponseReceived listener failed");
    }
}

}  // namespace KVT::Common
