// Text typed in a window reaches a focused input field: SDL's text-input and
// text-editing events are pushed into the window backend's queue (on SDL's
// dummy video driver, so no display is needed) and the host runs frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "UiTestSupport.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace UiTest {
namespace {

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void PushComposition(const char* utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    e.edit.start = cursor;
    SDL_PushEvent(&e);
}

// The long form SDL uses for compositions beyond 32 bytes; the receiver frees the text.
void PushLongComposition(const char* utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING_EXT;
    e.editExt.text = SDL_strdup(utf8);
    e.editExt.start = cursor;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

struct WindowTextEntry : ::testing::Test {
    UiWorld ui;
    std::unique_ptr<Host> host;
    Object& object = ui.Element("Field", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 50});
    InputField& field = object.Add<InputField>();
    Label& label = ui.Element("Text", &object).Add<Label>();
    std::vector<std::string> submitted;

    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        BackendConfig config;
        config.width = 800;
        config.height = 600;
        auto window = CreateSdlBackend(config, &error);
        ASSERT_TRUE(window) << error;
        host = std::make_unique<Host>(std::move(window), ui.world);
        ui.services->input = &host->GetInput();
        object.Add<Image>();
        field.SetTextComponent(&label);
        field.onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
        field.SetText("ab");
        field.ActivateInputField();
        host->RunFrame();
    }
    void TearDown() override {
        ui.services->input = nullptr;
        host.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

TEST_F(WindowTextEntry, TypedTextOfAnyScriptReachesTheFocusedFieldOnce) {
    // A key with its text: one letter, not the key's and the text's.
    PushKey(SDLK_a, true);
    PushText("a");
    PushKey(SDLK_a, false);
    // What no key spells: accents, an address, other scripts, past the basic plane.
    PushText("\xC3\xA9@x.co ");
    PushText("\xD0\x96\xE6\x97\xA5\xF0\x9F\x82\xA1");
    host->RunFrame();
    EXPECT_EQ(field.GetText(), "aba\xC3\xA9@x.co \xD0\x96\xE6\x97\xA5\xF0\x9F\x82\xA1");
    EXPECT_EQ(label.GetText(), field.GetText());
}

TEST_F(WindowTextEntry, ACompositionShowsAtTheCaretAndItsKeysAreTheInputMethods) {
    field.SetCaretPosition(1);
    PushComposition("\xE3\x81\xAB\xE3\x81\xBB", 2);  // "niho" in kana, being composed
    host->RunFrame();
    EXPECT_EQ(field.GetText(), "ab") << "not typed yet";
    EXPECT_EQ(label.GetText(),
              "a\xE3\x81\xAB\xE3\x81\xBB"
              "b");

    // Return takes the composition; it does not submit the field.
    PushKey(SDLK_RETURN, true);
    PushText("\xE6\x97\xA5\xE6\x9C\xAC");
    PushComposition("", 0);
    host->RunFrame();
    PushKey(SDLK_RETURN, false);
    host->RunFrame();
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(field.GetText(),
              "a\xE6\x97\xA5\xE6\x9C\xAC"
              "b");
    EXPECT_EQ(label.GetText(), field.GetText());

    // Long compositions arrive whole.
    const std::string longText =
        "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A"
        "\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93"
        "\xE3\x81\x95\xE3\x81\x97";
    PushLongComposition(longText.c_str(), 12);
    host->RunFrame();
    EXPECT_EQ(label.GetText(), "a\xE6\x97\xA5\xE6\x9C\xAC" + longText + "b");
    PushComposition("", 0);
    host->RunFrame();
    EXPECT_EQ(label.GetText(), field.GetText());

    // With the composition over, Return submits again.
    PushKey(SDLK_RETURN, true);
    host->RunFrame();
    EXPECT_EQ(submitted, (std::vector<std::string>{field.GetText()}));
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace UiTest
