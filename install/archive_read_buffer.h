#pragma once

#include <unzip.h>

// minizip reads the archive's headers a few bytes at a time, and each read
// through the Win32 layer is a system call: thousands of entries then cost
// more in reads than in inflating. This layer puts one 64 KB read buffer in
// front of minizip's Win32 ANSI file functions (GBK paths work as before).
// The object must outlive the archive opened with `functions`.
class ArchiveReadBuffer {
 public:
  ArchiveReadBuffer();
  ArchiveReadBuffer(const ArchiveReadBuffer&) = delete;
  ArchiveReadBuffer& operator=(const ArchiveReadBuffer&) = delete;

  zlib_filefunc64_def functions;  // pass to unzOpen2_64
  zlib_filefunc64_def win32;      // the layer below
};
