#pragma once
// The units of work the game runner queues on the app attachment, played on
// the game's table one after another. A request that completes on a new one
// is dropped as soon as another is queued behind it; the others block the
// queue until the game side releases them.
#include <functional>
#include <memory>

#include "game/model/turn/TBXIModelGame.h"

namespace TBX::Online::Network {
class TBXOnlineNetworkGameRunner;
}

namespace TBX::Online {

class TBXOnlineAppRequest {
public:
    explicit TBXOnlineAppRequest(Network::TBXOnlineNetworkGameRunner* runner)
        : gameRunner(runner) {}
    virtual ~TBXOnlineAppRequest() = default;
    virtual bool WillCompleteOnNewRequest() const { return false; }

    Network::TBXOnlineNetworkGameRunner* gameRunner;
};

class TBXOnlineAppRequestReceivedGame : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    std::shared_ptr<TBX::Model::TBXIModelGameInput> gameInput;
};

class TBXOnlineAppRequestReceivedRound : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> roundInput;
};

class TBXOnlineAppRequestIncrementModel : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
};

class TBXOnlineAppRequestReceivedInput : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    int serverPlayerIndex = 0;
    int moveIndex = 0;
    std::shared_ptr<TBX::Model::TBXIModelInput> input;
};

class TBXOnlineAppRequestNewInput : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    // Captures the move the user made; false when the capture failed.
    using Callback = std::function<bool(std::shared_ptr<TBX::Model::TBXIModelInput> input,
                                        int serverPlayerIndex, int moveIndex)>;
    bool WillCompleteOnNewRequest() const override { return true; }
    int serverPlayerIndex = 0;
    int moveIndex = 0;
    Callback callback;
};

class TBXOnlineAppRequestOpen : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    bool WillCompleteOnNewRequest() const override { return true; }
    int serverPlayerIndex = 0;
    int moveIndex = 0;
};

class TBXOnlineAppRequestRoundComplete : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    std::shared_ptr<TBX::Model::TBXIModelGame> serverModel;
};

class TBXOnlineAppRequestGameComplete : public TBXOnlineAppRequest {
public:
    using TBXOnlineAppRequest::TBXOnlineAppRequest;
    std::shared_ptr<TBX::Model::TBXIModelGame> serverModel;
};

}  // namespace TBX::Online
