#pragma once
// The one save-writer thread. The main thread hands it the work of a save
// (encrypting a snapshot of the store's text and writing it through the save
// chain); the writer runs the saves one after another in the order they were
// handed over. A save handed over while an earlier save of the same store
// still waits to start replaces that one: the newer text holds everything.
//
// Reports that the work makes on the writer (failure reports, error logs) are
// kept and delivered on the main thread: by every wait, and by
// DeliverReports, which the storage manager calls each frame.
//
// The thread runs only while there is work, so an idle writer holds no thread
// (a process that forks while no save runs gives its child a usable writer).
#include <cstdint>
#include <functional>
#include <memory>

namespace KVT::Common {

class KVTSaveWriter {
public:
    // One per store: the order number of its saves and the result of the last
    // one that finished. The fields are the writer's, read and written only
    // under its lock.
    // How a save ended: written to a save place, or not, and then whether
    // for a reason that will not pass by itself (a folder that may not be
    // written, a full disk), so that the next saves fail the same way.
    enum class Outcome { Written, NotWritten, NotWrittenLastingly };

    struct Ticket {
        std::uint64_t handedOver = 0;
        std::uint64_t finished = 0;
        bool lastFinishedOk = true;
        Outcome lastFinished = Outcome::Written;
    };

    // The work of one save.
    using Work = std::function<Outcome()>;

    // Queues the work (replacing the ticket's save that waits to start, if any).
    static void Submit(const std::shared_ptr<Ticket>& ticket, Work work);
    // Waits until every save of the ticket has finished and delivers the
    // reports; true when its last save reached a place (or it never saved).
    static bool Wait(const Ticket& ticket);
    // Waits until the writer has nothing left to do, and delivers the reports.
    static void WaitForAll();
    // Drops every save that has not started, waits for the running one, and
    // delivers the reports. The dropped saves count as finished without error.
    static void CancelPendingAndWait();
    // True when the ticket's last save failed and no newer one is on its way.
    static bool LastSaveFailed(const Ticket& ticket);
    // How the ticket's last finished save ended (Written before any).
    static Outcome LastOutcome(const Ticket& ticket);
    // Delivers the reports of finished saves on the calling (main) thread.
    static void DeliverReports();

    // On the writer thread, keeps the report for the main thread and returns
    // true; elsewhere returns false and the caller reports at once.
    static bool DeferReport(std::function<void()> report);
    static bool OnWriterThread();
};

}  // namespace KVT::Common
