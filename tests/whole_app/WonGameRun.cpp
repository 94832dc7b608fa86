/*
 * Plays one whole game in a child process while the object is being constructed, then keeps what
 * it left for tests to query. The win flag and layout lines are gathered from the app's output as
 * it arrives; the log is read from a file once the app has ended. Saves are loaded only on
 * request, from the same data folder.
 */
#include "tests/whole_app/WonGameRun.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;

namespace PlayAppTest {

WonGameRun::WonGameRun(const fs::path& folder, const std::string& configurationLines)
    : data_(folder / "data") {
    // The folder must exist first, since an ofstream creates no directories and would fail
    // silently.
    fs::create_directories(data_);
    std::ofstream(data_ / "app-configuration.txt") << configurationLines;
    const fs::path errors = folder / "stderr.txt";
    {
        PlayAppProcess app({"--headless",
                            "--size",
                            "1280x720",
                            "--data-dir",
                            data_.string(),
                            "--app-time",
                            "2026-06-01T10:00",
                            "--seed",
                            "5",
                            "--players",
                            "2",
                            "--target-score",
                            "10",
                            "--bot-delay",
                            "0",
                            "--frames",
                            "9000",
                            "--auto-person",
                            "--shot-at",
                            "streak-step:" + (folder / "step.png").string()},
                           errors.string());
        // The callback answers false for every line, so the streak step's line does not count as a
        // match and later layout lines are still collected.
        app.ReadUntil(
            [&](const std::string& l) {
                won_ = won_ || l.find("layout streak-step") != std::string::npos;
                if (l.find("layout ") != std::string::npos) layouts_ += l + "\n";
                return false;
            },
            std::chrono::seconds(200));
        exitStatus_ = app.Wait();
    }
    std::ifstream in(errors);
    log_.assign(std::istreambuf_iterator<char>(in), {});
}

KVT::Common::KVTIStorageReader* WonGameRun::Saved() {
    // The run's configuration goes in before the reload; if that fails, storage is not touched.
    if (!InstallRunConfiguration(data_)) return nullptr;
    return &storage_.GetAndReloadStorageReader(data_.string());
}

}  // namespace PlayAppTest
