#pragma once

#include <string>
#include <vector>

#include "pack_entry.h"

// Writes the packed entries as C++ initialiser lines
//   {"<name as escaped GBK bytes>", <folder: true/false>, <size>},
// so tests can compare an extraction with what went into the archive.
// Returns an error text, empty on success.
std::string WriteManifest(const std::string& path, const std::vector<PackEntry>& entries);
