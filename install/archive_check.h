#pragma once

#include <ioapi.h>

#include <cstdint>
#include <vector>

#include "install/app_archive_rules.h"

struct ArchiveCheck {
  std::vector<ArchiveFinding> findings;  // empty: the wizard installs this archive as it should
  int64_t entries = 0;
};

// Reads the application archive at `path` through `io` (minizip's file
// functions: the build machine's stdio ones, or Windows' wide ones so that no
// code page decides which file opens) and judges it by the installer's rules:
// the header the extraction tests first, every central-directory entry by
// AppArchiveRules, and every file's data read back whole with its CRC-32.
ArchiveCheck CheckAppArchive(const void* path, zlib_filefunc64_def io);
