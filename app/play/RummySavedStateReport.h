#pragma once
// The durable lines of --report-saves: which reported table a save holds.
// It rides at the end of the game manager's save chain, so it sees the game
// at the moment the save takes its snapshot (the chain runs on the main
// thread, between two steps of the game), and names the latest reported
// table of that snapshot. A kill test can then stop the app exactly after a
// move's own save, before any later save could cover for a missing one.
#include <deque>
#include <functional>
#include <string>
#include <utility>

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

    // A table the report printed, under its index.
    void Reported(int index, const std::string& table);
    // The index of the reported table the last save holds. A snapshot taken
    // between two reports (the game moved on within the frame) holds at least
    // the table reported before it: `fallback`.
    int SavedIndex(int fallback) const;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

private:
    // Enough tables for the frames between two saves of a driven game.
    static constexpr std::size_t kTablesKept = 256;
    KVT::Common::KVTGameManagerBase& manager_;
    std::function<std::string()> fingerprint_;
    std::deque<std::pair<int, std::string>> reported_;
    std::string saved_;
};

}  // namespace Rummy::App
