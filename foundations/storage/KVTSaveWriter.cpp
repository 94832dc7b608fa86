/*
 * Runs save jobs one at a time on a detached thread that Submit starts on demand and that ends
 * once the queue is empty. One mutex guards the queue, the tickets and the finished reports, and
 * one condition variable wakes waiters when jobs finish or are dropped. A job executes with the
 * mutex released; its reports collect in a thread-local list and join the shared state together
 * with its result. The waiting methods and DeliverReports take the reports out under the lock and
 * run them after releasing it.
 */
#include "foundations/storage/KVTSaveWriter.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {
namespace {

using Reports = std::vector<std::function<void()>>;

struct Job {
    std::shared_ptr<KVTSaveWriter::Ticket> ticket;
    std::uint64_t number = 0;
    KVTSaveWriter::Work work;
};

// The writer's state. Made once and never destroyed: a finishing writer thread
// may still touch it while the process ends.
struct WriterState {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    // Changes only under the lock, together with the check of the queue, so Submit cannot rely on
    // a thread that has already left its loop.
    bool threadRunning = false;
    bool jobRunning = false;
    // The running job has left the queue, so ResetInChild needs its ticket and number from here to
    // finish it.
    std::shared_ptr<KVTSaveWriter::Ticket> runningTicket;
    std::uint64_t runningNumber = 0;
    Reports reports;
};

WriterState& State();

// Records a finished save; the state's lock is held.
void FinishLocked(KVTSaveWriter::Ticket& ticket, std::uint64_t number,
                  KVTSaveWriter::Outcome outcome) {
    // A late result must not overwrite a newer one: when save 1 runs and waiting save 2 is
    // cancelled, finished becomes 2, and the end of save 1 then changes nothing.
    if (number > ticket.finished) {
        ticket.finished = number;
        ticket.lastFinishedOk = outcome == KVTSaveWriter::Outcome::Written;
        ticket.lastFinished = outcome;
    }
}

void RunJobs();

// A forked child has no writer thread: the state is taken across the fork
// under its lock, and the child forgets the parent's thread and saves.
void LockBeforeFork() {
    State().mutex.lock();
}
void UnlockInParent() {
    State().mutex.unlock();
}
void ResetInChild() {
    // The parent's saves will not run in the child, so they are finished as NotWritten; otherwise
    // a Wait on their tickets would block forever.
    WriterState& s = State();
    if (s.runningTicket)
        FinishLocked(*s.runningTicket, s.runningNumber, KVTSaveWriter::Outcome::NotWritten);
    for (Job& job : s.queue)
        FinishLocked(*job.ticket, job.number, KVTSaveWriter::Outcome::NotWritten);
    s.queue.clear();
    s.threadRunning = false;
    s.jobRunning = false;
    s.runningTicket.reset();
    s.reports.clear();
    s.mutex.unlock();
}

WriterState& State() {
    static WriterState* state = [] {
        auto* made = new WriterState;
        ::pthread_atfork(&LockBeforeFork, &UnlockInParent, &ResetInChild);
        return made;
    }();
    return *state;
}

// Quitting waits for the last save (stores wait for their own saves as well).
struct WaitAtExit {
    ~WaitAtExit() {
        WriterState& s = State();
        std::unique_lock lock(s.mutex);
        s.changed.wait(lock, [&] { return s.queue.empty() && !s.jobRunning; });
    }
} waitAtExit;

// Set on the writer thread to the reports of the running job.
thread_local Reports* t_jobReports = nullptr;

bool Idle(const WriterState& s) {
    return s.queue.empty() && !s.jobRunning;
}

// Runs the reports taken out of the state, outside its lock.
void Run(Reports reports) {
    for (auto& report : reports) {
        // The try is inside the loop so that a report that throws does not keep the later ones
        // from running.
        try {
            report();
        } catch (const std::exception& e) {
            KVTLogger::LogException(e);
        }
    }
}

Reports TakeReportsLocked(WriterState& s) {
    Reports taken;
    // The swap empties the shared list, so no report is delivered twice.
    taken.swap(s.reports);
    return taken;
}

}  // namespace

