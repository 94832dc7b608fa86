#pragma once
// An event-service client for tests: answers set by the test and every start
// recorded with its arguments.
#include <string>
#include <vector>

#include "platform/events/KVTIQVESClient.h"

namespace KVT::Platform::Events {

class RecordingQVESClient : public KVTIQVESClient {
public:
    struct Answers {
        std::string sessionId = "session-1";
        std::string countryCode;
        // "database,table,application" per start.
        std::vector<std::string> starts;
        // Each event's JSON, and the uploads asked for.
        std::vector<std::string> events;
        int uploads = 0;
    };
    explicit RecordingQVESClient(Answers& answers) : answers_(answers) {}

    void InitQVES(std::string_view database, std::string_view table,
                  std::string_view applicationName) override {
        answers_.starts.push_back(std::string(database) + "," + std::string(table) + "," +
                                  std::string(applicationName));
    }
    std::string GetSessionID() override { return answers_.sessionId; }
    std::string GetCountryISOCode() override { return answers_.countryCode; }
    void AddEvent(std::string_view eventJson, std::string_view) override {
        answers_.events.emplace_back(eventJson);
    }
    void UploadEvents() override { ++answers_.uploads; }

private:
    Answers& answers_;
};

}  // namespace KVT::Platform::Events
