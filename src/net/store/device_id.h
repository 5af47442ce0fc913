// The device id: random, made on the first start, kept in the data folder and readable by its owner alone.
#pragma once

#include <string>

#include "base/files.h"

namespace sixfold {

// Reads "device_id" in the folder, or makes and writes a new one; an unwritable folder still gets an id for
// this run (logged), so the guarded values of the run stay readable within it.
std::string LoadOrCreateDeviceId(const fs::path& folder);

}  // namespace sixfold
