#pragma once
// Keeps objects that are expensive to make for reuse. The owner says how an item
// is made, destroyed, prepared when taken out and put to rest when it comes back;
// the pool keeps a stack of idle items (last returned, first handed out) and a
// size limit. An item that has been fetched belongs to whoever fetched it.
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "foundations/containers/KVTEmptyValue.h"

namespace KVT::Common {

template <typename PoolType>
class KVTPool {
public:
    using CreatePooledItem = std::function<PoolType()>;
    using DestroyPooledItem = std::function<void(PoolType& argPooledItem)>;
    using FetchPooledItem = std::function<void(PoolType& argPooledItem)>;
    using ReleasePooledItem = std::function<void(PoolType& argPooledItem)>;

    KVTPool() = default;
    KVTPool(CreatePooledItem argCreate, DestroyPooledItem argDestroy, FetchPooledItem argFetch,
            ReleasePooledItem argRelease) {
        Init(std::move(argCreate), std::move(argDestroy), std::move(argFetch),
             std::move(argRelease));
    }

    // Stores the callbacks and starts a new empty stack; items idle before are
    // dropped without the destroy callback.
    void Init(CreatePooledItem argCreate, DestroyPooledItem argDestroy, FetchPooledItem argFetch,
              ReleasePooledItem argRelease) {
        delCreateItem = std::move(argCreate);
        delDestroyItem = std::move(argDestroy);
        delFetchItem = std::move(argFetch);
        delReleaseItem = std::move(argRelease);
        stack = std::vector<PoolType>();
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(stack.size()); }

    // The most recently returned idle item, or a new one when none is idle (or the
    // idle one is empty). Needs the create callback when a new item is made.
    PoolType Fetch() {
        PoolType item{};
        bool have = false;
        if (!stack.empty()) {
            item = std::move(stack.back());
            stack.pop_back();
            have = !KVTIsEmptyValue(item);
        }
        if (!have) item = delCreateItem();
        if (delFetchItem) delFetchItem(item);
        return item;
    }

    // Puts a fetched item back, or destroys it when the pool already keeps
    // maxPoolSize items. An empty value is ignored.
    void Return(PoolType argPoolObject) {
        if (KVTIsEmptyValue(argPoolObject)) return;
        if (Count() < maxPoolSize) {
            if (delReleaseItem) delReleaseItem(argPoolObject);
            stack.push_back(std::move(argPoolObject));
        } else if (delDestroyItem) {
            delDestroyItem(argPoolObject);
        }
    }

    // Makes numItems items and keeps them idle, whatever the limit.
    void Prepopulate(std::int32_t numItems) {
        for (std::int32_t i = 0; i < numItems; ++i) stack.push_back(delCreateItem());
    }

    // Destroys every idle item, top first; limit and callbacks stay.
    void Clear() {
        while (!stack.empty()) {
            PoolType item = std::move(stack.back());
            stack.pop_back();
            if (delDestroyItem) delDestroyItem(item);
        }
    }

    // Calls the action with every idle item, the most recently pushed first.
    template <typename Action>
    void PerformOnEach(Action&& actionToPerform) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) actionToPerform(*it);
    }

    std::int32_t maxPoolSize = std::numeric_limits<std::int32_t>::max();

private:
    std::vector<PoolType> stack;
    CreatePooledItem delCreateItem;
    DestroyPooledItem delDestroyItem;
    FetchPooledItem delFetchItem;
    ReleasePooledItem delReleaseItem;
};

}  // namespace KVT::Common
