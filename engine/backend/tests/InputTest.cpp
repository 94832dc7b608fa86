/*
 * Feeds touch, mouse, key and text events into an Input and checks what can be read from it frame
 * by frame, then drives an Input from a parsed script. BeginFrame separates the frames: it ends
 * states that last one frame and brings out a release that was held back because its press came in
 * the same frame. Events therefore have to follow the BeginFrame of the frame they belong to. The
 * last test checks that a script which fails to parse or load says where and why.
 */
#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/InputScript.h"

namespace Engine {
namespace {

TEST(Input, TouchPhasesAcrossFrames) {
    Input in;
    in.BeginFrame();
    in.TouchChanged(7, TouchPhase::Began, 10, 20);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // With no new event for the finger, BeginFrame turns Began into Stationary and keeps the touch
    // listed.
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchChanged(7, TouchPhase::Moved, 15, 18);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Deltas are measured from the touch's previous position: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(in.GetTouch(0).deltaX, 5);
    EXPECT_EQ(in.GetTouch(0).deltaY, -2);
    in.BeginFrame();
    in.TouchChanged(7, TouchPhase::Ended, 16, 18);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).x, 16);
    // An ended touch can still be read in the frame it ended in; the next BeginFrame removes it.
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    // Moves and ends of fingers never seen are ignored.
    in.TouchChanged(3, TouchPhase::Moved, 1, 1);
    in.TouchChanged(3, TouchPhase::Ended, 1, 1);
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, PressAndReleaseInOneFrameAreBothSeen) {
    Input in;
    in.BeginFrame();
    in.TouchChanged(1, TouchPhase::Began, 5, 5);
    // The end comes in the same frame as the beginning, so the phase stays Began while the
    // position already moves to 6. Ended shows only after the next BeginFrame. Without this delay,
    // code that looks once a frame would miss the tap.
    in.TouchChanged(1, TouchPhase::Ended, 6, 5);
    in.MouseButtonChanged(MouseButton::Left, true, 30, 40);
    in.MouseButtonChanged(MouseButton::Left, false, 30, 40);
    in.KeyChanged(Key::Space, true);
    in.KeyChanged(Key::Space, false);
    // This frame: down.
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).x, 6);
    EXPECT_TRUE(in.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(in.GetMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(in.GetMouseButtonUp(MouseButton::Left));
    EXPECT_TRUE(in.GetKeyDown(Key::Space));
    EXPECT_EQ(in.MouseX(), 30);
    EXPECT_EQ(in.MouseY(), 40);
    // Next frame: up.
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(in.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(in.GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(in.GetKey(Key::Space));
    EXPECT_TRUE(in.GetKeyUp(Key::Space));
    // The delayed release lasts one frame as well, after which the touch is gone and the button no
    // longer reads as just released.
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_FALSE(in.GetMouseButtonUp(MouseButton::Left));
    // The back action is a one-frame press of the Back key.
    in.BackPressed();
    EXPECT_TRUE(in.IsBackPressed());
    // No release is sent for Back: BeginFrame itself turns the press into a key up.
    in.BeginFrame();
    EXPECT_FALSE(in.IsBackPressed());
    EXPECT_TRUE(in.GetKeyUp(Key::Back));
}

TEST(Input, TypedTextComesFromThePlatformOrElseFromTheKeys) {
    Input in;
    in.BeginFrame();
    // No platform text: keys spell letters, digits and spaces in the order pressed.
    in.KeyChanged(Key::H, true);
    in.KeyChanged(Key::LeftShift, true);
    in.KeyChanged(Key::I, true);
    in.KeyChanged(Key::LeftShift, false);
    in.KeyChanged(Key::Space, true);
    in.KeyChanged(Key::Digit7, true);
    in.KeyChanged(Key::Return, true);
    EXPECT_EQ(in.TypedText(), "hI 7");
    in.BeginFrame();
    EXPECT_EQ(in.TypedText(), "");
    in.KeyChanged(Key::LeftControl, true);
    in.KeyChanged(Key::C, true);  // a shortcut, not a letter
    EXPECT_EQ(in.TypedText(), "");
    in.KeyChanged(Key::LeftControl, false);

    // A platform that types text: its text, once, and keys spell nothing.
    in.BeginFrame();
    // From here the A key and the text "a" must give one letter, not two.
    in.SetPlatformTextInput(true);
    in.KeyChanged(Key::A, true);
    in.TextTyped("a");
    // A second text in the same frame is appended to the first, and its multi-byte UTF-8
    // characters come through unchanged.
    in.TextTyped("\xC3\xA9@\xE6\x97\xA5");
    EXPECT_EQ(in.TypedText(), "a\xC3\xA9@\xE6\x97\xA5");
    // A composition stays across frames until the platform changes it.
    in.TextComposing("\xE3\x81\xAB", 1, 0);
    in.BeginFrame();
    EXPECT_EQ(in.TypedText(), "");
    EXPECT_EQ(in.CompositionText(), "\xE3\x81\xAB");
    EXPECT_EQ(in.CompositionCursor(), 1);
    // An empty composition clears the one that was kept across the frame.
    in.TextComposing("", 0, 0);
    EXPECT_EQ(in.CompositionText(), "");
}

TEST(InputScript, ParsesEveryKindAndDeliversByTime) {
    std::string error;
    auto script = InputScript::Parse(
        "# a tap and a key\n"
        "0     mouse move 10 20\n"
        "0.1   mouse down 10 20\n"
        "0.1   touch begin 2 100.5 200\n"
        "0.2   mouse up 11 20 left\n"
        "0.2   touch end 2 101 200\n"
        "0.25  wheel 0 -1\n"
        "0.3   key down Digit5   # comment after\n"
        "0.35  key up Digit5\n"
        "0.4   back\n",
        "tap.txt", &error);
    ASSERT_TRUE(script) << error;
    // Ten lines give nine events, since the first line is only a comment.
    EXPECT_EQ(script->Events().size(), 9u);
    Input in;
    const double step = 1.0 / 20;  // 0.05 s a frame
    int frame = 0;
    auto next = [&] {
        // BeginFrame has to run before Deliver; the other way round, a press just delivered would
        // already be a frame old when the test reads it.
        in.BeginFrame();
        script->Deliver(frame++ * step, in);
    };
    next();  // t = 0
    EXPECT_EQ(in.MouseX(), 10);
    EXPECT_FALSE(in.GetMouseButton(MouseButton::Left));
    next();  // 0.05
    next();  // 0.10: a frame time that is not exact in binary still gets its events
    EXPECT_TRUE(in.GetMouseButtonDown(MouseButton::Left));
    ASSERT_EQ(in.TouchCount(), 1);
    // 100.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(in.GetTouch(0).x, 100.5f);
    next();
    next();  // 0.2
    EXPECT_TRUE(in.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    next();  // 0.25
    EXPECT_EQ(in.WheelY(), -1);
    next();  // 0.3
    EXPECT_TRUE(in.GetKeyDown(Key::Digit5));
    // This frame, at 0.35 s, takes the key release, so that the next one lands on the back event
    // at 0.4 s.
    next();
    next();  // 0.4
    EXPECT_TRUE(in.IsBackPressed());
    // The back event was the last in the script, so nothing is left to deliver.
    EXPECT_TRUE(script->Finished());
}

TEST(InputScript, BadLinesNameTheSourceAndLine) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A time must be a number, not negative and not too large; the remaining cases cover missing,
    // surplus and unknown words and malformed numbers.
    const Case cases[] = {
        {"abc mouse move 1 2", "bad time"},
        {"-1 back", "bad time"},
        {"1e308 back", "bad time"},  // would wait for ever
        {"nan back", "bad time"},
        {"0.5", "missing event kind"},
        {"0 jump", "unknown event kind"},
        {"0 mouse move 1", "too few"},
        {"0 mouse move 1 2 3", "too many"},
        {"0 mouse down 1 2 thumb", "unknown mouse button"},
        {"0 mouse down 1 x", "bad position"},
        {"0 touch begin one 1 2", "bad finger id"},
        {"0 touch press 1 1 2", "unknown touch action"},
        {"0 key down Hyper", "unknown key"},
        {"0 key push A", "unknown key action"},
        {"0 back now", "too many"},
        {"0 mouse move 1,5 2", "bad position"},  // numbers are C-locale
    };
    for (const Case& c : cases) {
        std::string error;
        // The bad line is put third, after a good line and an empty one, so the reported number is
        // right only if empty lines are counted too.
        std::string text = std::string("0 back\n\n") + c.text + "\n";
        EXPECT_FALSE(InputScript::Parse(text, "s.txt", &error)) << c.text;
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    // A file that cannot be opened fails in the same way, with its path in the error.
    EXPECT_FALSE(InputScript::LoadFile("/nonexistent/script.txt", &error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace Engine
