/*
 * Writes small ZIP archives for extraction tests through minizip's writer, including deliberately
 * damaged entries. WriteTestArchive adds the entries in order with AddEntry and stops adding at
 * the first failure, but still closes the archive. Only when everything succeeded does PutBackNul
 * rewrite the file so that names holding NUL carry their real bytes again. Damaged forms are
 * written in raw mode, where minizip records the size and CRC the caller passes instead of
 * computing them.
 */
#include "archive_builder.h"

#include <windows.h>

#include <unzip.h>
#include <zip.h>
// After zip.h, which brings the declarations it builds on.
#include <iowin32.h>
#include <zlib.h>

#include "raw_deflate.h"

namespace {

// The amount by which ShortStored and ShortDeflated entries claim more uncompressed bytes than
// they hold.
constexpr int kShortBy = 10;

uLong Crc(const std::string& bytes) {
  return crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

// minizip takes names as C strings: a name holding NUL is written with '#'
// in its place, and the archive's bytes are mended afterwards.
std::string WritableName(const std::string& name) {
  std::string writable = name;
  for (char& c : writable)
    if (c == '\0') c = '#';
  return writable;
}

bool PutBackNul(const std::string& path, const std::vector<TestEntry>& entries) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD done = 0;
  bool ok = ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
  for (const TestEntry& e : entries) {
    if (e.name.find('\0') == std::string::npos) continue;
    const std::string written = WritableName(e.name);
    // Every occurrence of the '#' form is replaced, which reaches both the local-header and the
    // central-directory copy of the name. The file length is unchanged because only NUL bytes were
    // swapped for '#'.
    for (size_t at = bytes.find(written); at != std::string::npos; at = bytes.find(written, at + 1))
      bytes.replace(at, e.name.size(), e.name);
  }
  ok = ok && SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 &&
       WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
  return CloseHandle(file) && ok;
}

bool AddEntry(zipFile zip, const TestEntry& e) {
  zip_fileinfo info = {};
  info.dosDate = e.dosDateTime;
  info.external_fa = e.externalAttributes;
  // Raw entries bypass minizip's own size and CRC bookkeeping, so the raw close below can record
  // false values.
  const bool raw = e.data == TestEntry::Data::WrongCrc || e.data == TestEntry::Data::ShortStored ||
                   e.data == TestEntry::Data::ShortDeflated;
  const bool stored = e.data == TestEntry::Data::Stored || e.data == TestEntry::Data::WrongCrc ||
                      e.data == TestEntry::Data::ShortStored;
  const char* password = e.data == TestEntry::Data::Encrypted ? "secret" : nullptr;
  // raw ? 1 : 0 is minizip's raw flag, and -MAX_WBITS with memory level 8 selects raw deflate. A
  // non-null password together with the CRC of the true bytes makes minizip encrypt the Encrypted
  // entries.
  if (zipOpenNewFileInZip3(zip, WritableName(e.name).c_str(), &info, e.localExtra.data(), static_cast<uInt>(e.localExtra.size()),
                           e.centralExtra.data(), static_cast<uInt>(e.centralExtra.size()), nullptr,
                           stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, raw ? 1 : 0, -MAX_WBITS,
                           8, Z_DEFAULT_STRATEGY, password, Crc(e.bytes)) != ZIP_OK) {
    return false;
  }
  // In raw mode minizip does not compress, so ShortDeflated content is passed through RawDeflate
  // first. The stored raw forms are written as they are.
  const std::string written = e.data == TestEntry::Data::ShortDeflated ? RawDeflate(e.bytes) : e.bytes;
  // Empty content skips the write call altogether.
  if (!written.empty() &&
      zipWriteInFileInZip(zip, written.data(), static_cast<unsigned>(written.size())) != ZIP_OK) {
    return false;
  }
  if (!raw) return zipCloseFileInZip(zip) == ZIP_OK;
  // Worked example: a 9-byte ShortStored entry is recorded with uncompressed size 19. A WrongCrc
  // entry keeps the true size 9 but records the CRC with every bit flipped.
  const uLong size = e.bytes.size() + (e.data == TestEntry::Data::WrongCrc ? 0 : kShortBy);
  const uLong crc = Crc(e.bytes) ^ (e.data == TestEntry::Data::WrongCrc ? 0xFFFFFFFFu : 0u);
  return zipCloseFileInZipRaw(zip, size, crc) == ZIP_OK;
}

}  // namespace

TestEntry FolderEntry(const std::string& name) {
  TestEntry e;
  e.name = name;
  // 0x10 is the directory attribute bit; it replaces the file default of 0x20.
  e.externalAttributes = 0x10;
  e.data = TestEntry::Data::Stored;
  return e;
}

TestEntry FileEntry(const std::string& name, const std::string& bytes) {
  TestEntry e;
  e.name = name;
  e.bytes = bytes;
  return e;
}

bool WriteTestArchive(const std::string& path, const std::vector<TestEntry>& entries) {
  zlib_filefunc64_def io;
  fill_win32_filefunc64A(&io);
  zipFile zip = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &io);
  if (!zip) return false;
  bool ok = true;
  for (const TestEntry& e : entries) ok = ok && AddEntry(zip, e);
  // zipClose runs even after a failed entry, so the file handle is released either way.
  return zipClose(zip, nullptr) == ZIP_OK && ok && PutBackNul(path, entries);
}

std::string ExtendedTimestampField(uint8_t flags, const std::vector<uint32_t>& unixTimes) {
  // Header ID "UT", then a little-endian length of one flags byte plus four bytes per time (its
  // high byte written as zero), then the flags. For example, three times give length 13.
  std::string field = {'U', 'T', static_cast<char>(1 + 4 * unixTimes.size()), '\0', static_cast<char>(flags)};
  for (uint32_t t : unixTimes) {
    for (int shift = 0; shift < 32; shift += 8) field.push_back(static_cast<char>((t >> shift) & 0xFF));
  }
  return field;
}
