#pragma once

#include "bake/Job.h"

#include <map>

namespace bake {

/// Keeps a folder of baked files up to date. A ledger there holds a fingerprint of what each was made from.
class Oven {
public:
    /// Everything is baked again when `bakerCode` differs from the last time.
    Oven(Path folder, std::string_view bakerCode);

    /// Runs the jobs that are out of date, on all processors, and returns how many. Failures add complaints.
    int Bake(std::vector<Job> jobs, std::vector<std::string>& complaints);

    /// Removes the files that none of these jobs gives.
    void RemoveAllBut(const std::vector<Job>& jobs);

private:
    Path FileOf(const std::string& output) const { return Folder / "resources" / output; }
    std::size_t Fingerprint(const Job& job) const;
    bool IsUpToDate(const Job& job) const;
    void Run(const Job& job) const;
    void WriteLedger() const;

    Path Folder;
    std::size_t CodeFingerprint;
    std::map<std::string, std::size_t> Ledger;
};

} // namespace bake
