/*
 * Holds a line of UTF-8 text with a caret counted in code points, and edits it while the field is
 * focused. Typed text and keys arrive in OnUpdateSelected and pass through EditWithKeys and
 * InsertText; text set in code passes through Assign and Filter. Both routes build the new string
 * in scratch_, swap it into text_ and finish in Changed, which refreshes the label, places the
 * caret and raises the event. Focus starts in OnSelect, which keeps the text for Escape, and ends
 * in EndEdit. ByteOffset must turn a caret place into a byte index before text_ is cut.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Input.h"
#include "engine/core/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Engine::UI {

namespace {

// Encodes one code point in one to four bytes: a lead byte with the high bits, then six bits a
// byte. U+00E9 gives C3 A9 (0xE9 >> 6 is 3, the low six bits are 0x29). Callers must have ruled
// out surrogates and values above 0x10FFFF, since nothing here checks them.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The loop ends because each decode moves pos forward. Two-byte U+00E9 followed by "1" is three
// bytes but counts as 2.
int CountCodePoints(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) Text::DecodeUtf8(s, pos);
    return n;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, then decodes from there. Empty
// text gives 0, which matches no character the rules in Accept compare with.
char32_t LastChar(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t start = s.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    return Text::DecodeUtf8(s, pos);
}

char32_t FirstChar(std::string_view s) {
    std::size_t pos = 0;
    return s.empty() ? 0 : Text::DecodeUtf8(s, pos);
}

}  // namespace

// Loaded text goes through SetTextWithoutNotify, so it is filtered and limited like other text but
// raises no onValueChanged.
void InputField::DescribeFields(FieldTable<InputField>& t) {
    Selectable::DescribeFields(t.As<Selectable>());
    t.Property(
         "text", [](const InputField& f) { return f.text_; },
         [](InputField& f, std::string v) { f.SetTextWithoutNotify(v); })
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::ContentType, &InputField::SetContentType)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("caret", &InputField::caretRect_);
}

int InputField::Length() const {
    return CountCodePoints(text_);
}

// A count past the end gives text_.size(), so the result can be used as a cut position in text_.
std::size_t InputField::ByteOffset(int characters) const {
    std::size_t pos = 0;
    for (int i = 0; i < characters && pos < text_.size(); ++i) Text::DecodeUtf8(text_, pos);
    return pos;
}

// Judges c between `before`, the text built so far, and the part of text_ from byte afterStart on;
// when accepted, c is appended to `before`. Callers must leave text_ unchanged while they loop,
// because the tail is read from it. The min keeps substr from throwing on an offset past the end.
bool InputField::Accept(char32_t c, std::string& before, std::size_t afterStart) const {
    const std::string_view after =
        std::string_view(text_).substr(std::min(afterStart, text_.size()));
    // Refusing control characters also keeps tabs and line breaks out of pasted text.
    if (c < 0x20 || c == 0x7F || c == Text::kReplacementCharacter) return false;
    auto holds = [&](char ch) {
        return before.find(ch) != std::string::npos || after.find(ch) != std::string_view::npos;
    };
    switch (contentType_) {
        case InputContentType::Standard:
        case InputContentType::Password:
            break;
        case InputContentType::IntegerNumber:
        case InputContentType::DecimalNumber:
            if (IsDigit(c)) break;
            // A minus goes in just at the very start and when there is none yet: with the caret at
            // 0, "12" becomes "-12", while "-12" refuses another.
            if (c == '-' && before.empty() && !holds('-')) break;
            if (c == '.' && contentType_ == InputContentType::DecimalNumber && !holds('.')) break;
            return false;
        case InputContentType::Pin:
            if (!IsDigit(c)) return false;
            break;
        case InputContentType::Alphanumeric:
            if (!IsDigit(c) && !IsAsciiLetter(c)) return false;
            break;
        case InputContentType::Name: {
            const char32_t last = LastChar(before);
            const char32_t next = FirstChar(after);
            if (c == ' ') {
                // No space at the start or beside another space; a single one at the end is let
                // through, or a second word could not be typed.
                if (before.empty() || last == ' ' || next == ' ') return false;
                break;
            }
            if (c == '\'' || c == '-') {
                // An apostrophe or hyphen must follow something other than a space, apostrophe or
                // hyphen, so "O'" passes and "O'-" does not.
                if (before.empty() || last == ' ' || last == '\'' || last == '-') return false;
                break;
            }
            // Refuses ASCII digits and punctuation; characters from 0x80 up pass, so accented
            // names can be typed.
            if (!IsAsciiLetter(c) && c < 0x80) return false;
            // Each word starts with a capital.
            if ((before.empty() || last == ' ') && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
            break;
        }
        case InputContentType::EmailAddress: {
            static constexpr std::string_view kSpecials = "!#$%&'*+-/=?^_`{|}~";
            if (IsDigit(c) || IsAsciiLetter(c)) break;
            // The range test must come before the cast: U+0121 narrowed to a char would become
            // 0x21 and pass as '!'.
            if (c < 0x80 && kSpecials.find(static_cast<char>(c)) != std::string_view::npos) break;
            if (c == '@' && !holds('@')) break;
            // Dots may not touch, on either side of the insert place.
            if (c == '.' && LastChar(before) != '.' && FirstChar(after) != '.') break;
            return false;
        }
        default:
            return false;
    }
    AppendUtf8(before, c);
    return true;
}

// With a custom validation set, the content type is not asked. The callback sees the whole text as
// it stands, including characters accepted earlier in the same paste: typing in "abcd" after "ab"
// gives it "abcd" and index 2.
bool InputField::AcceptTyped(char32_t c, std::string& before, std::size_t afterStart) const {
    if (!customValidation_) return Accept(c, before, afterStart);
    auto refused = [](char32_t ch) {
        return ch < 0x20 || ch == 0x7F || ch == Text::kReplacementCharacter;
    };
    if (refused(c)) return false;
    std::string soFar = before;
    soFar.append(std::string_view(text_).substr(std::min(afterStart, text_.size())));
    const std::optional<char32_t> result = customValidation_(soFar, CountCodePoints(before), c);
    // The callback's answer is checked again, since it may differ from what was typed. Surrogates
    // and values above 0x10FFFF have no valid UTF-8 form, so they are refused before AppendUtf8.
    if (!result || refused(*result) || *result > 0x10FFFF ||
        (*result >= 0xD800 && *result <= 0xDFFF))
        return false;
    AppendUtf8(before, *result);
    return true;
}

// `in` must not view `out`, which is cleared first. The limit counts accepted characters: an
// integer field with limit 3 turns "1a2b34" into "123".
void InputField::Filter(std::string_view in, std::string& out) const {
    out.clear();
    int count = 0;
    for (std::size_t pos = 0; pos < in.size();) {
        if (limit_ > 0 && count >= limit_) break;
        const char32_t c = Text::DecodeUtf8(in, pos);
        // The new text replaces the old, so passing text_.size() makes the tail empty and the old
        // text has no say in the rules.
        if (Accept(c, out, text_.size())) ++count;
    }
}

void InputField::Assign(std::string_view text, bool notify) {
    Filter(text, scratch_);
    // Text that comes out the same after filtering refreshes the label but raises no event and
    // leaves the caret alone.
    if (scratch_ == text_) {
        Show();
        return;
    }
    text_.swap(scratch_);
    // The new text may be shorter than the caret's place.
    caret_ = std::min(caret_, Length());
    Changed(notify);
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit > 0 ? limit : 0;
    if (limit_ > 0 && Length() > limit_) {
        const std::string current = text_;
        Assign(current, true);
    }
}

void InputField::SetContentType(InputContentType type) {
    // A value outside the enum, as loaded data may hold, falls back to Standard; 7 is Pin, the
    // last one.
    contentType_ = static_cast<int>(type) <= 7 ? type : InputContentType::Standard;
    Show();
}

void InputField::SetTextComponent(Label* label) {
    textComponent_ = Handle<Label>(label);
    Show();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = Handle<Graphic>(graphic);
    Show();
}

void InputField::SetCaret(RectTransform* caret) {
    caretRect_ = Handle<RectTransform>(caret);
    PlaceCaret();
}

void InputField::SetCaretPosition(int position) {
    // The clamp lets the arrow keys pass caret_ - 1 or caret_ + 1 without checking the ends.
    caret_ = std::clamp(position, 0, Length());
    blink_ = 0;
    PlaceCaret();
}

void InputField::PlaceCaret() {
    RectTransform* caret = caretRect_.Get();
    if (!caret) return;
    // Half a second on, half a second off, starting on after every change.
    const bool show = focused_ && std::fmod(blink_, 1.0f) < 0.5f;
    Object& caretObject = caret->GetObject();
    if (caretObject.IsActiveSelf() != show) caretObject.SetActive(show);
    Label* label = textComponent_.Get();
    if (!show || !label) return;
    // Layout() brings the label up to date first, so the text must already have been given to it
    // by Show.
    const Text::TextLayout& layout = label->Layout();
    const auto& glyphs = layout.Glyphs();
    const RectTransform* labelRect = label->GetRectTransform();
    if (!labelRect) return;
    const Rect r = labelRect->GetRect();
    Vector2 at;
    // With no glyph to stand beside, the caret goes where the first one would appear by the
    // label's alignment.
    if (glyphs.empty()) {
        const auto h = label->HorizontalAlignment();
        at = {h == Text::HorizontalAlignment::Left    ? r.x
              : h == Text::HorizontalAlignment::Right ? r.XMax()
                                                      : r.Center().x,
              r.Center().y};
    } else {
        // The caret sits at the right edge of the glyph before it, or the left edge of the first
        // at place 0. Composed text is shown from the caret on, so its cursor is added: caret 2
        // with cursor 1 puts it after glyphs[2]. The min keeps the index within the array.
        const int n = std::min(caret_ + compositionCursor_, static_cast<int>(glyphs.size()));
        const Text::LaidGlyph& g = glyphs[static_cast<std::size_t>(n == 0 ? 0 : n - 1)];
        at = {n == 0 ? g.origin.x : g.origin.x + g.advance, g.cell.Center().y};
    }
    const Vector3 world = label->GetTransform().TransformPoint({at.x, at.y, 0});
    Transform& t = caretObject.GetTransform();
    const Object* parent = caretObject.Parent();
    // The place is in the label's space, so it goes through world space into that of the caret's
    // parent, which may be another object. The caret keeps its own z.
    const Vector3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    const std::size_t at = ByteOffset(caret_);
    // Builds head, accepted characters, then tail. With "ad", the caret at 1 and limit 3,
    // inserting "bc" gives "ab", stops at three characters and ends as "abd" with the caret at 2.
    scratch_.assign(text_, 0, at);
    int count = Length();
    int inserted = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (limit_ > 0 && count >= limit_) break;
        const char32_t c = Text::DecodeUtf8(utf8, pos);
        if (AcceptTyped(c, scratch_, at)) {
            ++count;
            ++inserted;
        }
    }
    // When everything was refused, text_ is untouched and no event is raised.
    if (inserted == 0) return;
    scratch_.append(text_, at, std::string::npos);
    text_.swap(scratch_);
    caret_ += inserted;
    Changed(true);
}

void InputField::Show() {
    if (Label* label = textComponent_.Get()) {
        // What the player typed is shown as it is, never read as tags; text
        // being composed shows at the caret until it is typed.
        label->SetRichText(false);
        if (contentType_ == InputContentType::Password || contentType_ == InputContentType::Pin) {
            // One asterisk per code point rather than per byte, which keeps the caret's count in
            // step with the label.
            shown_.assign(static_cast<std::size_t>(Length() + CountCodePoints(composition_)), '*');
            label->SetText(shown_);
        } else if (!composition_.empty()) {
            const std::size_t at = ByteOffset(caret_);
            shown_.assign(text_, 0, at);
            shown_.append(composition_);
            shown_.append(text_, at, std::string::npos);
            label->SetText(shown_);
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

// Show comes before PlaceCaret, which measures the label's new layout. The event goes last, so
// handlers find text, label and caret in agreement.
void InputField::Changed(bool notify) {
    Show();
    blink_ = 0;
    PlaceCaret();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    if (EventSystem* es = EventSystem::Find(GetWorld())) {
        es->SetSelected(&GetObject());
        // Selecting normally focuses the field through OnSelect. If it did not, or there is no
        // event system, OnSelect is called directly below.
        if (focused_) return;
    }
    OnSelect();
}

void InputField::DeactivateInputField() {
    if (EventSystem* es = EventSystem::Find(GetWorld());
        es && es->CurrentSelected() == &GetObject()) {
        es->SetSelected(nullptr);
        // Dropping the selection ends the edit through OnDeselect, so EndEdit is not called here.
        return;
    }
    EndEdit();
}

void InputField::EndEdit() {
    // The edit can be ended by deselecting and again by disabling; this guard keeps onEndEdit to
    // one call per edit. focused_ is cleared first so that PlaceCaret hides the caret.
    if (!focused_) return;
    focused_ = false;
    SetComposition({}, 0);
    PlaceCaret();
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A second select during an edit must not overwrite original_, or Escape would restore
    // half-edited text.
    if (focused_) return;
    focused_ = true;
    original_ = text_;
    caret_ = Length();
    blink_ = 0;
    PlaceCaret();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

// Nothing is left to do on the click, as the press has already focused the field.
void InputField::OnPointerClick(PointerEventData&) {}

void InputField::OnUpdateSelected(const Input& input, std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    // While an input method composes, the editing keys are its own (Return
    // takes the composed text, Backspace edits it): the field reads none of
    // them until the composition is over.
    if (composition_.empty()) EditWithKeys(input);
    // Escape or Return may just have ended the edit; text typed in the same update is then
    // dropped.
    if (!focused_) return;
    InsertText(typed);
    // Comes last, so the key test above sees the composition of the previous update, and the
    // Return that finishes a composition is not taken as a submit.
    SetComposition(input.CompositionText(), input.CompositionCursor());
}

void InputField::SetComposition(std::string_view text, int cursor) {
    // This runs on each update, so an unchanged composition returns before the label is set again.
    if (text == composition_ && cursor == compositionCursor_) return;
    composition_.assign(text);
    compositionCursor_ = std::clamp(cursor, 0, CountCodePoints(composition_));
    Show();
    PlaceCaret();
}

void InputField::EditWithKeys(const Input& input) {
    if (input.GetKeyDown(Key::Escape)) {
        const std::string original = original_;
        // The old text goes back before the edit ends, so onEndEdit reports the restored text.
        Assign(original, true);
        DeactivateInputField();
        return;
    }
    if (input.GetKeyDown(Key::Return)) {
        // onSubmit comes before the onEndEdit that deactivating raises.
        onSubmit.Invoke(text_);
        DeactivateInputField();
        return;
    }
    if (input.GetKeyDown(Key::Backspace) && caret_ > 0) {
        // Removes a whole code point: with U+00E9 after "a" and the caret at 2, bytes 1 to 3 go.
        // The caret moves before Changed, which places it.
        const std::size_t from = ByteOffset(caret_ - 1), to = ByteOffset(caret_);
        text_.erase(from, to - from);
        --caret_;
        Changed(true);
    }
    if (input.GetKeyDown(Key::Delete) && caret_ < Length()) {
        const std::size_t from = ByteOffset(caret_), to = ByteOffset(caret_ + 1);
        text_.erase(from, to - from);
        Changed(true);
    }
    if (input.GetKeyDown(Key::Left)) SetCaretPosition(caret_ - 1);
    if (input.GetKeyDown(Key::Right)) SetCaretPosition(caret_ + 1);
    if (input.GetKeyDown(Key::Home)) SetCaretPosition(0);
    if (input.GetKeyDown(Key::End)) SetCaretPosition(Length());
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    // The label and placeholder handles can be filled from data without their setters, so they get
    // their first refresh here.
    Show();
    PlaceCaret();
}

void InputField::OnFrame() {
    if (!focused_ || !caretRect_) return;
    const bool before = std::fmod(blink_, 1.0f) < 0.5f;
    blink_ += GetWorld().Clock().RealStepF();
    // The caret object is touched just when the blink crosses a half second, as from 0.49 to 0.51,
    // not on each frame.
    if ((std::fmod(blink_, 1.0f) < 0.5f) != before) PlaceCaret();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    EndEdit();
}

}  // namespace Engine::UI
