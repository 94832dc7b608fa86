#include "platform/system/KVTDesktopHelpshiftService.h"

#include <utility>

namespace KVT::Platform {

namespace {
KVTIHelpshiftService* g_service = nullptr;

std::string Text(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

KVTIHelpshiftService* KVTIHelpshiftService::Instance() {
    return g_service;
}
void KVTIHelpshiftService::SetInstance(KVTIHelpshiftService* service) {
    g_service = service;
}

KVTDesktopHelpdeskFaqs KVTDesktopHelpdeskFaqs::FromJsonText(std::string_view text) {
    KVTDesktopHelpdeskFaqs out;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return out;
    const auto sections = doc.find("sections");
    if (sections == doc.end() || !sections->is_array()) return out;
    for (const auto& s : *sections) {
        if (!s.is_object()) continue;
        Section section{Text(s, "id"), Text(s, "title"), {}};
        if (const auto faqs = s.find("faqs"); faqs != s.end() && faqs->is_array())
            for (const auto& f : *faqs)
                if (f.is_object())
                    section.faqs.push_back(
                        {Text(f, "publishId"), Text(f, "question"), Text(f, "answer")});
        if (!section.id.empty()) out.sections.push_back(std::move(section));
    }
    return out;
}

KVTDesktopHelpshiftService::KVTDesktopHelpshiftService(KVTDesktopHelpdeskFaqs faqs, Screens screens)
    : faqs_(std::move(faqs)), screens_(std::move(screens)), worker_([this] { Run(); }) {}

KVTDesktopHelpshiftService::~KVTDesktopHelpshiftService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        listener_ = nullptr;
    }
    wake_.notify_all();
    worker_.join();
}

void KVTDesktopHelpshiftService::Install(const std::string& appId, const std::string& domainName,
                                         const nlohmann::json& configuration) {
    installed_ = !appId.empty() && !domainName.empty();
    lastConfiguration_ = configuration;
}

void KVTDesktopHelpshiftService::SetHelpshiftEventsListener(KVTIHelpshiftEventsListener* listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

void KVTDesktopHelpshiftService::SetUnreadCount(int count) {
    std::lock_guard lock(mutex_);
    unread_ = count < 0 ? 0 : count;
}

void KVTDesktopHelpshiftService::Post(std::string name, nlohmann::json data) {
    {
        std::lock_guard lock(mutex_);
        events_.emplace_back(std::move(name), std::move(data));
    }
    wake_.notify_one();
}

void KVTDesktopHelpshiftService::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !events_.empty(); });
        if (stopping_) return;
        auto [name, data] = std::move(events_.front());
        events_.pop_front();
        // Delivered under the lock, so a listener that is being removed is
        // never called afterwards; listeners only hand the event on.
        if (listener_) listener_->HandleHelpshiftEvent(name, data);
    }
}

bool KVTDesktopHelpshiftService::CanOpen(bool asList) {
    // The FAQ ships with the app: it needs no helpdesk service, unless there
    // is none bundled either.
    if ((!installed_ && faqs_.sections.empty()) || !screens_.showFaqs ||
        (asList && !screens_.showFaqList)) {
        if (screens_.showUnavailable) screens_.showUnavailable();
        return false;
    }
    return true;
}

void KVTDesktopHelpshiftService::Open(std::string title, std::string text) {
    if (!CanOpen(false)) return;
    Post("helpshiftSessionStarted");
    screens_.showFaqs(std::move(title), std::move(text), [this] { Post("helpshiftSessionEnded"); });
}

// Opened from the list: part of the list's helpdesk session, so it starts
// and ends none of its own.
void KVTDesktopHelpshiftService::ShowAnswers(std::string title, std::string text) {
    if (screens_.showFaqs) screens_.showFaqs(std::move(title), std::move(text), nullptr);
}

std::string KVTDesktopHelpshiftService::SectionText(const Section& section) {
    std::string text;
    for (const auto& f : section.faqs) text += f.question + "\n" + f.answer + "\n\n";
    return text;
}

void KVTDesktopHelpshiftService::ShowFAQs(const nlohmann::json& configuration) {
    lastConfiguration_ = configuration;
    if (!CanOpen(true)) return;
    // Each row carries its own texts, so the screens hold nothing of the
    // service's FAQ.
    std::vector<FaqRow> rows;
    for (const auto& s : faqs_.sections) {
        rows.push_back({s.title, true, [this, title = s.title, text = SectionText(s)] {
                            ShowAnswers(title, text);
                        }});
        for (const auto& f : s.faqs)
            rows.push_back({f.question, false, [this, question = f.question, answer = f.answer] {
                                ShowAnswers(question, answer);
                            }});
    }
    Post("helpshiftSessionStarted");
    screens_.showFaqList("Frequently Asked Questions", std::move(rows),
                         [this] { Post("helpshiftSessionEnded"); });
}

void KVTDesktopHelpshiftService::ShowFAQSection(std::string_view sectionId,
                                                const nlohmann::json& configuration) {
    lastConfiguration_ = configuration;
    for (const auto& s : faqs_.sections) {
        if (s.id != sectionId) continue;
        Open(s.title, SectionText(s));
        return;
    }
    Open("Frequently Asked Questions", "This section is not available.");
}

void KVTDesktopHelpshiftService::ShowSingleFAQ(std::string_view publishId,
                                               const nlohmann::json& configuration) {
    lastConfiguration_ = configuration;
    for (const auto& s : faqs_.sections)
        for (const auto& f : s.faqs)
            if (f.publishId == publishId) {
                Open(f.question, f.answer);
                return;
            }
    Open("Frequently Asked Questions", "This question is not available.");
}

void KVTDesktopHelpshiftService::ShowConversation(const nlohmann::json& configuration) {
    lastConfiguration_ = configuration;
    if (!installed_ || !screens_.showConversation) {
        if (screens_.showUnavailable) screens_.showUnavailable();
        return;
    }
    Post("helpshiftSessionStarted");
    Post("conversationStart");
    {
        std::lock_guard lock(mutex_);
        unread_ = 0;
    }
    screens_.showConversation([this] { Post("helpshiftSessionEnded"); });
}

void KVTDesktopHelpshiftService::RequestUnreadMessageCount(bool) {
    int count = 0;
    {
        std::lock_guard lock(mutex_);
        count = unread_;
    }
    Post("receivedUnreadMessageCount", {{"count", count}});
}

}  // namespace KVT::Platform
