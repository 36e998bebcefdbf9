#pragma once

#include <string>

// minizip writes "version needed 2.0" for every entry; stored folder entries
// need only 1.0. Rewrites that field in the local and central headers of each
// folder entry of the finished archive, and checks on the way that every entry
// has flags 0 and no ZIP64 or comment crept in. Returns an error text, empty
// on success.
std::string PatchFolderEntries(const std::string& path);
