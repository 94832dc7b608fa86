#pragma once
// What the nickname popup needs of the nickname service: the current name,
// the request that asks whether a name is free, storing the confirmed name,
// internet reachability, and the three answers.
#include <string>

#include "foundations/events/KVTEvent.h"

namespace KVT::UI {

class KVTINicknameService {
public:
    virtual ~KVTINicknameService() = default;
    virtual std::string CurrentNickname() const = 0;
    virtual void AttemptNicknameUpdate(const std::string& nickname) = 0;
    virtual void SetUpdatedNickname(const std::string& nickname) = 0;
    virtual bool IsInternetReachable() const = 0;

    Common::KVTEvent<> OnConfirmationReceived;
    Common::KVTEvent<> OnDuplicateResponseReceived;
    Common::KVTEvent<> OnErrorReceived;

    // Not empty and not ".".
    static bool IsValidNickname(const std::string& nickname) {
        return !nickname.empty() && nickname != ".";
    }
};

}  // namespace KVT::UI
