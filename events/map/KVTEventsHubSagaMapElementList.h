#pragma once
// The scroller's live elements or its pool, in the window's order, as the
// elements themselves: a view over the window's list that copies nothing,
// so it always shows the list as it is now.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "events/map/KVTEventsHubSagaMapScrollerElement.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace KVT::Events {

class KVTEventsHubSagaMapElementList {
public:
    using Element = KVTEventsHubSagaMapScrollerElement;
    using States = std::vector<SagaMap::KVTScrollerElementState>;
    using Elements = std::vector<std::unique_ptr<Element>>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        iterator() = default;
        iterator(States::const_iterator at, const Elements* elements)
            : at_(at), elements_(elements) {}
        Element& operator*() const { return *(*elements_)[static_cast<std::size_t>(at_->slot)]; }
        Element* operator->() const { return &**this; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        States::const_iterator at_{};
        const Elements* elements_ = nullptr;
    };

    KVTEventsHubSagaMapElementList(const States& states, const Elements& elements)
        : states_(&states), elements_(&elements) {}

    std::size_t size() const { return states_->size(); }
    bool empty() const { return states_->empty(); }
    Element& operator[](std::size_t i) const { return ElementOf((*states_)[i]); }
    Element& front() const { return ElementOf(states_->front()); }
    Element& back() const { return ElementOf(states_->back()); }
    iterator begin() const { return {states_->begin(), elements_}; }
    iterator end() const { return {states_->end(), elements_}; }
    // What the window keeps of element i: its index, first level and height.
    const SagaMap::KVTScrollerElementState& state(std::size_t i) const { return (*states_)[i]; }
    // The window's state of that element, or none when it is not in the list.
    const SagaMap::KVTScrollerElementState* StateOf(const Element& element) const {
        for (const auto& s : *states_)
            if (&ElementOf(s) == &element) return &s;
        return nullptr;
    }

private:
    Element& ElementOf(const SagaMap::KVTScrollerElementState& s) const {
        return *(*elements_)[static_cast<std::size_t>(s.slot)];
    }

    const States* states_;
    const Elements* elements_;
};

}  // namespace KVT::Events
