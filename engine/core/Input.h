#pragma once
// The input state of one frame, as game code reads it: touches with their
// phases, the mouse, keys and the back key. Backends feed it events; the
// frame loop calls BeginFrame before each frame's events.
//
// Positions are screen pixels with the origin at the bottom-left corner and y
// growing upward (the same screen space cameras convert to and from).
//
// A press and its release inside one frame are both seen: the release is held
// back to the next frame, so code that polls "is it down" never misses a tap.
//
// Typed text is text, not keys: a window's platform delivers what the person
// typed (any script, after an input method's composition) and the text being
// composed. Where no platform text comes (headless runs, scripted keys), the
// letter, digit and space keys spell their text instead.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Key.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    float x = 0;
    float y = 0;
    // Movement since the previous frame.
    float deltaX = 0;
    float deltaY = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

class Input {
public:
    // Starts a new frame: ended touches leave, the rest turn stationary, the
    // "this frame" flags clear and held-back releases apply.
    void BeginFrame();
    // Forgets every touch, button and key (focus lost, app paused).
    void Reset();

    // Event feed from backends.
    void MouseMoved(float x, float y);
    void MouseButtonChanged(MouseButton button, bool down, float x, float y);
    void MouseWheel(float dx, float dy);
    void TouchChanged(int fingerId, TouchPhase phase, float x, float y);
    void KeyChanged(Key key, bool down);
    // The platform's back action (Escape on desktops): a Back key press.
    void BackPressed();
    // Text the person typed (UTF-8), appended to this frame's typed text.
    void TextTyped(std::string_view utf8);
    // The text an input method is composing (empty once it is done), with its
    // cursor and the length of its selection in characters. It stays until
    // the platform reports a change.
    void TextComposing(std::string_view utf8, int cursor, int selectionLength);
    // Set by a platform that delivers typed text: keys then spell none.
    void SetPlatformTextInput(bool delivers) { platformText_ = delivers; }

    // Touches in the order they began.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }

    float MouseX() const { return mouseX_; }
    float MouseY() const { return mouseY_; }
    float WheelX() const { return wheelX_; }
    float WheelY() const { return wheelY_; }
    bool MousePresent() const { return mousePresent_; }
    bool GetMouseButton(MouseButton b) const { return held_[Bit(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return pressed_[Bit(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return released_[Bit(b)]; }

    bool GetKey(Key key) const { return held_[Bit(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Bit(key)]; }
    bool GetKeyUp(Key key) const { return released_[Bit(key)]; }
    bool IsBackPressed() const { return GetKeyDown(Key::Back); }
    bool AnyKeyDown() const { return pressed_.any(); }

    // This frame's typed text in the order it came (UTF-8).
    std::string_view TypedText() const { return typed_; }
    std::string_view CompositionText() const { return composition_; }
    int CompositionCursor() const { return compositionCursor_; }
    int CompositionSelectionLength() const { return compositionSelection_; }

private:
    static constexpr size_t kButtonBase = static_cast<size_t>(Key::Count);
    static constexpr size_t kBits = kButtonBase + static_cast<size_t>(MouseButton::Count);
    static size_t Bit(Key key) { return static_cast<size_t>(key); }
    static size_t Bit(MouseButton b) { return kButtonBase + static_cast<size_t>(b); }
    void Change(size_t bit, bool down);
    void SpellKey(Key key);

    struct PendingEnd {
        int fingerId;
        TouchPhase phase;
        float x;
        float y;
    };

    std::vector<Touch> touches_;
    std::vector<PendingEnd> pendingEnds_;
    float mouseX_ = 0;
    float mouseY_ = 0;
    float wheelX_ = 0;
    float wheelY_ = 0;
    bool mousePresent_ = false;
    std::bitset<kBits> held_;
    std::bitset<kBits> pressed_;
    std::bitset<kBits> released_;
    std::bitset<kBits> pendingRelease_;
    std::string typed_;
    std::string composition_;
    int compositionCursor_ = 0;
    int compositionSelection_ = 0;
    bool platformText_ = false;
};

}  // namespace Engine
