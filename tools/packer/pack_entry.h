#pragma once

#include <cstdint>
#include <string>

// One archive entry as the packer writes it.
struct PackEntry {
  std::string name;      // GBK bytes, "/" separators, folders end in "/"
  std::string utf8Name;  // the same name as UTF-8
  std::string hostPath;  // the file on the build machine (empty for folders)
  bool folder = false;
  uint64_t size = 0;     // file bytes (0 for folders)
  int64_t modified = 0;  // Unix seconds, UTC
};
