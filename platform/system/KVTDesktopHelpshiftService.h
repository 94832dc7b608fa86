#pragma once
// The desktop's helpdesk service: plain FAQ and conversation screens drawn
// by the app (its own screens), an unread count the desktop sets, and the
// service's events delivered from a worker thread as the phone service
// delivers them. The FAQ screens show the bundled FAQ also before Install
// (no app id and domain configured); the conversation then is the app's
// "support unavailable" notice.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/KVTIHelpshiftService.h"

namespace KVT::Platform {

// The FAQ the desktop shows: sections of questions with their answers.
struct KVTDesktopHelpdeskFaqs {
    struct Faq {
        std::string publishId, question, answer;
    };
    struct Section {
        std::string id, title;
        std::vector<Faq> faqs;
    };
    std::vector<Section> sections;

    // {"sections": [{"id", "title", "faqs": [{"publishId", "question",
    // "answer"}]}]}; entries of the wrong shape are skipped, a text that is
    // not JSON gives no sections.
    static KVTDesktopHelpdeskFaqs FromJsonText(std::string_view text);
};

class KVTDesktopHelpshiftService : public KVTIHelpshiftService {
public:
    using Section = KVTDesktopHelpdeskFaqs::Section;
    // One row of the FAQ list: a section's title or one of its questions;
    // selecting it opens that section's answers or the question's answer.
    struct FaqRow {
        std::string text;
        bool isSection = false;
        std::function<void()> onSelected;
    };
    struct Screens {
        // The FAQ list: a row per section, each followed by its questions;
        // onClosed when the list goes.
        std::function<void(std::string title, std::vector<FaqRow> rows,
                           std::function<void()> onClosed)>
            showFaqList;
        // A reading screen of answers (a section's or one FAQ's); onClosed
        // when it goes. Opened from the list, it stands over the list, which
        // shows again when it closes.
        std::function<void(std::string title, std::string text, std::function<void()> onClosed)>
            showFaqs;
        std::function<void(std::function<void()> onClosed)> showConversation;
        std::function<void()> showUnavailable;
    };

    KVTDesktopHelpshiftService(KVTDesktopHelpdeskFaqs faqs, Screens screens);
    ~KVTDesktopHelpshiftService() override;
    KVTDesktopHelpshiftService(const KVTDesktopHelpshiftService&) = delete;
    KVTDesktopHelpshiftService& operator=(const KVTDesktopHelpshiftService&) = delete;

    void Install(const std::string& appId, const std::string& domainName,
                 const nlohmann::json& configuration) override;
    void SetHelpshiftEventsListener(KVTIHelpshiftEventsListener* listener) override;
    void ShowFAQs(const nlohmann::json& configuration) override;
    void ShowFAQSection(std::string_view sectionId, const nlohmann::json& configuration) override;
    void ShowSingleFAQ(std::string_view publishId, const nlohmann::json& configuration) override;
    void ShowConversation(const nlohmann::json& configuration) override;
    void RequestUnreadMessageCount(bool shouldFetchFromServer) override;
    // A current phone's API level: the desktop's screens stand for the
    // helpdesk of a phone that meets its requirements.
    static constexpr int CURRENT_PHONE_API_LEVEL = 34;
    int DeviceApiLevel() const override { return CURRENT_PHONE_API_LEVEL; }

    // The replies waiting on the desktop (none unless set).
    void SetUnreadCount(int count);
    bool installed() const { return installed_; }
    // The metadata the last screen was opened with.
    const nlohmann::json& lastConfiguration() const { return lastConfiguration_; }

private:
    void Post(std::string name, nlohmann::json data = nlohmann::json::object());
    // Whether the FAQ (as a list, or as a reading screen) can be shown;
    // shows the notice that it cannot when not.
    bool CanOpen(bool asList);
    void Open(std::string title, std::string text);
    // The texts of a section's reading screen and of one FAQ's.
    static std::string SectionText(const Section& section);
    void ShowAnswers(std::string title, std::string text);
    void Run();

    KVTDesktopHelpdeskFaqs faqs_;
    Screens screens_;
    bool installed_ = false;
    nlohmann::json lastConfiguration_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, nlohmann::json>> events_;
    KVTIHelpshiftEventsListener* listener_ = nullptr;
    int unread_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace KVT::Platform
