#pragma once
// An action made by a seat. Player actions implement both this and
// TBXIModelAction.

namespace TBX::Model {

class TBXIModelActionPlayer {
public:
    virtual ~TBXIModelActionPlayer() = default;
    virtual int GetPlayerOfAction() const = 0;
};

}  // namespace TBX::Model
