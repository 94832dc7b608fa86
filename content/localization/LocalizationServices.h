#pragma once
// Puts this localization behind the narrower localization interfaces of the
// lower layers: the card texts of the card-game base and the texts the device
// helpers read by key name. Installed while an instance lives.
#include <memory>

namespace KVT::Content {

class LocalizationServices {
public:
    LocalizationServices();
    ~LocalizationServices();
    LocalizationServices(const LocalizationServices&) = delete;
    LocalizationServices& operator=(const LocalizationServices&) = delete;

private:
    class DeviceTexts;
    std::unique_ptr<DeviceTexts> deviceTexts_;
};

}  // namespace KVT::Content
