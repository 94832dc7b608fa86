#include "foundations/logging/KVTLogger.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Common {
namespace {

using Platform::KVTFirebaseCrashlyticsHandler;

template <typename Fn>
struct ListenerEntry {
    KVTLogger::ListenerId id;
    Fn fn;
};

// A listener list that is replaced whole by compare-and-swap, so registration
// is safe from any thread and logging reads a snapshot without a lock.
template <typename Fn>
class ListenerList {
public:
    using List = std::vector<ListenerEntry<Fn>>;

    KVTLogger::ListenerId Add(Fn fn) {
        KVTLogger::ListenerId id = nextId_.fetch_add(1) + 1;
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back({id, fn});
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(next))) {
                return id;
            }
        }
    }

    void Remove(KVTLogger::ListenerId id) {
        auto current = list_.load();
        for (;;) {
            if (!current) return;
            auto next = std::make_shared<List>();
            for (const auto& e : *current) {
                if (e.id != id) next->push_back(e);
            }
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(next))) {
                return;
            }
        }
    }

    std::shared_ptr<const List> Snapshot() const { return list_.load(); }

private:
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<KVTLogger::ListenerId> nextId_{0};
};

ListenerList<KVTLogger::TextListener>& ErrorListeners() {
    static ListenerList<KVTLogger::TextListener> l;
    return l;
}
ListenerList<KVTLogger::TextListener>& WarningListeners() {
    static ListenerList<KVTLogger::TextListener> l;
    return l;
}
ListenerList<KVTLogger::ExceptionListener>& ExceptionListeners() {
    static ListenerList<KVTLogger::ExceptionListener> l;
    return l;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// A plain exception carrying a message, for reports built from text.
class MessageException : public std::exception {
public:
    explicit MessageException(std::string m) : message_(std::move(m)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EmptyException : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

// The inner exception of `e`, if it carries one (std::nested_exception).
std::exception_ptr InnerOf(const std::exception& e) {
    if (auto* nested = dynamic_cast<const std::nested_exception*>(&e)) {
        return nested->nested_ptr();
    }
    return nullptr;
}

struct ExceptionText {
    std::string typeName;
    std::string message;
    std::exception_ptr inner;
};

ExceptionText Describe(const std::exception_ptr& p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return {KVTLogger::TypeNameOf(e), e.what(), InnerOf(e)};
    } catch (...) {
        return {Demangle(abi::__cxa_current_exception_type()->name()), "", nullptr};
    }
}

void AddBreadcrumb(std::string_view text) {
    KVTFirebaseCrashlyticsHandler::Log(text);
}

}  // namespace

KVTLogger::QVException::QVException(std::string_view name, std::string_view reason,
                                    const std::exception& wrapped)
    : originalTypeName(TypeNameOf(wrapped)), originalMessage(wrapped.what()) {
    Message =
        FormatLenient("{0} : {1} : {2} : {3}", originalTypeName, originalMessage, name, reason);
    if (auto* other = dynamic_cast<const QVException*>(&wrapped)) {
        StackTrace = other->StackTrace;
        HResult = other->HResult;
    }
}

void KVTLogger::LogWarning(std::string_view message) {
    AddBreadcrumb(std::string("[Warning] ") + std::string(message));
    if (auto listeners = WarningListeners().Snapshot()) {
        std::string text(message);
        for (const auto& l : *listeners) l.fn(text);
    }
}

void KVTLogger::LogWarningFormatArgs(std::string_view format, std::span<const std::string> args) {
    LogWarning(FormatCompositeLenient(format, args));
}

void KVTLogger::LogError(std::string_view message) {
    // The text is taken literally: braces in it are not placeholders.
    Platform::EngineLogError(message);
    std::string text = std::string("[QVError] ") + std::string(message);
    AddBreadcrumb(text);
    if (auto listeners = ErrorListeners().Snapshot()) {
        for (const auto& l : *listeners) l.fn(text);
    }
}

void KVTLogger::LogErrorFormatArgs(std::string_view format, std::span<const std::string> args) {
    std::string formatted = FormatCompositeLenient(format, args);
    LogError(formatted);
}

void KVTLogger::LogErrorFormatAsExceptionArgs(std::string_view format,
                                              std::span<const std::string> args) {
    std::string formatted = FormatCompositeLenient(format, args);
    LogError(formatted);
    KVTFirebaseCrashlyticsHandler::LogException(
        {"KVT::Common::MessageException", "[QVError] " + formatted, CurrentStackTrace()});
}

void KVTLogger::LogToCrashReporter(std::string_view text) {
    AddBreadcrumb(text);
}

void KVTLogger::LogToCrashReporterCustomException(std::string_view text) {
    KVTFirebaseCrashlyticsHandler::LogException(
        {"KVT::Common::MessageException", std::string(text), std::string()});
}

void KVTLogger::LogException(const std::exception& exception) {
    LogException(TypeNameOf(exception), exception.what(), &exception, true);
}

void KVTLogger::LogException(std::string_view name, std::string_view reason,
                             std::string_view message, bool innerBreadcrumbs) {
    MessageException e{std::string(message)};
    LogException(name, reason, &e, innerBreadcrumbs);
}

void KVTLogger::LogException(std::string_view name, std::string_view reason,
                             const std::exception* exception, bool innerBreadcrumbs) {
    EmptyException empty;
    const std::exception& ex = exception ? *exception : empty;

    if (innerBreadcrumbs) {
        std::string curType = TypeNameOf(ex);
        std::string curMessage = ex.what();
        std::exception_ptr inner = InnerOf(ex);
        for (int i = 0; i < MAX_INNER_EXCEPTIONS && inner; ++i) {
            ExceptionText in = Describe(inner);
            std::string text = FormatLenient(
                "[QVException] {0} : {1}\n{2} : {3}\n{4}\n----------\nInnerException of: "
                "{2}:\n{5} : {6}\n{7}",
                name, reason, curType, curMessage, std::string(), in.typeName, in.message,
                std::string());
            AddBreadcrumb(text);
            LogError(text);
            curType = std::move(in.typeName);
            curMessage = std::move(in.message);
            inner = in.inner;
        }
    }

    QVException wrapper(name, reason, ex);
    std::string reportName = FormatLenient("{0} : {1}", name, reason);
    std::string reportReason =
        FormatLenient("{0} : {1}", wrapper.originalTypeName, wrapper.originalMessage);
    LogErrorFormat("[QVException] {0}:\n{1}\n{2}", reportName, reportReason, wrapper.StackTrace);
    KVTFirebaseCrashlyticsHandler::LogException(
        {wrapper.originalTypeName, wrapper.Message, wrapper.StackTrace});
    if (auto listeners = ExceptionListeners().Snapshot()) {
        for (const auto& l : *listeners) l.fn(wrapper);
    }
}

void KVTLogger::LogCurrentException(std::string_view name, std::string_view reason) {
    std::exception_ptr p = std::current_exception();
    if (!p) {
        LogException(name, reason, static_cast<const std::exception*>(nullptr), true);
        return;
    }
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        LogException(name, reason, &e, true);
    } catch (...) {
        MessageException e{"non-standard exception of type " +
                           Demangle(abi::__cxa_current_exception_type()->name())};
        LogException(name, reason, &e, true);
    }
}

