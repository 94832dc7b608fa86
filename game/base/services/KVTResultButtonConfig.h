#pragma once
// A results-screen button: its label key (item1) and the action its press
// runs (item2). A plain pair: an action has no equality or hash to compare.
#include <functional>
#include <string>

namespace KVT::Common {

struct KVTResultButtonConfig {
    std::string item1;
    std::function<void()> item2;
};

}  // namespace KVT::Common
