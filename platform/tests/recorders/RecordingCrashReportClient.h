/*
 * Copies breadcrumbs, non-fatal reports and custom keys into three public vectors, each in call
 * order.
 */
#pragma once
// A crash-report client that keeps everything it is given, for tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/crash/KVTICrashReportClient.h"

namespace KVT::Platform {

class RecordingCrashReportClient : public KVTICrashReportClient {
public:
    void AddBreadcrumb(std::string_view text) override { breadcrumbs.emplace_back(text); }
    void RecordNonFatal(const KVTNonFatalReport& report) override { reports.push_back(report); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        customKeys.emplace_back(std::string(key), std::string(value));
    }

    std::vector<std::string> breadcrumbs;
    std::vector<KVTNonFatalReport> reports;
    // Pairs rather than a map, so a key set twice shows both values: ("a", "1") then ("a", "2")
    // gives two entries.
    std::vector<std::pair<std::string, std::string>> customKeys;
};

}  // namespace KVT::Platform
