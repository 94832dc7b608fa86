#pragma once
// The managers the game manager drives, each attached under its type's name.
// A manager that is not attached is absent: every step that names it is
// skipped, which is the presence test of the start-up and frame orders. A
// manager whose feature can be switched off carries the switch with it.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace KVT::Common {

class KVTISingletonManager;

class KVTAppManagers {
public:
    // Replaces any manager attached under the same name. The manager is not
    // owned and must outlive its attachment.
    void Attach(std::string_view name, KVTISingletonManager& manager,
                std::function<bool()> enabled = {});
    void Detach(std::string_view name);

    KVTISingletonManager* Find(std::string_view name) const;
    // Attached and its feature switch (if any) on.
    KVTISingletonManager* FindEnabled(std::string_view name) const;

private:
    struct Entry {
        KVTISingletonManager* manager = nullptr;
        std::function<bool()> enabled;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace KVT::Common
