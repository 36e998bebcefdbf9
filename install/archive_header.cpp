/*
 * Tells whether a file's first bytes look like an archive before minizip is asked to open it.
 */
#include "install/archive_header.h"

#include <cstdint>

bool HasArchiveHeader(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size < kArchiveHeaderSize) return false;
  if (bytes[0] != 0x50 || bytes[1] != 0x4B || bytes[2] != 0x03 || bytes[3] != 0x04) return false;
  // The four bytes are read little-endian, so the name length is the high half. For example,
  // length 8 with a size under 64 KiB gives 8 << 16, which is at least 1.
  const uint32_t raw = static_cast<uint32_t>(bytes[24]) | static_cast<uint32_t>(bytes[25]) << 8 |
                       static_cast<uint32_t>(bytes[26]) << 16 | static_cast<uint32_t>(bytes[27]) << 24;
  return static_cast<int32_t>(raw) >= 1;
}
