/*
 * Bakes the jobs whose file is missing or whose fingerprint differs from the one in the ledger,
 * spread over several threads. The ledger is a text file that is read on construction and pairs
 * each output with a hash of its recipe and the baker's code.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <thread>

namespace bake {
namespace {
constexpr std::string_view LedgerName = "ledger.txt";
} // namespace

Oven::Oven(Path folder, std::string_view bakerCode)
    : Folder(std::move(folder)), CodeFingerprint(std::hash<std::string_view>{}(bakerCode)) {
    create_directories(Folder);
    std::ifstream ledger(Folder / LedgerName);
    std::string output;
    // Reading stops at the end or at the first malformed entry. Without a ledger the map stays
    // empty, and every job counts as out of date.
    for (std::size_t fingerprint = 0; ledger >> std::quoted(output) >> fingerprint;) Ledger[output] = fingerprint;
}

std::size_t Oven::Fingerprint(const Job& job) const { return std::hash<std::string>{}(job.Recipe) ^ CodeFingerprint; }

bool Oven::IsUpToDate(const Job& job) const {
    const auto entry = Ledger.find(job.Output);
    return entry != Ledger.end() && entry->second == Fingerprint(job) && exists(FileOf(job.Output));
}

void Oven::Run(const Job& job) const {
    // A build that is interrupted leaves no half-written file under the real name.
    const Path partial = FileOf(job.Output + ".part");
    create_directories(partial.parent_path());
    job.Bake(partial);
    // A job that throws does not get here, so the file of an earlier bake stays as it was.
    rename(partial, FileOf(job.Output));
}

int Oven::Bake(std::vector<Job> jobs, std::vector<std::string>& complaints) {
    std::erase_if(jobs, [&](const Job& job) { return IsUpToDate(job); });
    if (jobs.empty()) return 0;
    for (const Job& job : jobs) Ledger.erase(job.Output);
    // Written before the work starts, so that after an interrupted run these jobs still count as
    // out of date.
    WriteLedger();

    std::atomic<std::size_t> next = 0;
    std::mutex results;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, and a thread ends when its index is
        // past the last job.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            // An exception that left a thread would end the program, so it becomes a complaint and
            // the other jobs go on.
            try {
                Run(jobs[index]);
                const std::scoped_lock lock(results);
                Ledger[jobs[index].Output] = Fingerprint(jobs[index]);
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(results);
                complaints.push_back(jobs[index].Output + ": " + failure.what());
            }
        }
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too: 8 processors give 7 more threads, and an
    // unknown number, reported as 0, gives none.
    for (unsigned count = 1; count < std::thread::hardware_concurrency(); ++count) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    WriteLedger();
    return static_cast<int>(jobs.size());
}

void Oven::RemoveAllBut(const std::vector<Job>& jobs) {
    const auto removed = std::erase_if(Ledger, [&](const auto& entry) {
        if (std::ranges::count(jobs, entry.first, &Job::Output) != 0) return false;
        remove(FileOf(entry.first));
        return true;
    });
    if (removed != 0) WriteLedger();
}

void Oven::WriteLedger() const {
    std::ofstream ledger(Folder / LedgerName);
    for (const auto& [output, fingerprint] : Ledger) ledger << std::quoted(output) << ' ' << fingerprint << '\n';
    // Flushing here reveals a write error that the stream's destructor would swallow.
    if (!ledger.flush()) throw Error("cannot write " + (Folder / LedgerName).string());
}

} // namespace bake
