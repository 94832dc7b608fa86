#pragma once
// Timed input for the headless backend, read from a small text format. One
// event a line; '#' starts a comment; numbers in the C locale:
//
//   <seconds> mouse move <x> <y>
//   <seconds> mouse down|up <x> <y> [left|right|middle]
//   <seconds> wheel <dx> <dy>
//   <seconds> touch begin|move|end|cancel <finger> <x> <y>
//   <seconds> key down|up <KeyName>          (names as in Key.h: Space, A, Digit1...)
//   <seconds> back
//   <seconds> drop <path>                    (a file dropped on the window; the
//                                             path is the rest of the line)
//
// Times are seconds from the start of the run, at most a day.
// Positions are screen pixels from the bottom-left corner, y up. An event is
// delivered at the first frame whose time is at or after its own; events keep
// their file order.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Input.h"

namespace Engine {

struct InputEvent {
    enum class Kind : std::uint8_t { MouseMove, MouseButton, Wheel, Touch, KeyChange, Back, Drop };
    double time = 0;
    Kind kind = Kind::MouseMove;
    float x = 0;
    float y = 0;
    bool down = false;
    MouseButton button = MouseButton::Left;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Key key = Key::Unknown;
    std::string path;  // Drop
};

class InputScript {
public:
    InputScript() = default;
    explicit InputScript(std::vector<InputEvent> events);

    // Null with "<source>:<line>: <reason>" in *error on the first bad line.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source,
                                            std::string* error);
    static std::optional<InputScript> LoadFile(const std::filesystem::path& path,
                                               std::string* error);

    // Delivers every event due at or before `time` that was not yet
    // delivered; dropped files go to `onDrop` (skipped without one).
    void Deliver(double time, Input& input,
                 const std::function<void(const std::string& path)>& onDrop = {});
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<InputEvent>& Events() const { return events_; }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};

}  // namespace Engine
