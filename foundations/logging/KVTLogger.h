#pragma once
// The one logging front of the app. Errors go to the engine's error log, a
// crash-reporter breadcrumb and the error listeners; warnings go to a
// breadcrumb and the warning listeners (formatted warnings too, so none is
// lost); handled exceptions become non-fatal crash reports. Plain logging,
// assertions and the history are switched off: those calls exist so code may
// use them anywhere, and do nothing.
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {

class KVTLogger {
public:
    enum class LogType : int { Log = 2, Warning = 4, Error = 8, All = 255 };

    struct LogHistoryItem {
        LogHistoryItem(LogType t, std::string m, std::string rich)
            : type(t), message(std::move(m)), richMessage(std::move(rich)) {}
        LogType type;
        std::string message;
        std::string richMessage;
    };

    // Wraps a reported exception: its message names where and why it was caught;
    // type, stack and result code are those of the wrapped exception.
    class QVException : public std::exception {
    public:
        QVException(std::string_view name, std::string_view reason, const std::exception& wrapped);
        const char* what() const noexcept override { return Message.c_str(); }

        std::string Message;
        std::string originalTypeName;
        std::string originalMessage;
        std::string StackTrace;
        int HResult = 0;
    };

    using ListenerId = std::uint64_t;
    using TextListener = std::function<void(const std::string&)>;
    using ExceptionListener = std::function<void(const QVException&)>;

    static constexpr int HISTORY_COUNT = 50;
    static constexpr int MAX_INNER_EXCEPTIONS = 10;

    // Switched off: these do nothing.
    static void Log(std::string_view) {}
    static void Log(std::string_view, std::string_view /*colour*/) {}
    static void LogRich(std::string_view) {}
    static void LogToDeviceOnly(std::string_view) {}
    template <typename... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    template <typename... Args>
    static void LogWarningFormatAsException(std::string_view, const Args&...) {}
    template <typename... Args>
    static void AssertFormat(bool, std::string_view, const Args&...) {}
    template <typename T, typename... Args>
    static void AssertNotNull(const T&, std::string_view, const Args&...) {}
    static void AddToLogHistory(LogType, std::string_view, std::string_view) {}
    static void ClearLog() {}
    static void FillListWithHistory(int /*typeFlags*/, std::vector<LogHistoryItem>& /*list*/,
                                    int /*count*/, bool /*rich*/) {}

    static void LogWarning(std::string_view message);
    // Fills the placeholders and logs the text as LogWarning does.
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        const std::string texts[] = {std::string(), ToFormatText(args)...};
        LogWarningFormatArgs(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
    }
    static void LogWarningFormatArgs(std::string_view format, std::span<const std::string> args);
    static void LogError(std::string_view message);

    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        const std::string texts[] = {std::string(), ToFormatText(args)...};
        LogErrorFormatArgs(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
    }
    template <typename... Args>
    static void FailFormat(std::string_view format, const Args&... args) {
        LogErrorFormat(format, args...);
    }
    template <typename... Args>
    static void LogErrorFormatAsException(std::string_view format, const Args&... args) {
        const std::string texts[] = {std::string(), ToFormatText(args)...};
        LogErrorFormatAsExceptionArgs(format,
                                      std::span<const std::string>(texts + 1, sizeof...(Args)));
    }
    template <typename... Args>
    static void LogErrorFormatAsExceptionWithCurrentStackTrace(std::string_view format,
                                                               const Args&... args) {
        std::string withStack = std::string(format) + "\n" + CurrentStackTrace();
        LogErrorFormatAsException(withStack, args...);
    }

    static void LogErrorFormatArgs(std::string_view format, std::span<const std::string> args);
    static void LogErrorFormatAsExceptionArgs(std::string_view format,
                                              std::span<const std::string> args);

    static void LogToCrashReporter(std::string_view text);
    static void LogToCrashReporterCustomException(std::string_view text);

    static void LogException(const std::exception& exception);
    static void LogException(std::string_view name, std::string_view reason,
                             std::string_view message, bool innerBreadcrumbs = true);
    // A null exception is reported as a new empty one.
    static void LogException(std::string_view name, std::string_view reason,
                             const std::exception* exception, bool innerBreadcrumbs = true);
    // For use inside a catch block: reports whatever is being handled, also
    // exceptions that are not std::exception.
    static void LogCurrentException(std::string_view name, std::string_view reason);

    static ListenerId AddErrorListener(TextListener listener);
    static void RemoveErrorListener(ListenerId id);
    static ListenerId AddWarningListener(TextListener listener);
    static void RemoveWarningListener(ListenerId id);
    static ListenerId AddExceptionListener(ExceptionListener listener);
    static void RemoveExceptionListener(ListenerId id);

    // Readable type name of an exception object, and the text of the current
    // call stack (empty where the platform cannot give one).
    static std::string TypeNameOf(const std::exception& exception);
    static std::string CurrentStackTrace();
};

}  // namespace KVT::Common
