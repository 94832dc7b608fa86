#pragma once
// Errors the turn model raises. Ordinary bad input is refused without an
// error; these report programming errors (an object of the wrong class) and a
// replay that cannot be completed.
#include <stdexcept>
#include <string>

namespace TBX::Model {

// An input, round or result object of another class than the game's own.
class TBXModelInvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A replayed round refused one of its inputs, or stopped advancing.
class TBXModelReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kReplayRefusedInputMessage =
    "Invalid input. All input must be accepted for a valid resume.";

}  // namespace TBX::Model
