/*
 * Turns device events into state that game code can poll during a frame. Event methods update the
 * key bits or touch list at once, but a release or touch end arriving in the same frame as its
 * press is queued. BeginFrame clears the last frame's flags, then applies the queues, so it must
 * run before new events are fed in. Keys and mouse buttons share one set of bits.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace Engine {

void Input::BeginFrame() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // This must come before the queued ends are replayed: TouchChanged would queue an end again
    // for a touch still in Began.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaX = t.deltaY = 0;
    }
    // Ends that came in the frame their touch began are seen now.
    for (const PendingEnd& end : pendingEnds_) TouchChanged(end.fingerId, end.phase, end.x, end.y);
    pendingEnds_.clear();

    pressed_.reset();
    released_.reset();
    wheelX_ = wheelY_ = 0;
    typed_.clear();
    // A key pressed and released in frame 1 reads as held and down there; here, in frame 2, it
    // reads as up and no longer held.
    if (pendingRelease_.any()) {
        released_ = pendingRelease_ & held_;
        held_ &= ~pendingRelease_;
        pendingRelease_.reset();
    }
}

// Held keys are dropped without a released flag, so GetKeyUp reports nothing for them. The mouse
// position and the platform text setting stay.
void Input::Reset() {
    touches_.clear();
    pendingEnds_.clear();
    held_.reset();
    pressed_.reset();
    released_.reset();
    pendingRelease_.reset();
    wheelX_ = wheelY_ = 0;
    typed_.clear();
    TextComposing({}, 0, 0);
}

void Input::MouseMoved(float x, float y) {
    mouseX_ = x;
    mouseY_ = y;
    mousePresent_ = true;
}

void Input::MouseButtonChanged(MouseButton button, bool down, float x, float y) {
    MouseMoved(x, y);
    Change(Bit(button), down);
}

void Input::MouseWheel(float dx, float dy) {
    wheelX_ += dx;
    wheelY_ += dy;
}

void Input::KeyChanged(Key key, bool down) {
    // Key::Count has the same bit as the left mouse button, so letting it through would press that
    // button.
    if (key == Key::Unknown || key == Key::Count) return;
    // Runs before Change sets the held bit, so a repeated down for a held key spells nothing.
    if (down && !held_[Bit(key)]) SpellKey(key);
    Change(Bit(key), down);
}

// Without platform text, a key press types the letter, digit or space it
// stands for (none while a shortcut modifier is held).
void Input::SpellKey(Key key) {
    if (platformText_ || GetKey(Key::LeftControl) || GetKey(Key::RightControl) ||
        GetKey(Key::LeftAlt) || GetKey(Key::RightAlt))
        return;
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        const bool shift = GetKey(Key::LeftShift) || GetKey(Key::RightShift);
        // Relies on A to Z being consecutive in Key: C is 2 past A, giving 'c', or 'C' with shift.
        typed_.push_back(static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A))));
    } else if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9)) {
        typed_.push_back(static_cast<char>('0' + (k - static_cast<int>(Key::Digit0))));
    } else if (key == Key::Space) {
        typed_.push_back(' ');
    }
}

void Input::TextTyped(std::string_view utf8) {
    typed_.append(utf8);
}

void Input::TextComposing(std::string_view utf8, int cursor, int selectionLength) {
    composition_.assign(utf8);
    compositionCursor_ = cursor > 0 ? cursor : 0;
    compositionSelection_ = selectionLength > 0 ? selectionLength : 0;
}

void Input::BackPressed() {
    KeyChanged(Key::Back, true);
    KeyChanged(Key::Back, false);
}

void Input::Change(size_t bit, bool down) {
    if (down) {
        // A new press cancels a queued release: the key stays held, with no second press flag.
        pendingRelease_[bit] = false;
        if (!held_[bit]) {
            held_[bit] = true;
            pressed_[bit] = true;
        }
    } else if (held_[bit]) {
        if (pressed_[bit]) {
            pendingRelease_[bit] = true;  // pressed this frame: release next frame
        } else {
            held_[bit] = false;
            released_[bit] = true;
        }
    }
}

void Input::TouchChanged(int fingerId, TouchPhase phase, float x, float y) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            // A new touch with a live finger id: the old one was lost.
            it->phase = TouchPhase::Canceled;
            pendingEnds_.push_back({fingerId, TouchPhase::Began, x, y});
            return;
        }
        touches_.push_back({fingerId, x, y, 0, 0, TouchPhase::Began});
        return;
    }
    if (it == touches_.end()) return;  // moves and ends of unknown fingers
    bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (ending && it->phase == TouchPhase::Began) {
        // The position is taken now and only the phase waits: a touch going from x 10 to 14 within
        // one frame shows Began with deltaX 4, then Ended with deltaX 0.
        it->deltaX += x - it->x;
        it->deltaY += y - it->y;
        it->x = x;
        it->y = y;
        pendingEnds_.push_back({fingerId, phase, x, y});
        return;
    }
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return;
    it->deltaX += x - it->x;
    it->deltaY += y - it->y;
    it->x = x;
    it->y = y;
    if (ending) {
        it->phase = phase;
    } else if (phase == TouchPhase::Moved && it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
    }
}

}  // namespace Engine
