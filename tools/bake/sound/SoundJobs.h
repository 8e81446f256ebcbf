#pragma once

#include "bake/Job.h"

namespace bake {

/// The jobs of one sound: one for each of its variants.
std::vector<Job> ReadSoundJobs(const std::string& resource, const Data& sound);

/// The jobs of every sound of a bank, which lie in a folder of the bank's name.
std::vector<Job> ReadBankJobs(const std::string& resource, const Data& bank);

} // namespace bake
