#pragma once
// A one-line text entry. A click focuses it (it becomes the selected
// object); while focused it takes typed text at its caret and the editing
// keys (Backspace, Delete, Left, Right, Home, End), Return submits and ends
// the edit, Escape ends it and puts back the text it started with. Text an
// input method is composing shows at the caret, and the editing keys are the
// input method's, until it is typed. What it
// accepts depends on its content type, and it never holds more characters
// (code points) than its limit, however the text arrives: typed, pasted or
// set in code. Its label shows the text as plain text (tags typed by the
// player are not markup), as asterisks for passwords and PINs; the
// placeholder shows while it is empty. While focused, a caret object (a thin
// image of the template's) blinks at the caret's place in the label.
//
// Data fields: those of Selectable, "text", "characterLimit" (0: none),
// "contentType" (0 standard, 1 integer, 2 decimal, 3 alphanumeric, 4 name,
// 5 e-mail address, 6 password, 7 PIN), "textComponent" (the id of an object
// with a label), "placeholder" (the id of an object with a graphic), "caret"
// (the id of an object with a rectangle).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

enum class InputContentType : std::uint8_t {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
    Password = 6,
    Pin = 7
};

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    static void DescribeFields(FieldTable<InputField>& t);

    // Every change of the text; the submitted text on Return; the text when
    // an edit ends (submitted, cancelled or focus lost).
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Keeps what the content type accepts, up to the limit.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

    int CharacterLimit() const { return limit_; }
    // 0 or less: no limit. A shorter limit cuts the present text.
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    Label* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Label* label);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic);
    RectTransform* Caret() const { return caretRect_.Get(); }
    void SetCaret(RectTransform* caret);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret place in characters from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    // Typing: inserts at the caret what the content type accepts, up to the
    // limit. Does nothing unless focused.
    void InsertText(std::string_view utf8);

    // Decides each typed character in place of the content type: given the
    // text so far, the insert index (in characters) and the typed character,
    // it returns the character to insert, or none to reject it. Control
    // characters are refused whatever it returns. Empty: the content type
    // decides. Text set in code is still filtered by the content type.
    using CustomValidation = std::function<std::optional<char32_t>(
        std::string_view textSoFar, int insertIndex, char32_t typed)>;
    void SetCustomValidation(CustomValidation validation) {
        customValidation_ = std::move(validation);
    }

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected(const Input& input, std::string_view typed) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void EditWithKeys(const Input& input);
    // The input method's text in progress, shown at the caret but not held.
    void SetComposition(std::string_view text, int cursor);
    void Assign(std::string_view text, bool notify);
    // Appends `c` to `out` when the content type accepts it after `out`.
    bool Accept(char32_t c, std::string& out, std::size_t position) const;
    void Filter(std::string_view in, std::string& out) const;
    // Accept for typed text: the custom validation when set.
    bool AcceptTyped(char32_t c, std::string& out, std::size_t position) const;
    void Show();
    void Changed(bool notify);
    void EndEdit();
    std::size_t ByteOffset(int characters) const;
    void PlaceCaret();
    int Length() const;

    std::string text_;
    CustomValidation customValidation_;
    int limit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    Handle<Label> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<RectTransform> caretRect_;
    float blink_ = 0;
    bool focused_ = false;
    int caret_ = 0;
    std::string original_;
    std::string composition_;
    int compositionCursor_ = 0;
    std::string scratch_;
    std::string shown_;
};

}  // namespace Engine::UI
