/*
 * Turns the description of a looping video into its job.
 */
#pragma once

#include "bake/Job.h"

namespace bake {

Job ReadVideoJob(const std::string& resource, const Data& video);

} // namespace bake
