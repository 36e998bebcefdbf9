#include "install/extract_archive.h"

#include <unzip.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "install/archive_header.h"
#include "install/archive_read_buffer.h"
#include "install/entry_name.h"
#include "install/entry_time.h"
#include "install/folder_chain.h"
#include "install/new_file.h"
#include "install/zip_entry_bits.h"

namespace {

// Each entry streams through one buffer of this size, so memory use does not
// grow with the size of an entry.
constexpr size_t kPieceSize = 16384;


bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Creates each missing folder of the chain and stops at the first one that
// cannot be created.
bool CreateFolders(const std::string& path) {
  for (const std::string& folder : FolderChainPrefixes(path)) {
    if (!Exists(folder) && !CreateDirectoryA(folder.c_str(), nullptr)) return false;
  }
  return true;
}

bool ReadsAsArchive(HANDLE archive) {
  unsigned char header[kArchiveHeaderSize];
  OVERLAPPED start{};
  DWORD read = 0;
  if (!ReadFile(archive, header, sizeof header, &read, &start)) return false;
  return HasArchiveHeader(header, read);
}

// The open archive, closed on every path.
class ArchiveReader {
 public:
  explicit ArchiveReader(HANDLE archive) : buffer_(archive), zip_(unzOpen2_64("archive", &buffer_.functions)) {}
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
  bool IsFolder() const { return IsFolderEntry(static_cast<uint32_t>(info.external_fa)); }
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

// The local header's extra field may carry the access and creation times
// that the central directory's copy leaves out.
void ApplyLocalTimestamp(unzFile zip, EntryTimes& times) {
  const int size = unzGetLocalExtrafield(zip, nullptr, 0);
  if (size <= 0) return;
  std::vector<unsigned char> extra(static_cast<size_t>(size));
  if (unzGetLocalExtrafield(zip, extra.data(), static_cast<unsigned>(extra.size())) == size) {
    ApplyExtendedTimestamp(extra.data(), extra.size(), times);
  }
}

// Copies the current entry's data into `file`: complete, as long as recorded,
// and matching its CRC-32, or a failure saying which of these it is not.
Status CopyEntryData(unzFile zip, const EntryInfo& entry, HANDLE file, EntryTimes& times) {
  EntryData data(zip);
  if (!data.open()) return Failure{FailureKind::ReadFailed};
  ApplyLocalTimestamp(zip, times);
  unsigned char piece[kPieceSize];
  uint64_t written = 0;
  for (;;) {
    const int read = unzReadCurrentFile(zip, piece, sizeof piece);
    if (read < 0) return Failure{FailureKind::ReadFailed};
    if (read == 0) break;
    if (!WriteAll(file, piece, static_cast<size_t>(read))) return LastErrorFailure(FailureKind::WriteFailed);
    written += static_cast<uint64_t>(read);
  }
  if (written != entry.info.uncompressed_size) return Failure{FailureKind::ShortData};
  if (!data.Close()) return Failure{FailureKind::DamagedData};
  return {};
}

// True when `file`, read from its start, holds exactly the current entry's data.
bool HoldsEntryData(unzFile zip, HANDLE file) {
  EntryData data(zip);
  if (!data.open()) return false;
  unsigned char expected[kPieceSize];
  unsigned char actual[kPieceSize];
  for (;;) {
    const int read = unzReadCurrentFile(zip, expected, sizeof expected);
    if (read < 0) return false;
    DWORD got = 0;
    if (read == 0) return ReadFile(file, actual, 1, &got, nullptr) && got == 0;
    if (!ReadFile(file, actual, static_cast<DWORD>(read), &got, nullptr) || got != static_cast<DWORD>(read) ||
        std::memcmp(expected, actual, got) != 0)
      return false;
  }
}

Status ExtractFile(unzFile zip, const EntryInfo& entry, const HeldFolder& folder, const std::string& name,
                   UniqueHandle* hold) {
  if (entry.info.flag & zip_bits::kEncryptedFlag) return Failure{FailureKind::Encrypted};
  Result<NewFile> file = NewFile::Create(folder, name);
  if (!file) return file.failure();
  EntryTimes times = EntryTimesFromDos(static_cast<uint32_t>(entry.info.dosDate));
  ApplyExtendedTimestamp(entry.extra.data(), entry.ExtraSize(), times);
  if (Status copied = CopyEntryData(zip, entry, file->handle(), times); !copied) return copied;
  if (GetFileType(file->handle()) == FILE_TYPE_DISK) SetTimes(file->handle(), times);
  if (hold) {
    Result<UniqueHandle> held = file->KeepAndHold([zip](HANDLE h) { return HoldsEntryData(zip, h); });
    if (!held) return held.failure();
    *hold = std::move(*held);
    return {};
  }
  if (Status kept = file->Keep(); !kept) return kept;
  if (!file->Close()) return LastErrorFailure(FailureKind::WriteFailed);
  return {};
}

Status ExtractEntry(unzFile zip, const EntryInfo& entry, FolderTree& tree, UniqueHandle* hold) {
  std::optional<EntryName> name = ParseEntryName(entry.Name());
  if (!name) return Failure{FailureKind::UnsafeName};
  if (entry.IsFolder()) return tree.Folder(name->components, true).status();
  if (name->folder) return Failure{FailureKind::NameTaken};
  const std::string fileName = std::move(name->components.back());
  name->components.pop_back();
  // A file's folder must exist already: the folder entries before it made it.
  Result<const HeldFolder*> folder = tree.Folder(name->components, false);
  if (!folder) return folder.failure();
  return ExtractFile(zip, entry, **folder, fileName, hold);
}

ExtractReport Failed(int result, Failure failure) {
  ExtractReport report;
  report.result = result;
  report.failure = std::move(failure);
  return report;
}

}  // namespace

ExtractReport ExtractArchiveFrom(HANDLE archive, FolderTree& tree, std::string_view heldEntry) {
  if (!ReadsAsArchive(archive)) return Failed(kExtractFailed, Failure{FailureKind::NotAnArchive});
  ArchiveReader reader(archive);
  if (!reader.get() || !CentralDirectoryReadable(reader.get())) {
    return Failed(kExtractFailed, Failure{FailureKind::UnreadableArchive});
  }
  ExtractReport report;
  EntryInfo entry;
  for (int status = unzGoToFirstFile(reader.get()); status == UNZ_OK; status = unzGoToNextFile(reader.get())) {
    // An entry whose information cannot be read ends the walk like the end of the list.
    if (!ReadEntryInfo(reader.get(), entry)) break;
    const std::string name = entry.Name();
    const bool hold = !heldEntry.empty() && name == heldEntry && !report.held;
    if (Status done = ExtractEntry(reader.get(), entry, tree, hold ? &report.held : nullptr); !done) {
      Failure failure = done.failure();
      failure.entry = name;
      return Failed(kExtractFailed, std::move(failure));
    }
  }
  if (!heldEntry.empty() && !report.held) {
    return Failed(kExtractFailed, Failure{FailureKind::ProgramMissing, 0, std::string(heldEntry)});
  }
  report.result = kExtracted;
  return report;
}

ExtractReport ExtractArchiveReport(const std::string& archivePath, const std::string& destFolder) {
  if (archivePath.empty() || destFolder.empty()) return Failed(kNoArchive, Failure{FailureKind::MissingArgument});
  if (!Exists(archivePath)) return Failed(kNoArchive, Failure{FailureKind::ArchiveMissing});
  if (!Exists(destFolder) && !CreateFolders(destFolder)) {
    return Failed(kExtractFailed, LastErrorFailure(FailureKind::FolderUnusable));
  }
  const UniqueHandle archive(CreateFileA(archivePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!archive) return Failed(kExtractFailed, LastErrorFailure(FailureKind::NotAnArchive));
  Result<FolderTree> tree = FolderTree::OpenRoot(destFolder);
  if (!tree) return Failed(kExtractFailed, tree.failure());
  return ExtractArchiveFrom(archive.get(), *tree, {});
}
