#pragma once
// The state and durable lines of --report-saves: each table the game goes
// through, and which of them a save holds. It rides at the end of the game
// manager's save chain, so it sees the game at the moment the save takes its
// snapshot (the chain runs on the main thread, between two steps of the
// game). A table the game reached within the frame is printed there, before
// the save is handed to its writer: a kill right after the write can then
// never resume a table the lines have not shown. A kill test can stop the app
// exactly after a move's own save, before any later save could cover for a
// missing one.
#include <functional>
#include <string>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {
class KVTGameManagerBase;
}

namespace Rummy::App {

class RummySavedStateReport : public KVT::Common::KVTISaveable {
public:
    RummySavedStateReport(KVT::Common::KVTGameManagerBase& manager,
                          std::function<std::string()> fingerprint);
    ~RummySavedStateReport() override;
    RummySavedStateReport(const RummySavedStateReport&) = delete;
    RummySavedStateReport& operator=(const RummySavedStateReport&) = delete;

    // Prints "state N <table>" when the table differs from the last one
    // printed.
    void ReportTable();
    // The index of the printed table the last save holds.
    int SavedIndex() const { return savedIndex_; }

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

private:
    // Enough tables for the frames between two saves of a driven game.
    KVT::Common::KVTGameManagerBase& manager_;
    std::function<std::string()> fingerprint_;
    std::string lastTable_;
    int lastIndex_ = 0;
    int savedIndex_ = 0;
};

}  // namespace Rummy::App
