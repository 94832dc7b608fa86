#pragma once
// An object that events can watch. Listeners bound to it (its member functions,
// or callables given it as owner) hold only a weak token of it, so an event
// drops them, instead of calling into a destroyed object, once it is gone.
#include <memory>

namespace KVT::Common {

class KVTEventTarget {
public:
    KVTEventTarget() = default;
    // A copy or a moved-to object is another object with a lifetime of its own:
    // listeners bound to the source stay bound to the source.
    KVTEventTarget(const KVTEventTarget&) {}
    KVTEventTarget& operator=(const KVTEventTarget&) { return *this; }

    // Expires when this object is destroyed. Made on first use.
    std::weak_ptr<const void> eventTargetToken() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

protected:
    ~KVTEventTarget() = default;

private:
    mutable std::shared_ptr<const void> token_;
};

}  // namespace KVT::Common
