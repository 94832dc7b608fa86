/*
 * Keeps a list of log messages on screen, filters it, and turns it into a mailto URL. The
 * controller holds the plain messages newest first and passes each change on to the elements of
 * every layout, which hold their labels the other way round, oldest first. Labels are hidden and
 * reused rather than destroyed. The export reads the controller's list, not the labels, so a
 * search does not narrow it.
 */
#include "ui/menus/debug/KVTLogView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace KVT::UI {

namespace LogExport {

namespace {
bool IsContinuation(unsigned char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point.
    return (c & 0xC0) == 0x80;
}
// The byte length of the first `count` code points.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t i = 0, seen = 0;
    while (i < text.size()) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // The stop comes only at the start of the next code point, so the last one kept has
            // all its bytes. For the bytes C3 A9 61 and a count of 1, the loop passes A9 and stops
            // at 61, returning 2.
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return i;
}
}  // namespace

std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !IsContinuation(static_cast<unsigned char>(c));
    }));
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, PrefixBytes(text, count)));
}

std::string ShortenEventLine(const std::string& line, std::string_view eventPrefix) {
    constexpr std::string_view kSessionEvent = "td_session_event";
    // Lines without the prefix, and lines of up to 100 code points, stay as they are. An empty
    // prefix turns shortening off.
    if (eventPrefix.empty() || line.rfind(eventPrefix, 0) != 0 ||
        CodePointCount(line) <= EVENT_LINE_LENGTH)
        return line;
    std::string shortened = Utf8Prefix(line, EVENT_LINE_LENGTH) + "...";
    // The marker survived the cut, so the plain cut is enough. A marker that straddles the cut is
    // not found here and goes on to the search below.
    if (shortened.find(kSessionEvent) != std::string::npos) return shortened;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Pieces are the stretches between opening brackets. With no bracket left the piece runs
        // to the end of the line, and start then passes line.size(), which ends the loop.
        const std::size_t end = std::min(line.find('(', start), line.size());
        const std::string_view piece(line.data() + start, end - start);
        if (piece.find(kSessionEvent) != std::string_view::npos) {
            // A piece longer than 95 characters keeps none of the line's start.
            const std::size_t pieceLength = CodePointCount(piece);
            // The start of the line and the piece share 95 code points, and the added "... (" and
            // "..." bring the result to 103, the length of a plain cut. A piece of 40 leaves 55
            // for the start: 55 + 5 + 40 + 3.
            const std::size_t keep = pieceLength < 95 ? 95 - pieceLength : 0;
            return Utf8Prefix(shortened, keep) + "... (" + std::string(piece) + "...";
        }
        start = end + 1;
    }
    return shortened;
}

std::string BuildEmailBody(const std::vector<std::string>& newestFirst,
                           std::string_view eventPrefix) {
    std::string body = "(Sorted by newest first):\n\n";
    for (const std::string& text : newestFirst)
        body += ShortenEventLine(text, eventPrefix) + "\n\n";
    // With the newest messages first, the cut drops the oldest. The limit counts code points
    // before percent-encoding, so the finished URL can be longer.
    return Utf8Prefix(body, MAX_BODY_LENGTH);
}

std::string EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: isalnum is undefined for negative values, and a negative c >> 4
    // would index before kHex. Each byte of a multibyte character is encoded by itself, so C3 A9
    // becomes %C3%A9, and a newline becomes %0A.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string MailtoUrl(const std::string& body) {
    return "mailto:?subject=&body=" + EscapeDataString(body);
}

}  // namespace LogExport

// ---- elements ----

void KVTLogViewElements::DescribeFields(Engine::FieldTable<KVTLogViewElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("doneButton", &KVTLogViewElements::doneButton)
        .Field("clearButton", &KVTLogViewElements::clearButton)
        .Field("emailButton", &KVTLogViewElements::emailButton)
        .Field("searchButton", &KVTLogViewElements::searchButton)
        .Field("searchInputField", &KVTLogViewElements::searchInputField)
        .Field("logViewTemplate", &KVTLogViewElements::logViewTemplate)
        .Field("logViewLayout", &KVTLogViewElements::logViewLayout)
        .Field("logViewScroll", &KVTLogViewElements::logViewScroll);
}

