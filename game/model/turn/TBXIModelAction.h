#pragma once
// Anything that happened in a round. The interfaces that extend it inherit it
// virtually, so one action class can implement several of them.

namespace TBX::Model {

class TBXIModelAction {
public:
    virtual ~TBXIModelAction() = default;
};

}  // namespace TBX::Model
