/*
 * Records into an Answers object that the test owns, and reads its replies from there, so the
 * record can be read after the client is gone. Each operation writes itself to `calls` through
 * Call first; starts, events and uploads are then also kept in fields of their own.
 */
#pragma once
// An event-service client for tests: answers set by the test, and every
// operation recorded with its arguments.
#include <string>
#include <vector>

#include "platform/events/IQVESClient.h"

namespace KVT::Platform::Events {

class RecordingQVESClient : public IQVESClient {
public:
    // Held by reference, so it has to outlive the client. Clients made with the same object add to
    // the same lists.
    struct Answers {
        std::string sessionId = "session-1";
        std::string countryCode;
        std::string qvid;
        // Set by the test alone: EnableAutoUploadEvents is recorded but does not change it.
        bool autoUploads = false;
        // "database,table,application" per start, and the listener of the last.
        std::vector<std::string> starts;
        IQVESListener* listener = nullptr;
        // Each event's JSON, and the uploads asked for.
        std::vector<std::string> events;
        int uploads = 0;
        // Every operation as "Name(arguments)", in order.
        std::vector<std::string> calls;
    };
    explicit RecordingQVESClient(Answers& answers) : answers_(answers) {}

    void SetQVESVersion(std::string_view version) override {
        Call("SetQVESVersion", std::string(version));
    }
    void SetEndpoint(std::string_view endpoint) override {
        Call("SetEndpoint", std::string(endpoint));
    }
    void SetLogging(bool enabled) override { Call("SetLogging", enabled ? "true" : "false"); }
    void EnableAutoUploadEvents(std::int32_t maxCacheSize) override {
        Call("EnableAutoUploadEvents", std::to_string(maxCacheSize));
    }
    bool IsAutoUploadEventsEnabled() override {
        Call("IsAutoUploadEventsEnabled", "");
        return answers_.autoUploads;
    }
    void InitQVES(std::string_view database, std::string_view table,
                  std::string_view applicationName, IQVESListener& listener) override {
        // The values "db", "t" and "app" give "db,t,app" here and "InitQVES(db,t,app)" in `calls`.
        const std::string start =
            std::string(database) + "," + std::string(table) + "," + std::string(applicationName);
        Call("InitQVES", start);
        answers_.starts.push_back(start);
        // Keeps the address of the caller's listener, which must still exist when the test sends
        // it something.
        answers_.listener = &listener;
    }
    std::string GetSessionID() override {
        Call("GetSessionID", "");
        return answers_.sessionId;
    }
    std::string GetQVID() override {
        Call("GetQVID", "");
        return answers_.qvid;
    }
    std::string GetCountryISOCode() override {
        Call("GetCountryISOCode", "");
        return answers_.countryCode;
    }
    void AddEvent(std::string_view eventJson, std::string_view table) override {
        Call("AddEvent", std::string(eventJson) + "," + std::string(table));
        // Only the JSON is kept here; the table name appears in `calls` alone.
        answers_.events.emplace_back(eventJson);
    }
    void StartSession(std::string_view table) override { Call("StartSession", std::string(table)); }
    void EndSession(std::string_view table) override { Call("EndSession", std::string(table)); }
    void UploadEvents() override {
        Call("UploadEvents", "");
        ++answers_.uploads;
    }

private:
    void Call(const char* name, const std::string& arguments) {
        answers_.calls.push_back(std::string(name) + "(" + arguments + ")");
    }
    Answers& answers_;
};

}  // namespace KVT::Platform::Events
