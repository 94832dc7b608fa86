#pragma once
// The card-game game manager's sub-managers as the controller reaches them:
// the first one a matcher accepts. A matcher is handed each sub-manager's
// pointer thrower and pointer and answers the sub-manager as the type it
// looks for, or none; the manager keeps the registry and its order.
namespace TBX::Common {

class TBXISubManagerFinder {
public:
    using Thrower = void (*)(void*);
    using Matcher = void* (*)(Thrower thrower, void* item);
    virtual ~TBXISubManagerFinder() = default;
    // The first sub-manager the matcher accepts, as it answers it; none when
    // it accepts none.
    virtual void* FindSubManager(Matcher matches) = 0;
};

}  // namespace TBX::Common