void KVTSaveWriter::Submit(const std::shared_ptr<Ticket>& ticket, Work work) {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    // The number is raised under the lock at once, so a Wait that begins after Submit covers this
    // save too.
    Job job{ticket, ++ticket->handedOver, std::move(work)};
    // The store's save that waits to start is older than this one: this one
    // writes everything it would have.
    for (Job& waiting : s.queue) {
        if (waiting.ticket == ticket) {
            // The new job takes the old one's place in the queue, and the old number is skipped:
            // with save 1 running and 2 waiting, save 3 replaces 2, and finished goes from 1 to 3.
            waiting = std::move(job);
            return;
        }
    }
    s.queue.push_back(std::move(job));
    if (!s.threadRunning) {
        s.threadRunning = true;
        std::thread(&RunJobs).detach();
    }
}

namespace {

void RunJobs() {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    while (!s.queue.empty()) {
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.jobRunning = true;
        s.runningTicket = job.ticket;
        s.runningNumber = job.number;
        // Other threads can submit and query during a slow write; jobRunning keeps Idle false
        // although the queue may be empty.
        lock.unlock();

        Reports reports;
        t_jobReports = &reports;
        // Stays NotWritten when the work throws, so an exception counts as a failed save instead
        // of ending the process.
        auto outcome = KVTSaveWriter::Outcome::NotWritten;
        try {
            outcome = job.work();
        } catch (const std::exception& e) {
            std::string text = KVTLogger::TypeNameOf(e) + ": " + e.what();
            reports.emplace_back(
                [text] { KVTLogger::LogError("The save writer failed: " + text); });
        } catch (...) {
            reports.emplace_back(
                [] { KVTLogger::LogError("The save writer failed: unknown exception"); });
        }
        t_jobReports = nullptr;
        // Releases what the work captured outside the lock and before the save counts as finished,
        // so a returning waiter does not find it still held here.
        job.work = nullptr;

        lock.lock();
        // Added under the same lock as the result, so the reports are in place before a waiter can
        // see the save as finished.
        for (auto& r : reports) s.reports.push_back(std::move(r));
        FinishLocked(*job.ticket, job.number, outcome);
        s.jobRunning = false;
        s.runningTicket.reset();
        s.changed.notify_all();
    }
    s.threadRunning = false;
    s.changed.notify_all();
}

}  // namespace

bool KVTSaveWriter::Wait(const Ticket& ticket) {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    // handedOver is read again at each wake-up, so saves submitted meanwhile are awaited as well.
    // A job must not wait on its own ticket, which is finished only after its work returns.
    s.changed.wait(lock, [&] { return ticket.finished >= ticket.handedOver; });
    // Read before unlocking, since another save may change it afterwards, even one submitted by a
    // report.
    const bool ok = ticket.lastFinishedOk;
    Reports reports = TakeReportsLocked(s);
    lock.unlock();
    Run(std::move(reports));
    return ok;
}

void KVTSaveWriter::WaitForAll() {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return Idle(s); });
    Reports reports = TakeReportsLocked(s);
    lock.unlock();
    Run(std::move(reports));
}

void KVTSaveWriter::CancelPendingAndWait() {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    for (Job& job : s.queue) FinishLocked(*job.ticket, job.number, Outcome::Written);
    s.queue.clear();
    // Wakes threads in Wait whose saves were just dropped; they need not sit out the running job
    // of another store.
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return Idle(s); });
    Reports reports = TakeReportsLocked(s);
    lock.unlock();
    Run(std::move(reports));
}

bool KVTSaveWriter::LastSaveFailed(const Ticket& ticket) {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    return ticket.finished >= ticket.handedOver && !ticket.lastFinishedOk;
}

KVTSaveWriter::Outcome KVTSaveWriter::LastOutcome(const Ticket& ticket) {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    return ticket.lastFinished;
}

void KVTSaveWriter::DeliverReports() {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    if (s.reports.empty()) return;
    Reports reports = TakeReportsLocked(s);
    lock.unlock();
    Run(std::move(reports));
}

bool KVTSaveWriter::DeferReport(std::function<void()> report) {
    // The pointer is set only while a job's work runs, which is also what OnWriterThread tests.
    if (t_jobReports == nullptr) return false;
    t_jobReports->push_back(std::move(report));
    return true;
}

bool KVTSaveWriter::OnWriterThread() {
    return t_jobReports != nullptr;
}

}  // namespace KVT::Common
