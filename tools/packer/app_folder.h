#pragma once

#include <string>
#include <vector>

#include "pack_entry.h"

struct FolderListing {
  std::vector<PackEntry> entries;
  std::string error;  // empty when the listing succeeded
};

// Lists `folder` as archive entries under the one top folder `topName` (UTF-8):
// the top folder first, then each folder's contents sorted by GBK name bytes,
// every folder entry directly before what it holds. Links and special files
// are refused rather than followed.
FolderListing ListAppFolder(const std::string& folder, const std::string& topName);
