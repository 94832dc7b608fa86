/*
 * Lets a test watch a World's callbacks and step into them. Each callback of a Probe goes through
 * Hit, which adds a line to the Journal and then runs the action the test stored with On. Probes
 * that share a Journal show their order relative to each other. TempFolder and TestSettings give a
 * World its own folders and a fixed seed.
 */
#pragma once
// Shared fixtures: a component that notes every callback in a journal and can
// run a test's action inside any of them.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/log/KVTEngineLog.h"

namespace EngineTest {

struct Journal {
    std::vector<std::string> lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
    // Leaves the list empty, so the next Take returns only what was noted since this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public Engine::Component {
public:
    Probe() = default;
    // The journal is not owned and has to outlive the probe, whose last callbacks still write to
    // it. With a null journal the actions run but nothing is noted.
    Probe(std::string label, Journal* journal) : label_(std::move(label)), journal_(journal) {}

    // Runs inside the named hook ("created", "frame", ...), after noting it.
    std::function<void(Probe&)>& On(std::string_view hook) { return actions_[Index(hook)]; }

protected:
    void OnCreated() override { Hit("created"); }
    void OnStart() override { Hit("start"); }
    void OnEnabled() override { Hit("enabled"); }
    void OnDisabled() override { Hit("disabled"); }
    void OnFrame() override { Hit("frame"); }
    void OnEndOfFrame() override { Hit("end"); }
    void OnDestroyed() override { Hit("destroyed"); }
    // One callback feeds two hooks, so a test can attach separate actions to pausing and resuming.
    void OnPause(bool paused) override { Hit(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Hit(focused ? "focus" : "blur"); }
    void OnQuit() override { Hit("quit"); }

private:
    // A name's position here is also its slot in actions_, and the length sets that array's size.
    // Every name passed to Hit must be listed.
    static constexpr const char* kHooks[] = {"created", "start", "enabled",   "disabled",
                                             "frame",   "end",   "destroyed", "pause",
                                             "resume",  "focus", "blur",      "quit"};
    static std::size_t Index(std::string_view hook) {
        for (std::size_t i = 0; i < std::size(kHooks); ++i)
            if (hook == kHooks[i]) return i;
        // A misspelt hook name fails at once instead of leaving an action that never runs.
        throw std::invalid_argument("no such hook");
    }
    void Hit(const char* hook) {
        // Notes first, so lines caused by the action come after the hook's own line.
        if (journal_) journal_->Note(label_ + " " + hook);
        // Hooks without an action hold an empty std::function, which tests false and is skipped.
        if (auto& action = actions_[Index(hook)]) action(*this);
    }

    std::string label_;
    Journal* journal_ = nullptr;
    std::function<void(Probe&)> actions_[std::size(kHooks)];
};

using KVT::Testing::LogCapture;

// A fresh folder under the system temp folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// With a folder, resources are read from its "assets" and files go to its "files". Without one,
// the settings hold relative placeholder names, meant for tests that need no files. The fixed seed
// makes random draws repeat from run to run.
inline Engine::WorldSettings TestSettings(const std::filesystem::path& folder = {}) {
    Engine::WorldSettings s;
    s.resourceRoot = folder.empty() ? std::filesystem::path("no-resources") : folder / "assets";
    s.filesFolder = folder.empty() ? std::filesystem::path("no-files") : folder / "files";
    s.randomSeed = 1;
    return s;
}

}  // namespace EngineTest
