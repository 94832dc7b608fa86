#pragma once
// What the person allows the desktop's outside-service clients (the event
// service, app analytics, attribution and crash reports), one set shared by
// them: whether anything may be collected at all, and whether the sale or
// sharing of their data is opted out (California), which keeps the sharing
// ids ("idfa", "AppsFlyerId") out of everything the clients write. The app
// sets both before a client's first event; collection can be switched off
// later in a run, and the clients stop at once. Safe from any thread.
#include <array>
#include <atomic>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace KVT::Platform {

class KVTDesktopPrivacyFlags {
public:
    static constexpr std::array<std::string_view, 2> SHARING_IDS{"idfa", "AppsFlyerId"};

    bool collectionAllowed() const { return collectionAllowed_.load(); }
    void SetCollectionAllowed(bool allowed) { collectionAllowed_.store(allowed); }
    bool sharingOptedOut() const { return sharingOptedOut_.load(); }
    void SetSharingOptedOut(bool optedOut) { sharingOptedOut_.store(optedOut); }

    // Removes the sharing ids from a JSON object when sharing is opted out.
    void FilterSharingIds(nlohmann::json& object) const;

private:
    std::atomic<bool> collectionAllowed_{true};
    std::atomic<bool> sharingOptedOut_{false};
};

}  // namespace KVT::Platform
