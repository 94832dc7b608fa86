#pragma once
// Downcasts of the round's inputs on the hot path of every probe and move:
// an object of exactly the target class is cast statically after a typeid
// test, which costs far less than dynamic_cast's walk of the class graph;
// any other object goes through dynamic_cast, so the answer is the same.
#include <memory>
#include <typeinfo>

namespace TBX::Model {

template <typename T, typename B>
const T* Downcast(const B* object) {
    if (object != nullptr && typeid(*object) == typeid(T)) return static_cast<const T*>(object);
    return dynamic_cast<const T*>(object);
}

template <typename T, typename B>
std::shared_ptr<T> Downcast(const std::shared_ptr<B>& object) {
    if (object != nullptr && typeid(*object) == typeid(T))
        return std::static_pointer_cast<T>(object);
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace TBX::Model
