#pragma once
// The card-game game manager's sub-managers: plain objects a game attaches
// at its first update, driven by the contracts they implement (updates,
// saves, cloud merges, account resets) and found by type. The registry does
// not own them; each must outlive the game manager.
//
// A look-up answers the first registered item that is of the requested type
// (its class, a base or an interface of it). The test is made by throwing the
// item's own pointer and catching it as the requested pointer type, the one
// conversion the language offers from a concrete type known only at
// registration to a base named only at look-up. Answers are cached, so an
// item is tested once per requested type.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"

namespace KVT::Common {

class TBXSubManagers {
public:
    struct Entry {
        std::type_index type;
        void (*thrower)(void*);
        void* item;
        KVTIUpdatable* updatable;
        KVTISaveable* saveable;
        KVTICloudSaveable* cloudSaveable;
        KVTICloudSaveableAccountResettable* resettable;
    };

    // A second item of the same run-time type is ignored.
    template <typename Item>
    void Add(Item& item) {
        const std::type_index type(typeid(item));
        if (cache_.contains(type)) return;
        for (const auto& e : entries_)
            if (e.type == type) return;
        entries_.push_back({type, &Throw<Item>, &item, dynamic_cast<KVTIUpdatable*>(&item),
                            dynamic_cast<KVTISaveable*>(&item),
                            dynamic_cast<KVTICloudSaveable*>(&item),
                            dynamic_cast<KVTICloudSaveableAccountResettable*>(&item)});
        // Registered under its run-time type (cached only when that is the
        // type it was given as, so the pointer kept is of that type).
        if (std::type_index(typeid(Item)) == type) cache_[type] = &item;
    }

    // The first item that is a T; none when no item is. A miss is remembered
    // only once the game has attached its items (`attached`), so a look-up
    // made earlier is asked again later.
    template <typename T>
    T* Get() {
        const std::type_index type(typeid(T));
        if (auto it = cache_.find(type); it != cache_.end()) return static_cast<T*>(it->second);
        for (const auto& e : entries_) {
            if (T* found = As<T>(e)) {
                cache_[type] = found;
                return found;
            }
        }
        if (attached) cache_[type] = nullptr;
        return nullptr;
    }

    // Takes an item out before it is destroyed (the app's teardown); earlier
    // answers are forgotten.
    void Remove(const void* item) {
        std::erase_if(entries_, [item](const Entry& e) { return e.item == item; });
        cache_.clear();
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool attached = false;

private:
    template <typename Item>
    static void Throw(void* item) {
        throw static_cast<Item*>(item);
    }
    template <typename T>
    static T* As(const Entry& e) {
        try {
            e.thrower(e.item);
        } catch (T* found) {
            return found;
        } catch (...) {
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
    // Requested type to answer (the exact type of every item, and earlier
    // look-ups, misses included).
    std::unordered_map<std::type_index, void*> cache_;
};

}  // namespace KVT::Common
