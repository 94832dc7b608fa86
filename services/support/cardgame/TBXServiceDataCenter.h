#pragma once
// The card game's support data: the framework's catalogue followed by the
// identifiers and game texts of online play, all to both channels. Each
// online value reads "Disabled" while no online game manager exists and
// "None" when it is empty. No center of this game derives from it (the
// game's own center follows the framework's directly), so it is built only
// for games with online play.
#include <functional>
#include <string>

#include "services/support/KVTServiceDataCenter.h"

namespace TBX::Online {
class TBXIOnlineGameServiceDataManager;
}

namespace TBX::Support {

class TBXServiceDataCenter : public KVT::Common::KVTServiceDataCenter {
public:
    explicit TBXServiceDataCenter(Sources sources);

    void PopulateServiceData() override;
    virtual void PopulateOnlineGameInformation();

    using OnlineRead = std::function<std::string(Online::TBXIOnlineGameServiceDataManager&)>;
    // "Disabled" without an online game manager, "None" when the manager
    // keeps no support data or the value read is empty, else the value.
    static std::string WrapOnlineManager(const OnlineRead& read);

protected:
    TBXServiceDataCenter(Sources sources, Deferred);
};

}  // namespace TBX::Support
