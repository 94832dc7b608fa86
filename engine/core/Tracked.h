#pragma once
// Identity for everything the engine can destroy (objects, components,
// scenes). Each item holds a slot in one process-wide table; a slot's
// generation changes when its item is destroyed, so a Handle made earlier
// then tests absent and never reaches freed memory. The table outlives every
// World on purpose: a handle kept anywhere stays safe to test. Main thread only.
#include <cstdint>

namespace Engine {

class Tracked;

namespace Detail {
// The live item in a slot when the generation matches, else null.
Tracked* ResolveSlot(std::uint32_t index, std::uint32_t generation) noexcept;
}  // namespace Detail

class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // False once the engine has destroyed this item (its memory may live a
    // little longer, until the callback that destroyed it has returned).
    bool IsAlive() const noexcept { return alive_; }
    std::uint32_t SlotIndex() const noexcept { return index_; }
    std::uint32_t SlotGeneration() const noexcept { return generation_; }

protected:
    Tracked();
    virtual ~Tracked();
    // Ends this item's identity: every handle to it tests absent from now on.
    void Retire() noexcept;

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    bool alive_ = true;
};

}  // namespace Engine
