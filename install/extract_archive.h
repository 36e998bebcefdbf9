#pragma once

#include <string>

// Extracts every entry of the ZIP archive at `archivePath` into `destFolder`.
// 1: every entry processed; 0: failed after the archive was found (entries
// before the failure stay on disk); -1: an argument is empty or the archive
// does not exist.
int ExtractArchive(const std::string& archivePath, const std::string& destFolder);
