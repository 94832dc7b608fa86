/*
 * Passes log lines, reports and custom keys to the installed crash client, or queues them while
 * there is none. One process-wide State holds the client and the queues under a single mutex.
 * Installing a client turns its collection on, publishes it and then empties the queues into it;
 * removing it makes later calls queue again.
 */
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace KVT::Platform {
namespace {

// What is held back until a client is ready: log lines, reports and custom
// keys, each kept in its own collection (a key set twice keeps its last value).
struct State {
    // Guards all the other members; it is not recursive, so no client method is called while it is
    // held.
    std::mutex mutex;
    std::shared_ptr<KVTICrashReportClient> client;
    std::deque<std::string> pendingLogMessages;
    std::deque<KVTNonFatalReport> pendingExceptions;
    std::map<std::string, std::string, std::less<>> pendingCustomKVPs;
};

State& GetState() {
    // Built at the first call, which the language makes thread-safe, so logging works even during
    // static initialisation.
    static State state;
    return state;
}

template <typename T>
void PushBounded(std::deque<T>& pending, T item) {
    // Makes room before adding: with 1000 items held, the oldest goes and the count stays at 1000.
    if (pending.size() >= KVTFirebaseCrashlyticsHandler::MAX_PENDING) pending.pop_front();
    pending.push_back(std::move(item));
}

}  // namespace

void KVTFirebaseCrashlyticsHandler::Log(std::string_view text) {
    State& s = GetState();
    std::shared_ptr<KVTICrashReportClient> client;
    {
        std::lock_guard lock(s.mutex);
        // The copied pointer keeps the client alive for the call below, even if another thread
        // replaces or removes it meanwhile.
        client = s.client;
        if (!client) {
            PushBounded(s.pendingLogMessages, std::string(text));
            return;
        }
    }
    // Outside the lock, so a slow client does not stall other threads and one that logs through
    // this class does not deadlock.
    client->AddBreadcrumb(text);
}

void KVTFirebaseCrashlyticsHandler::LogException(const KVTNonFatalReport& report) {
    State& s = GetState();
    std::shared_ptr<KVTICrashReportClient> client;
    {
        std::lock_guard lock(s.mutex);
        client = s.client;
        if (!client) {
            PushBounded(s.pendingExceptions, report);
            return;
        }
    }
    client->RecordNonFatal(report);
}

void KVTFirebaseCrashlyticsHandler::SetCustomKey(std::string_view key, std::string_view value) {
    State& s = GetState();
    std::shared_ptr<KVTICrashReportClient> client;
    {
        std::lock_guard lock(s.mutex);
        client = s.client;
        if (!client) {
            auto found = s.pendingCustomKVPs.find(key);
            // A key already held takes its new value even when the map is full; only a new key
            // needs a free place.
            if (found != s.pendingCustomKVPs.end()) {
                found->second = std::string(value);
            } else if (s.pendingCustomKVPs.size() < MAX_PENDING) {
                s.pendingCustomKVPs.emplace(std::string(key), std::string(value));
            }
            return;
        }
    }
    client->SetCustomKey(key, value);
}

void KVTFirebaseCrashlyticsHandler::SetClient(std::shared_ptr<KVTICrashReportClient> client) {
    if (client) {
        OnFirebaseInitialized(std::move(client));
        return;
    }
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.client.reset();
}

void KVTFirebaseCrashlyticsHandler::OnFirebaseInitialized(
    std::shared_ptr<KVTICrashReportClient> client) {
    if (!client) return;
    // Before the client is published, so no other thread can send it a report while its collection
    // is still off.
    client->SetCrashlyticsCollectionEnabled(true);
    State& s = GetState();
    {
        std::lock_guard lock(s.mutex);
        s.client = client;
    }
    SendAnyPendingData();
}

void KVTFirebaseCrashlyticsHandler::SendAnyPendingData() {
    State& s = GetState();
    std::shared_ptr<KVTICrashReportClient> client;
    std::deque<std::string> logMessages;
    std::deque<KVTNonFatalReport> exceptions;
    std::map<std::string, std::string, std::less<>> customKeys;
    {
        std::lock_guard lock(s.mutex);
        client = s.client;
        if (!client) return;
        // Swapping empties the queues under the lock and leaves the sending for later. Two
        // overlapping calls therefore cannot send the same item twice, and without a client the
        // queues stay untouched.
        logMessages.swap(s.pendingLogMessages);
        exceptions.swap(s.pendingExceptions);
        customKeys.swap(s.pendingCustomKVPs);
    }
    // Log lines first, then reports, then keys, whatever the order they came in.
    for (const auto& text : logMessages) client->AddBreadcrumb(text);
    for (const auto& report : exceptions) client->RecordNonFatal(report);
    for (const auto& [key, value] : customKeys) client->SetCustomKey(key, value);
}

// A snapshot: another thread may install or remove the client right after the answer.
bool KVTFirebaseCrashlyticsHandler::IsReady() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.client != nullptr;
}

}  // namespace KVT::Platform
