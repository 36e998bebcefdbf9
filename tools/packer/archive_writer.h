#pragma once

#include <string>
#include <vector>

#include "pack_entry.h"

// Writes `entries` in order as a ZIP archive at `path`: made by MS-DOS 3.1,
// DOS attributes only, folders stored and files deflated, no flags, no data
// descriptors, no ZIP64, no comment; the NTFS times in the central directory
// and the Unicode path in both headers. Returns an error text, empty on success.
std::string WriteArchive(const std::string& path, const std::vector<PackEntry>& entries);
