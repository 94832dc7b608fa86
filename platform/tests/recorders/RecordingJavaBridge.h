/*
 * Writes static and object calls as text into one list, in call order, then answers each from
 * `answers`. The current activity is object 1 and each proxy object 2, so calls on them read
 * "object#1." and "object#2.".
 */
#pragma once
// A Java bridge for tests: every call recorded as "Class.method(arguments)"
// or "object#id.method(arguments)", answers by method name set by the test.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/android/KVTIJavaBridge.h"

namespace KVT::Platform::Android {

class RecordingJavaBridge : public KVTIJavaBridge {
public:
    bool HasClass(std::string_view className) override {
        // A class exists only once the test has listed it in `classes`.
        return classes.count(std::string(className)) > 0;
    }
    KVTJavaValue CallStatic(std::string_view className, std::string_view method,
                            const std::vector<KVTJavaValue>& arguments) override {
        calls.push_back(std::string(className) + "." + std::string(method) + Arguments(arguments));
        // Looked up by method name alone, so two classes with a method of the same name share one
        // answer.
        return Answer(method);
    }
    KVTJavaValue CallObject(KVTJavaObject object, std::string_view method,
                            const std::vector<KVTJavaValue>& arguments) override {
        calls.push_back("object#" + std::to_string(object.id) + "." + std::string(method) +
                        Arguments(arguments));
        return Answer(method);
    }
    KVTJavaObject CurrentActivity() override { return KVTJavaObject{1}; }
    KVTJavaObject MakeProxy(std::string_view) override { return KVTJavaObject{2}; }

    // Strings are quoted so that the text "7" differs from the number 7. The last line throws for
    // a value of a type not tested above it, so a new value type needs its own branch.
    static std::string Text(const KVTJavaValue& v) {
        if (std::holds_alternative<std::monostate>(v)) return "null";
        if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
        if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
        return "object#" + std::to_string(std::get<KVTJavaObject>(v).id);
    }

    std::set<std::string, std::less<>> classes;
    std::map<std::string, KVTJavaValue, std::less<>> answers;
    std::vector<std::string> calls;

private:
    static std::string Arguments(const std::vector<KVTJavaValue>& arguments) {
        // The values true, 7 and "a" give (true, 7, "a"); no arguments give "()".
        std::string text = "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            text += (i ? ", " : "") + Text(arguments[i]);
        return text + ")";
    }
    KVTJavaValue Answer(std::string_view method) const {
        auto found = answers.find(method);
        // A method without a set answer returns a default-made value rather than failing.
        return found == answers.end() ? KVTJavaValue{} : found->second;
    }
};

}  // namespace KVT::Platform::Android
