#pragma once

#include <cstdint>

// What the installer reads from an entry's fields, one definition for the
// extraction and for the archive check that judges archives before a build.
namespace zip_bits {
constexpr uint32_t kEncryptedFlag = 0x1;  // general-purpose flag bit 0
constexpr uint32_t kUtf8Flag = 0x800;     // bit 11: the name is UTF-8
constexpr uint32_t kStored = 0;
constexpr uint32_t kDeflated = 8;
constexpr uint32_t kDosFolderBit = 0x10;
constexpr uint32_t kUnixFolderBit = 0x40000000;  // S_IFDIR in the upper half
}  // namespace zip_bits

// A folder entry is one whose external attributes have the DOS folder bit or
// the Unix directory bit, whatever its name.
constexpr bool IsFolderEntry(uint32_t externalAttributes) {
  return (externalAttributes & (zip_bits::kDosFolderBit | zip_bits::kUnixFolderBit)) != 0;
}
