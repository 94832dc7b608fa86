#pragma once
// The developer log view: a full-screen list of pushed log messages, newest
// at the bottom, with a search, a clear button and an export that hands the
// messages, newest first, to the device's mail app. Nothing in this game
// pushes a message or opens the screen.
//
// Element data fields: those of KVTMultiLayoutElementBase, "doneButton",
// "clearButton", "emailButton", "searchButton", "searchInputField",
// "logViewTemplate", "logViewLayout", "logViewScroll". Controller:
// "layoutPrefabs".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace KVT::UI {

// The export's text, measured and cut in code points so that no character
// is ever split.
namespace LogExport {
constexpr std::size_t MAX_BODY_LENGTH = 32760;
constexpr std::size_t EVENT_LINE_LENGTH = 100;
std::size_t CodePointCount(std::string_view text);
// The first `count` code points (all of the text when it is shorter).
std::string Utf8Prefix(std::string_view text, std::size_t count);
// An event-collection log line longer than 100 characters, shortened so that
// its session-event piece stays readable.
std::string ShortenEventLine(const std::string& line, std::string_view eventPrefix);
std::string BuildEmailBody(const std::vector<std::string>& newestFirst,
                           std::string_view eventPrefix);
// Percent-encodes everything but the unreserved characters of a URI.
std::string EscapeDataString(std::string_view text);
std::string MailtoUrl(const std::string& body);
}  // namespace LogExport

class KVTLogViewElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTLogViewElements>& t);
    void Init();
    void SetDoneButtonCallback(std::function<void()> a) { Listen(doneButton, std::move(a)); }
    void SetClearButtonCallback(std::function<void()> a) { Listen(clearButton, std::move(a)); }
    void SetEmailButtonCallback(std::function<void()> a) { Listen(emailButton, std::move(a)); }
    void SetSearchButtonCallback(std::function<void()> a) { Listen(searchButton, std::move(a)); }
    void LoadEntries(const std::vector<std::string>& history);
    void AddEntry(const std::string& text, bool autoScroll);
    void RemoveOldestEntry();
    void SearchEntries(const std::string& text);
    void InputSearch(const std::string& text);
    std::string GetSearchInputFieldText() const;

    Engine::Handle<KVTButton> doneButton, clearButton, emailButton, searchButton;
    Engine::Handle<Engine::UI::InputField> searchInputField;
    Engine::Handle<Engine::UI::Label> logViewTemplate;
    Engine::Handle<Engine::UI::RectTransform> logViewLayout;
    Engine::Handle<Engine::UI::ScrollRect> logViewScroll;
    std::vector<Engine::Handle<Engine::UI::Label>> createdViews;

private:
    static void Listen(Engine::Handle<KVTButton>& button, std::function<void()> action);
    Engine::UI::Label* MakeLabel();
    void ScrollToBottom();
};

class KVTLogViewController : public KVTPresentedMultiLayoutUI<KVTLogViewElements>,
                             public virtual KVTIPresentableUIView,
                             public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTLogViewController>& t);
    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void PushLogMessage(Common::KVTLogger::LogType type, const std::string& message,
                        const std::string* richMessage = nullptr);
    void PopLogMessage();
    void InputSearch(const std::string& text);
    void SetLiveUpdatesEnabled(bool) {}

    void OnDoneButtonPressed() {
        if (delOnDoneButtonPressed) delOnDoneButtonPressed();
    }
    void OnClearButtonPressed();
    void OnEmailButtonPressed();
    void OnSearchButtonPressed();

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    bool IsCovering() override { return true; }

    std::function<void()> delOnDoneButtonPressed;
    // Newest first.
    std::vector<std::string> logStatements;
    // The prefix the event-collection client puts on its event log lines.
    std::string eventLogPrefix = "TD: ";
    // The platform's URL opener (none: the export goes nowhere).
    std::function<void(const std::string&)> openUrl;
};

}  // namespace KVT::UI
