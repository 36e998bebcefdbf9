#include "install/extract_archive.h"

#include <windows.h>

#include <unzip.h>

#include <cstdint>
#include <vector>

#include "install/archive_header.h"
#include "install/archive_read_buffer.h"
#include "install/entry_name.h"
#include "install/entry_time.h"
#include "install/file_handle.h"
#include "install/folder_chain.h"

namespace {

constexpr int kExtracted = 1;
constexpr int kFailed = 0;
constexpr int kNoArchive = -1;

// Each entry streams through one buffer of this size, so memory use does not
// grow with the size of an entry.
constexpr size_t kPieceSize = 16384;

constexpr uLong kDosFolderBit = 0x10;
constexpr uLong kUnixFolderBit = 0x40000000;
constexpr uLong kEncryptedFlag = 0x1;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Creates each missing folder of the chain and stops at the first one that
// cannot be created.
bool CreateFolders(const std::string& path) {
  for (const std::string& folder : FolderChainPrefixes(path)) {
    if (!Exists(folder) && !CreateDirectoryA(folder.c_str(), nullptr)) return false;
  }
  return true;
}

bool ReadsAsArchive(const std::string& path) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  unsigned char header[kArchiveHeaderSize];
  DWORD read = 0;
  if (!ReadFile(file.get(), header, sizeof header, &read, nullptr)) return false;
  return HasArchiveHeader(header, read);
}

// The open archive, closed on every path.
class ArchiveReader {
 public:
  explicit ArchiveReader(const std::string& path) : zip_(unzOpen2_64(path.c_str(), &buffer_.functions)) {}
  ~ArchiveReader() {
    if (zip_) unzClose(zip_);
  }
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  unzFile get() const { return zip_; }

 private:
  ArchiveReadBuffer buffer_;
  unzFile zip_;
};

// The data of the current entry, open for reading until Close().
class EntryData {
 public:
  explicit EntryData(unzFile zip) : zip_(zip), open_(unzOpenCurrentFile(zip) == UNZ_OK) {}
  ~EntryData() { Close(); }
  EntryData(const EntryData&) = delete;
  EntryData& operator=(const EntryData&) = delete;

  bool open() const { return open_; }
  // True unless the data's CRC-32 differs from the recorded one.
  bool Close() {
    if (!open_) return false;
    open_ = false;
    return unzCloseCurrentFile(zip_) == UNZ_OK;
  }

 private:
  unzFile zip_;
  bool open_;
};

// Steps through the whole central directory once, so a damaged directory is
// found before anything is written.
bool CentralDirectoryReadable(unzFile zip) {
  int status = unzGoToFirstFile(zip);
  while (status == UNZ_OK) status = unzGoToNextFile(zip);
  return status == UNZ_END_OF_LIST_OF_FILE;
}

// The current entry's central-directory record. The buffers hold the longest
// name and extra field a record can have, so one read gets them whole.
struct EntryInfo {
  unz_file_info64 info;
  std::vector<char> name = std::vector<char>(0x10000);
  std::vector<unsigned char> extra = std::vector<unsigned char>(0x10000);

  std::string Name() const { return std::string(name.data(), info.size_filename); }
  size_t ExtraSize() const { return info.size_file_extra; }
};

bool ReadEntryInfo(unzFile zip, EntryInfo& entry) {
  return unzGetCurrentFileInfo64(zip, &entry.info, entry.name.data(), static_cast<uLong>(entry.name.size()),
                                 entry.extra.data(), static_cast<uLong>(entry.extra.size()), nullptr, 0) == UNZ_OK;
}

FILETIME ToFileTime(uint64_t ticks) {
  FILETIME t;
  t.dwLowDateTime = static_cast<DWORD>(ticks);
  t.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return t;
}

void SetTimes(HANDLE file, const EntryTimes& times) {
  FILETIME created, accessed, modified;
  if (times.created) created = ToFileTime(*times.created);
  if (times.accessed) accessed = ToFileTime(*times.accessed);
  if (times.modified) modified = ToFileTime(*times.modified);
  SetFileTime(file, times.created ? &created : nullptr, times.accessed ? &accessed : nullptr,
              times.modified ? &modified : nullptr);
}

// Copies the current entry's data into `file`; false when reading, inflating
// or writing fails, when the data ends before the recorded size, or when it
// does not match its CRC-32.
bool CopyEntryData(unzFile zip, const EntryInfo& entry, HANDLE file, EntryTimes& times) {
  EntryData data(zip);
  if (!data.open()) return false;
  // The local header's extra field may carry the access and creation times
  // that the central directory's copy leaves out.
  const int localExtraSize = unzGetLocalExtrafield(zip, nullptr, 0);
  if (localExtraSize > 0) {
    std::vector<unsigned char> localExtra(static_cast<size_t>(localExtraSize));
    if (unzGetLocalExtrafield(zip, localExtra.data(), static_cast<unsigned>(localExtra.size())) == localExtraSize) {
      ApplyExtendedTimestamp(localExtra.data(), localExtra.size(), times);
    }
  }
  unsigned char piece[kPieceSize];
  uint64_t written = 0;
  for (;;) {
    const int read = unzReadCurrentFile(zip, piece, sizeof piece);
    if (read < 0) return false;
    if (read == 0) break;
    if (!WriteAll(file, piece, static_cast<size_t>(read))) return false;
    written += static_cast<uint64_t>(read);
  }
  return written == entry.info.uncompressed_size && data.Close();
}

bool ExtractFile(unzFile zip, const EntryInfo& entry, const std::string& target) {
  if (entry.info.flag & kEncryptedFlag) return false;
  // A read-only, hidden or system file of that name is replaced like any other.
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  FileHandle file(
      CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  EntryTimes times = EntryTimesFromDos(static_cast<uint32_t>(entry.info.dosDate));
  ApplyExtendedTimestamp(entry.extra.data(), entry.ExtraSize(), times);
  if (!CopyEntryData(zip, entry, file.get(), times)) return false;
  if (GetFileType(file.get()) == FILE_TYPE_DISK) SetTimes(file.get(), times);
  if (!file.Close()) return false;
  // Whatever the archive says, an extracted file ends with normal attributes.
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  return true;
}

bool ExtractEntry(unzFile zip, const EntryInfo& entry, const std::string& destFolder) {
  const std::optional<std::string> target = SafeEntryTarget(destFolder, entry.Name());
  if (!target) return false;
  if (entry.info.external_fa & (kDosFolderBit | kUnixFolderBit)) {
    return Exists(*target) || CreateFolders(*target);
  }
  return ExtractFile(zip, entry, *target);
}

}  // namespace

int ExtractArchive(const std::string& archivePath, const std::string& destFolder) {
  if (archivePath.empty() || destFolder.empty() || !Exists(archivePath)) return kNoArchive;
  if (!Exists(destFolder) && !CreateFolders(destFolder)) return kFailed;
  if (!ReadsAsArchive(archivePath)) return kFailed;

  ArchiveReader archive(archivePath);
  if (!archive.get()) return kFailed;
  if (!CentralDirectoryReadable(archive.get())) return kFailed;

  EntryInfo entry;
  for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
    // An entry whose information cannot be read ends the walk like the end of the list.
    if (!ReadEntryInfo(archive.get(), entry)) break;
    if (!ExtractEntry(archive.get(), entry, destFolder)) return kFailed;
  }
  return kExtracted;
}
