/*
 * Writes PackEntry items into a ZIP with minizip, one entry per item in the given order, stopping
 * at the first entry that fails. AddEntry builds each entry's DOS time, DOS attribute and extra
 * fields. CopyFileData streams a file's bytes in 64 KiB reads and compares the total with the
 * listed size. WriteArchive closes the archive before PatchFolderEntries rereads it, so the
 * central directory is on disk by then.
 */
#include "archive_writer.h"

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "folder_entry_patch.h"
#include "zip_fields.h"

namespace {

constexpr uLong kMadeByDos31 = 31;  // host 0 (MS-DOS), version 3.1
constexpr uLong kDosFolder = 0x10;
constexpr uLong kDosArchive = 0x20;
// Levels 1, 2, 8 and 9 would set flag bits 1-2; the archive carries flags 0.
constexpr int kDeflateLevel = 6;

struct ZipCloser {
  void operator()(void* zf) const { zipClose(zf, nullptr); }
};
using ZipWriter = std::unique_ptr<void, ZipCloser>;

struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};

std::string CopyFileData(zipFile zf, const PackEntry& e) {
  std::unique_ptr<FILE, FileCloser> in(fopen(e.hostPath.c_str(), "rb"));
  if (!in) return "cannot open " + e.hostPath;
  char buf[65536];
  uint64_t total = 0;
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, in.get())) > 0) {
    if (zipWriteInFileInZip(zf, buf, static_cast<unsigned>(n)) != ZIP_OK) return "cannot compress " + e.hostPath;
    total += n;
  }
  if (ferror(in.get())) return "cannot read " + e.hostPath;
  if (total != e.size) return "file changed while packing: " + e.hostPath;
  return {};
}

std::string AddEntry(zipFile zf, const PackEntry& e) {
  zip_fileinfo info = {};
  info.dosDate = DosDateTimeUtc(e.modified);
  info.external_fa = e.folder ? kDosFolder : kDosArchive;
  const std::string unicode = UnicodePathField(e.name, e.utf8Name);
  const std::string central = NtfsTimesField(e.modified) + unicode;
  const int method = e.folder ? 0 : Z_DEFLATED;
  const int level = e.folder ? 0 : kDeflateLevel;
  // The local header carries only the Unicode path field, while the central header carries the
  // NTFS times followed by the same Unicode field; raw mode is off, and negative window bits give
  // raw deflate with memory level 8.
  if (zipOpenNewFileInZip4(zf, e.name.c_str(), &info, unicode.data(), static_cast<uInt>(unicode.size()),
                           central.data(), static_cast<uInt>(central.size()), nullptr, method, level, 0,
                           -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByDos31, 0) != ZIP_OK) {
    return "cannot add entry for " + e.utf8Name;
  }
  std::string error = e.folder ? std::string() : CopyFileData(zf, e);
  if (zipCloseFileInZip(zf) != ZIP_OK && error.empty()) error = "cannot finish entry " + e.utf8Name;
  return error;
}

}  // namespace

std::string WriteArchive(const std::string& path, const std::vector<PackEntry>& entries) {
  {
    ZipWriter zf(zipOpen(path.c_str(), APPEND_STATUS_CREATE));
    if (!zf) return "cannot create " + path;
    for (const PackEntry& e : entries) {
      std::string error = AddEntry(zf.get(), e);
      if (!error.empty()) return error;
    }
    // release hands the handle over so the ZipCloser does not close it a second time; an early
    // return above still closes it through the deleter.
    if (zipClose(zf.release(), nullptr) != ZIP_OK) return "cannot finish " + path;
  }
  return PatchFolderEntries(path);
}
