#pragma once
// A set that remembers the order of addition: membership, addition and removal in
// constant time, enumeration oldest first. The set must not be changed while it
// is being walked.
//
// Removed and cleared entries keep their storage (the order node and the look-up
// node) for the next additions, so a set that fills and empties every frame, as
// the tween manager's queues do, allocates nothing once it has held its largest
// number of entries. A kept entry holds a default value, never the removed one,
// so a removed shared pointer is released at once.
#include <cstdint>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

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
        if (spareOrder.empty()) {
            orderList.push_back(element);
        } else {
            orderList.splice(orderList.end(), spareOrder, spareOrder.begin());
            orderList.back() = element;
        }
        const auto position = std::prev(orderList.end());
        if (spareLookups.empty()) {
            dataDictionary.emplace(element, position);
        } else {
            auto node = std::move(spareLookups.back());
            spareLookups.pop_back();
            node.key() = element;
            node.mapped() = position;
            dataDictionary.insert(std::move(node));
        }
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
        const auto position = it->second;
        Keep(dataDictionary.extract(it));
        *position = T{};
        spareOrder.splice(spareOrder.end(), orderList, position);
        return true;
    }

    void Clear() {
        while (!dataDictionary.empty()) Keep(dataDictionary.extract(dataDictionary.begin()));
        for (T& element : orderList) element = T{};
        spareOrder.splice(spareOrder.end(), orderList);
    }

    const_iterator begin() const { return orderList.begin(); }
    const_iterator end() const { return orderList.end(); }

private:
    using Lookup = std::unordered_map<T, typename std::list<T>::iterator>;

    static void RequireElement(const T& element) {
        if (KVT::Common::KVTIsEmptyValue(element))
            throw std::invalid_argument("Element cannot be empty.");
    }

    void Keep(typename Lookup::node_type node) {
        node.key() = T{};
        spareLookups.push_back(std::move(node));
    }

    Lookup dataDictionary;
    std::list<T> orderList;
    // Storage of removed entries, reused by Add.
    std::list<T> spareOrder;
    std::vector<typename Lookup::node_type> spareLookups;
};

}  // namespace KVT
