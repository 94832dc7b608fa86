#pragma once
// A stored text or blob that cannot be read: damaged data, a value that does
// not convert, a duplicate key. Messages name keys and sizes, never values.
#include <stdexcept>

namespace KVT::Common {

class KVTStorageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KVT::Common
