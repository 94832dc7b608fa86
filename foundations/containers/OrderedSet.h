#pragma once
// A set that remembers the order of addition: membership, addition and removal in
// constant time, enumeration oldest first. The set must not be changed while it
// is being walked.
#include <cstdint>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>

#include "foundations/containers/KVTEmptyValue.h"

namespace KVT {

template <typename T>
class OrderedSet {
public:
    using const_iterator = typename std::list<T>::const_iterator;

    std::int32_t Count() const { return static_cast<std::int32_t>(orderList.size()); }

    // False, leaving the element where it is, when already present.
    bool Add(const T& element) {
        RequireElement(element);
        if (dataDictionary.contains(element)) return false;
        orderList.push_back(element);
        dataDictionary.emplace(element, std::prev(orderList.end()));
        return true;
    }

    bool Contains(const T& element) const {
        RequireElement(element);
        return dataDictionary.contains(element);
    }

    bool Remove(const T& element) {
        RequireElement(element);
        auto it = dataDictionary.find(element);
        if (it == dataDictionary.end()) return false;
        orderList.erase(it->second);
        dataDictionary.erase(it);
        return true;
    }

    void Clear() {
        dataDictionary.clear();
        orderList.clear();
    }

    const_iterator begin() const { return orderList.begin(); }
    const_iterator end() const { return orderList.end(); }

private:
    static void RequireElement(const T& element) {
        if (KVT::Common::KVTIsEmptyValue(element))
            throw std::invalid_argument("Element cannot be empty.");
    }

    std::unordered_map<T, typename std::list<T>::iterator> dataDictionary;
    std::list<T> orderList;
};

}  // namespace KVT
