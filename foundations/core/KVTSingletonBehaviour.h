#pragma once
// The base through which managers register and find each other. The object
// constructed first becomes the instance of its type; a second one while the
// first lives logs an error and stays unregistered (it is not destroyed).
// Destroying the registered object leaves the type without an instance, so a
// later object registers normally. Main thread only.
#include "foundations/core/KVTISingleton.h"

namespace KVT::Common {

namespace SingletonDetail {
// Logs "Singleton object already exists!" (kept out of line so that this
// header stays small).
void ReportDuplicateSingleton();
}  // namespace SingletonDetail

template <typename SingletonType>
class KVTSingletonBehaviour : public virtual KVTISingleton {
public:
    // The registered object, or null when there is none (also after it was destroyed).
    static SingletonType* instance() { return static_cast<SingletonType*>(s_instance); }

    KVTSingletonBehaviour(const KVTSingletonBehaviour&) = delete;
    KVTSingletonBehaviour& operator=(const KVTSingletonBehaviour&) = delete;

protected:
    // The creation hook: runs before the derived class's own construction.
    KVTSingletonBehaviour() {
        if (s_instance != nullptr) {
            SingletonDetail::ReportDuplicateSingleton();
            return;
        }
        s_instance = this;
    }
    ~KVTSingletonBehaviour() override {
        if (s_instance == this) s_instance = nullptr;
    }

    static void SetInstance(SingletonType* value) { s_instance = value; }

private:
    // Stored as the base pointer: the derived object is not complete while the
    // base constructor runs, so the cast happens only when the instance is read.
    static inline KVTSingletonBehaviour* s_instance = nullptr;
};

}  // namespace KVT::Common
