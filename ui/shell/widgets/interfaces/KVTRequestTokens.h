#pragma once
// Tokens for asynchronous requests: each new request or cancellation makes
// the earlier tokens stale, so a late reply can tell it is no longer wanted.
#include <cstdint>

namespace KVT::UI {

class KVTRequestTokens {
public:
    using Token = std::uint64_t;

    // Starts a request; replies carrying an earlier token are stale from now on.
    Token Begin() {
        pending_ = true;
        return ++current_;
    }
    // The player or the flow gave up: the running request's reply is stale.
    void Cancel() {
        pending_ = false;
        ++current_;
    }
    // Marks a reply handled; later copies of it are stale.
    bool Accept(Token token) {
        if (!IsCurrent(token)) return false;
        pending_ = false;
        return true;
    }
    bool IsCurrent(Token token) const { return pending_ && token == current_; }
    bool IsPending() const { return pending_; }

private:
    Token current_ = 0;
    bool pending_ = false;
};

}  // namespace KVT::UI
