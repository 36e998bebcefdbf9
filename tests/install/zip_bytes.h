#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ZIP archives written byte by byte, for the archive check's tests: any flag,
// method or name, and the ZIP64 form (extra fields in both headers, the ZIP64
// end record and its locator) that writers use for large archives. No Windows
// header: the check's tests build for Windows and for the build machine.
struct ZipBytesEntry {
  std::string name;            // bytes as stored
  std::string data;            // the content, uncompressed
  uint16_t flags = 0;
  uint16_t method = 8;         // 8: deflated; any other number stores the data as it is
  uint32_t externalAttributes = 0x20;
  bool wrongCrc = false;       // record a CRC-32 that does not match the data
};

ZipBytesEntry ZipFolder(const std::string& name);
ZipBytesEntry ZipFile(const std::string& name, const std::string& data);

std::string ZipBytes(const std::vector<ZipBytesEntry>& entries, bool zip64 = false);
