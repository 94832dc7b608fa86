#pragma once
// A short two-player game that the app's own person-player wins, headless at
// 1280x720 on a fixed date and seed: the run that the dormant features'
// tests read afterwards (its log, its layout lines and its saves) to show
// that the feature left nothing behind. The streak's end-of-game step is the
// proof that the win's steps ran.
#include <filesystem>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"

namespace PlayAppTest {

class WonGameRun {
public:
    // Runs the app with its data under folder/"data", whose
    // app-configuration.txt holds configurationLines (the save key and the
    // salts the run needs); the streak step's picture goes to folder.
    WonGameRun(const std::filesystem::path& folder, const std::string& configurationLines);

    int exitStatus() const { return exitStatus_; }
    bool won() const { return won_; }
    // The "layout ..." lines the run printed, one a line.
    const std::string& layouts() const { return layouts_; }
    // The run's standard error.
    const std::string& log() const { return log_; }
    // The run's saves, read back with its configuration; null when they do
    // not read.
    KVT::Common::KVTIStorageReader* Saved();

private:
    std::filesystem::path data_;
    int exitStatus_ = -1;
    bool won_ = false;
    std::string layouts_;
    std::string log_;
    KVT::Common::KVTStorageManager storage_;
};

}  // namespace PlayAppTest
