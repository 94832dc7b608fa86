/*
 * Turns the text of a timed input script into a list of events and plays them into an Input as
 * time passes. LoadFile reads a file and hands its text to Parse, which cuts it into lines and
 * words and has ParseEvent fill one InputEvent from each line that holds any words. The
 * constructor puts the events in time order, which Deliver relies on: it walks the list once with
 * a cursor, stops at the first event not yet due and never goes back.
 */
#include "engine/backend/InputScript.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/prefs/KVTFileIO.h"

namespace Engine {
namespace {

// The words are views into the line, not copies, so they hold only while the script's text does.
// Carriage returns count as blanks, so lines ending in CR LF read the same as plain ones.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12px" stops at the "p" and fails, as do "1.5" for an
// integer, a leading "+" and a value out of the type's range.
template <typename T>
bool Number(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// The latest time a script may name: a run's frame times never get near
// it, so a later event would wait for ever and the script never finish.
constexpr double kMaxEventSeconds = 24.0 * 60 * 60;

// Parses one line's words into an event; returns the reason on failure.
std::string ParseEvent(const std::vector<std::string_view>& w, InputEvent& e) {
    // Written as a negated range so that "nan", which from_chars accepts, fails too: each
    // comparison with it is false.
    if (!Number(w[0], e.time) || !(e.time >= 0 && e.time <= kMaxEventSeconds))
        return "bad time '" + std::string(w[0]) + "'";
    if (w.size() < 2) return "missing event kind";
    std::string_view kind = w[1];
    // Reads x and y from words `at` and `at + 1`; an empty string means success, here as in
    // expectCount and ParseEvent itself.
    auto position = [&](size_t at) -> std::string {
        if (w.size() < at + 2) return "missing position";
        if (!Number(w[at], e.x) || !Number(w[at + 1], e.y)) return "bad position";
        return {};
    };
    // Both limits count all the words, the time and the kind included.
    auto expectCount = [&](size_t min, size_t max) -> std::string {
        if (w.size() < min) return "too few values for '" + std::string(kind) + "'";
        if (w.size() > max) return "too many values for '" + std::string(kind) + "'";
        return {};
    };
    if (kind == "mouse") {
        if (auto r = expectCount(5, 6); !r.empty()) return r;
        if (w[2] == "move") {
            if (w.size() != 5) return "too many values for 'mouse move'";
            e.kind = InputEvent::Kind::MouseMove;
        } else if (w[2] == "down" || w[2] == "up") {
            e.kind = InputEvent::Kind::MouseButton;
            e.down = w[2] == "down";
            // Without a sixth word the event keeps its default button, the left one.
            if (w.size() == 6) {
                if (w[5] == "left")
                    e.button = MouseButton::Left;
                else if (w[5] == "right")
                    e.button = MouseButton::Right;
                else if (w[5] == "middle")
                    e.button = MouseButton::Middle;
                else
                    return "unknown mouse button '" + std::string(w[5]) + "'";
            }
        } else {
            return "unknown mouse action '" + std::string(w[2]) + "'";
        }
        return position(3);
    }
    if (kind == "wheel") {
        if (auto r = expectCount(4, 4); !r.empty()) return r;
        // The wheel's two deltas travel in x and y, which Deliver passes on as they are.
        e.kind = InputEvent::Kind::Wheel;
        return position(2);
    }
    if (kind == "touch") {
        if (auto r = expectCount(6, 6); !r.empty()) return r;
        e.kind = InputEvent::Kind::Touch;
        if (w[2] == "begin")
            e.phase = TouchPhase::Began;
        else if (w[2] == "move")
            e.phase = TouchPhase::Moved;
        else if (w[2] == "end")
            e.phase = TouchPhase::Ended;
        else if (w[2] == "cancel")
            e.phase = TouchPhase::Canceled;
        else
            return "unknown touch action '" + std::string(w[2]) + "'";
        if (!Number(w[3], e.fingerId)) return "bad finger id '" + std::string(w[3]) + "'";
        return position(4);
    }
    if (kind == "key") {
        if (auto r = expectCount(4, 4); !r.empty()) return r;
        e.kind = InputEvent::Kind::KeyChange;
        if (w[2] != "down" && w[2] != "up") return "unknown key action '" + std::string(w[2]) + "'";
        e.down = w[2] == "down";
        auto key = KeyFromName(w[3]);
        if (!key || *key == Key::Unknown) return "unknown key '" + std::string(w[3]) + "'";
        e.key = *key;
        return {};
    }
    if (kind == "drop") {
        // No upper limit on the words here, since a path with spaces is split into several.
        if (w.size() < 3) return "missing path for 'drop'";
        e.kind = InputEvent::Kind::Drop;
        // The words are views into one line: the path runs from the first
        // word after "drop" to the end of the last, spaces inside kept.
        e.path.assign(w[2].data(), w.back().data() + w.back().size());
        return {};
    }
    if (kind == "back") {
        if (auto r = expectCount(2, 2); !r.empty()) return r;
        e.kind = InputEvent::Kind::Back;
        return {};
    }
    return "unknown event kind '" + std::string(kind) + "'";
}

}  // namespace

InputScript::InputScript(std::vector<InputEvent> events) : events_(std::move(events)) {
    // Stable, so events with equal times keep their file order: a key's down and up both at 1.0
    // still arrive down first.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              std::string* error) {
    std::vector<InputEvent> events;
    int lineNumber = 0;
    size_t pos = 0;
    // `<=` gives text without a final newline its last line: for "a\nb" pos goes 0, 2, 4 and the
    // loop ends past the size of 3. Empty text makes one empty pass and yields a script with no
    // events.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // The cut comes before the split into words, so a '#' inside a drop path ends the path
        // there as well.
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        // A new event for each line, so that fields the line doesn't set hold their defaults
        // rather than the previous line's values.
        InputEvent event;
        std::string reason = ParseEvent(words, event);
        if (!reason.empty()) {
            if (error)
                *error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
        events.push_back(event);
    }
    return InputScript(std::move(events));
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& path,
                                                 std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path.string(), text).ok()) {
        if (error) *error = path.string() + ": cannot open input script";
        return std::nullopt;
    }
    return Parse(text, path.string(), error);
}

void InputScript::Deliver(double time, Input& input,
                          const std::function<void(const std::string&)>& onDrop) {
    // The small allowance is for times summed from frame steps: a frame at 0.09999999999 still
    // delivers an event set for 0.1 instead of leaving it to the next frame. One call delivers
    // several events if they are due.
    while (next_ < events_.size() && events_[next_].time <= time + 1e-9) {
        // The cursor moves on before the event is handed over, so a drop without a handler is used
        // up too and Finished can still become true.
        const InputEvent& e = events_[next_++];
        switch (e.kind) {
            case InputEvent::Kind::MouseMove:
                input.MouseMoved(e.x, e.y);
                break;
            case InputEvent::Kind::MouseButton:
                input.MouseButtonChanged(e.button, e.down, e.x, e.y);
                break;
            case InputEvent::Kind::Wheel:
                input.MouseWheel(e.x, e.y);
                break;
            case InputEvent::Kind::Touch:
                input.TouchChanged(e.fingerId, e.phase, e.x, e.y);
                break;
            case InputEvent::Kind::KeyChange:
                input.KeyChanged(e.key, e.down);
                break;
            case InputEvent::Kind::Back:
                input.BackPressed();
                break;
            case InputEvent::Kind::Drop:
                if (onDrop) onDrop(e.path);
                break;
        }
    }
}

}  // namespace Engine
