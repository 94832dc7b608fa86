#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"

#include <deque>
#include <mutex>
#include <string>
#include <variant>

namespace KVT::Platform {
namespace {

struct Breadcrumb {
    std::string text;
};
struct CustomKey {
    std::string key;
    std::string value;
};
using PendingItem = std::variant<Breadcrumb, KVTNonFatalReport, CustomKey>;

struct State {
    std::mutex mutex;
    std::shared_ptr<KVTICrashReportClient> client;
    std::deque<PendingItem> pending;
};

State& GetState() {
    static State state;
    return state;
}

void Send(KVTICrashReportClient& client, const PendingItem& item) {
    if (auto* b = std::get_if<Breadcrumb>(&item)) {
        client.AddBreadcrumb(b->text);
    } else if (auto* r = std::get_if<KVTNonFatalReport>(&item)) {
        client.RecordNonFatal(*r);
    } else if (auto* k = std::get_if<CustomKey>(&item)) {
        client.SetCustomKey(k->key, k->value);
    }
}

void Deliver(PendingItem item) {
    State& s = GetState();
    std::shared_ptr<KVTICrashReportClient> client;
    {
        std::lock_guard lock(s.mutex);
        client = s.client;
        if (!client) {
            if (s.pending.size() >= KVTFirebaseCrashlyticsHandler::MAX_PENDING) {
                s.pending.pop_front();
            }
            s.pending.push_back(std::move(item));
            return;
        }
    }
    Send(*client, item);
}

}  // namespace

void KVTFirebaseCrashlyticsHandler::Log(std::string_view text) {
    Deliver(Breadcrumb{std::string(text)});
}

void KVTFirebaseCrashlyticsHandler::LogException(const KVTNonFatalReport& report) {
    Deliver(report);
}

void KVTFirebaseCrashlyticsHandler::SetCustomKey(std::string_view key, std::string_view value) {
    Deliver(CustomKey{std::string(key), std::string(value)});
}

void KVTFirebaseCrashlyticsHandler::SetClient(std::shared_ptr<KVTICrashReportClient> client) {
    State& s = GetState();
    std::deque<PendingItem> pending;
    {
        std::lock_guard lock(s.mutex);
        s.client = client;
        if (client) {
            pending.swap(s.pending);
        }
    }
    for (const auto& item : pending) {
        Send(*client, item);
    }
}

bool KVTFirebaseCrashlyticsHandler::IsReady() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.client != nullptr;
}

}  // namespace KVT::Platform