KVTLogger::ListenerId KVTLogger::AddErrorListener(TextListener l) {
    return ErrorListeners().Add(std::move(l));
}
void KVTLogger::RemoveErrorListener(ListenerId id) {
    ErrorListeners().Remove(id);
}
KVTLogger::ListenerId KVTLogger::AddWarningListener(TextListener l) {
    return WarningListeners().Add(std::move(l));
}
void KVTLogger::RemoveWarningListener(ListenerId id) {
    WarningListeners().Remove(id);
}
KVTLogger::ListenerId KVTLogger::AddExceptionListener(ExceptionListener l) {
    return ExceptionListeners().Add(std::move(l));
}
void KVTLogger::RemoveExceptionListener(ListenerId id) {
    ExceptionListeners().Remove(id);
}

std::string KVTLogger::TypeNameOf(const std::exception& exception) {
    if (auto* qv = dynamic_cast<const QVException*>(&exception)) {
        (void)qv;
        return "KVT::Common::KVTLogger::QVException";
    }
    return Demangle(typeid(exception).name());
}

std::string KVTLogger::CurrentStackTrace() {
    void* frames[32];
    int n = backtrace(frames, 32);
    std::string out;
    char** symbols = backtrace_symbols(frames, n);
    if (!symbols) return out;
    for (int i = 1; i < n; ++i) {
        out += "  at ";
        out += symbols[i];
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace KVT::Common
