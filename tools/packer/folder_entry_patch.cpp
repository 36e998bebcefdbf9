/*
 * Rereads a finished archive into memory and walks the central directory from the end record. Each
 * central entry is cross-checked against its local header, and the offsets of both version-needed
 * fields are collected for every stored entry whose name ends in "/". Only after every entry has
 * passed are those fields overwritten in place with 10, the encoding of version 1.0. A failed
 * check returns an error text and leaves the file untouched.
 */
#include "folder_entry_patch.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr uint16_t kNeededForStored = 10;

uint16_t Get16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t Get32(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint32_t>(Get16(b, at)) | static_cast<uint32_t>(Get16(b, at + 2)) << 16;
}


}  // namespace

std::string PatchFolderEntries(const std::string& path) {
  std::vector<unsigned char> zip;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot reread " + path;
    zip.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Without an archive comment the end record is the last 22 bytes.
  if (zip.size() < kEndSize || Get32(zip, zip.size() - kEndSize) != kEndSignature) {
    return "no end record at the end of " + path;
  }
  const size_t end = zip.size() - kEndSize;
  // End record layout: total entry count at +10, directory size at +12 and directory offset at
  // +16; the directory must fill exactly the bytes between its offset and the end record.
  const uint16_t count = Get16(zip, end + 10);
  size_t at = Get32(zip, end + 16);
  if (Get32(zip, end + 12) != end - at) return "central directory size mismatch in " + path;

  std::vector<size_t> patches;  // offsets of version-needed fields to set to 1.0
  for (uint16_t i = 0; i < count; ++i) {
    if (at + kCentralSize > end || Get32(zip, at) != kCentralSignature) return "broken central directory in " + path;
    const uint16_t flags = Get16(zip, at + 8);
    const uint16_t method = Get16(zip, at + 10);
    const size_t nameLength = Get16(zip, at + 28);
    const size_t extraLength = Get16(zip, at + 30);
    const size_t commentLength = Get16(zip, at + 32);
    // Central entry offsets: version needed +6, flags +8, method +10, name, extra and comment
    // lengths +28, +30 and +32, and local header offset +42; the name follows the 46 fixed bytes.
    const size_t local = Get32(zip, at + 42);
    if (flags != 0 || commentLength != 0) return "unexpected flags or entry comment in " + path;
    // The 30-byte local header must lie wholly before this central entry, with a matching
    // version-needed value and flags 0 at +6.
    if (local + 30 > at || Get32(zip, local) != kLocalSignature || Get16(zip, local + 4) != Get16(zip, at + 6) ||
        Get16(zip, local + 6) != 0) {
      return "local header does not match the central directory in " + path;
    }
    const bool folder = nameLength > 0 && zip[at + kCentralSize + nameLength - 1] == '/';
    if (folder && method == 0) {
      patches.push_back(at + 6);
      patches.push_back(local + 4);
    }
    at += kCentralSize + nameLength + extraLength + commentLength;
  }
  if (at != end) return "central directory does not end at the end record in " + path;

  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  const char needed[2] = {static_cast<char>(kNeededForStored & 0xFF), static_cast<char>(kNeededForStored >> 8)};
  for (size_t offset : patches) {
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(needed, sizeof needed);
  }
  out.close();
  return out ? std::string() : "cannot patch " + path;
}
