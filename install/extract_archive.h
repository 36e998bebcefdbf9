#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "install/folder_tree.h"
#include "install/install_failure.h"
#include "install/unique_handle.h"

constexpr int kExtracted = 1;   // every entry processed
constexpr int kExtractFailed = 0;  // failed after the archive was found; earlier entries stay
constexpr int kNoArchive = -1;  // an argument is empty or the archive does not exist

struct ExtractReport {
  int result = kExtractFailed;
  std::optional<Failure> failure;  // why the result is not 1
  UniqueHandle held;               // the entry asked to be held, see ExtractArchiveFrom
};

// Extracts every entry of the archive open as `archive` (read through that
// handle only) into `tree`. Entries are written as NewFiles: a failed entry
// leaves no file of its name. When `heldEntry` names an entry (exact bytes),
// that file is kept open and checked unchanged afterwards (NewFile::KeepAndHold
// against a second read of the entry) in `held`; an archive without it fails
// with ProgramMissing.
ExtractReport ExtractArchiveFrom(HANDLE archive, FolderTree& tree, std::string_view heldEntry = {});

// The same from an archive file into a destination folder, which is created
// with its missing parents first.
ExtractReport ExtractArchiveReport(const std::string& archivePath, const std::string& destFolder);

// ExtractArchiveReport's result alone: 1, 0 or -1.
inline int ExtractArchive(const std::string& archivePath, const std::string& destFolder) {
  return ExtractArchiveReport(archivePath, destFolder).result;
}