void KVTLogViewElements::Listen(Engine::Handle<KVTButton>& button, std::function<void()> action) {
    if (auto* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void KVTLogViewElements::Init() {
    // The template serves only as the source for clones, so it is kept out of the visible list.
    if (auto* t = logViewTemplate.Get()) t->GetObject().SetActive(false);
}

// Clones the template under the layout's object. Returns null when the template or the layout is
// absent, which callers have to check.
Engine::UI::Label* KVTLogViewElements::MakeLabel() {
    Engine::UI::Label* t = logViewTemplate.Get();
    Engine::UI::RectTransform* layout = logViewLayout.Get();
    if (!t || !layout) return nullptr;
    Engine::Object& copy = GetWorld().Clone(t->GetObject(), &layout->GetObject());
    return copy.Find<Engine::UI::Label>();
}

void KVTLogViewElements::ScrollToBottom() {
    if (auto* s = logViewScroll.Get()) s->SetNormalizedPosition({0, 0});
}

void KVTLogViewElements::AddEntry(const std::string& text, bool autoScroll) {
    Engine::UI::Label* label = nullptr;
    // A hidden front label, left by RemoveOldestEntry or by an emptied list, is taken for the new
    // entry, so no clone is needed.
    if (!createdViews.empty() && createdViews.front() &&
        !createdViews.front()->GetObject().IsActiveSelf()) {
        label = createdViews.front().Get();
        createdViews.erase(createdViews.begin());
    } else {
        label = MakeLabel();
    }
    if (!label) return;
    createdViews.emplace_back(label);
    // A reused label still sits at its old place among its siblings; moving it last keeps the
    // order on screen equal to the order in createdViews.
    label->GetObject().SetAsLastSibling();
    label->GetObject().SetActive(true);
    label->SetText(text);
    // The rebuild runs before the scroll below, so that the scroll works on a layout that already
    // includes the new entry.
    if (GetObject().IsActiveInHierarchy() && logViewLayout)
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*logViewLayout);
    if (autoScroll) ScrollToBottom();
}

void KVTLogViewElements::RemoveOldestEntry() {
    // The label is only hidden and stays at the front, where AddEntry looks for one to reuse.
    if (!createdViews.empty() && createdViews.front())
        createdViews.front()->GetObject().SetActive(false);
}

void KVTLogViewElements::LoadEntries(const std::vector<std::string>& history) {
    std::size_t i = 0;
    for (; i < history.size(); ++i) {
        // A null label is stored too, which keeps the index in step with the history.
        if (i >= createdViews.size()) createdViews.emplace_back(MakeLabel());
        if (Engine::UI::Label* label = createdViews[i].Get()) {
            label->GetObject().SetActive(true);
            // Reverses the order: with the history {c, b, a}, label 0 gets a, the oldest, and
            // label 2 gets c.
            label->SetText(history[history.size() - 1 - i]);
        }
    }
    // Labels beyond the history are hidden and kept, so an empty history hides them all.
    for (; i < createdViews.size(); ++i)
        if (auto* label = createdViews[i].Get()) label->GetObject().SetActive(false);
    ScrollToBottom();
}

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void KVTLogViewElements::SearchEntries(const std::string& text) {
    const std::string needle = Lower(text);
    // The match runs on the displayed text, which is the rich message if one was pushed. An empty
    // search text is found in every label and shows them all.
    for (auto& handle : createdViews)
        if (auto* label = handle.Get())
            label->GetObject().SetActive(Lower(label->GetText()).find(needle) != std::string::npos);
}

void KVTLogViewElements::InputSearch(const std::string& text) {
    // The field is set without a notification because the filter is run directly on the next line.
    if (auto* field = searchInputField.Get()) field->SetTextWithoutNotify(text);
    SearchEntries(text);
}

std::string KVTLogViewElements::GetSearchInputFieldText() const {
    auto* field = searchInputField.Get();
    return field ? field->GetText() : std::string();
}

// ---- controller ----

void KVTLogViewController::DescribeFields(Engine::FieldTable<KVTLogViewController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTLogViewElements>>());
}

void KVTLogViewController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The button callbacks hold a handle and check it on each press, so a press that comes after
    // the controller is gone does nothing.
    Engine::Handle<KVTLogViewController> self(this);
    auto call = [self](void (KVTLogViewController::*f)()) {
        return [self, f] {
            if (auto* c = self.Get()) (c->*f)();
        };
    };
    for (KVTLogViewElements* e : instancedLayouts) {
        e->Init();
        e->SetDoneButtonCallback(call(&KVTLogViewController::OnDoneButtonPressed));
        e->SetClearButtonCallback(call(&KVTLogViewController::OnClearButtonPressed));
        e->SetEmailButtonCallback(call(&KVTLogViewController::OnEmailButtonPressed));
        e->SetSearchButtonCallback(call(&KVTLogViewController::OnSearchButtonPressed));
    }
}

void KVTLogViewController::PushLogMessage(Common::KVTLogger::LogType, const std::string& message,
                                          const std::string* richMessage) {
    // The plain message is stored for the export, even when the labels show the rich one.
    logStatements.insert(logStatements.begin(), message);
    for (KVTLogViewElements* e : instancedLayouts)
        e->AddEntry(richMessage ? *richMessage : message, false);
}

void KVTLogViewController::PopLogMessage() {
    if (logStatements.empty()) return;
    // The last statement is the oldest, matching the front label that the elements hide.
    logStatements.pop_back();
    for (KVTLogViewElements* e : instancedLayouts) e->RemoveOldestEntry();
}

void KVTLogViewController::InputSearch(const std::string& text) {
    for (KVTLogViewElements* e : instancedLayouts) e->InputSearch(text);
}

void KVTLogViewController::OnClearButtonPressed() {
    Common::KVTLogger::ClearLog();
    logStatements.clear();
    for (KVTLogViewElements* e : instancedLayouts) e->LoadEntries({});
}

void KVTLogViewController::OnSearchButtonPressed() {
    // The text typed in the displayed layout is applied to all layouts, so they keep the same
    // filter when the display switches.
    if (currentlyDisplayedElement)
        InputSearch(currentlyDisplayedElement->GetSearchInputFieldText());
}

void KVTLogViewController::OnEmailButtonPressed() {
    const std::string url =
        LogExport::MailtoUrl(LogExport::BuildEmailBody(logStatements, eventLogPrefix));
    // With no statements the URL still carries the heading line of the body.
    if (openUrl) openUrl(url);
}

void KVTLogViewController::ViewWillBeShown() {
    // Showing the view starts an empty list: messages pushed before this point are dropped from
    // both the statements and the labels.
    logStatements.clear();
    for (KVTLogViewElements* e : instancedLayouts) e->LoadEntries({});
}

}  // namespace KVT::UI
