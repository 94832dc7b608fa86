#pragma once
// How one value of a downloaded cloud copy is merged into the local value.
namespace KVT::Common {

enum class MergeStrategy : int {
    None = 0,       // keep the local value
    Delta = 1,      // local + new - previous: counters that grow on every device
    Selection = 2,  // the new value when the cloud changed it, else the local one
    Custom = 3,     // keep the local value; the caller merges by its own rule
};

}  // namespace KVT::Common
