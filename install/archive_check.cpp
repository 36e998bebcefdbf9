/*
 * Checks an application archive and stops at the first stage that fails: the file must open, its
 * first bytes must pass HasArchiveHeader, and minizip must open its central directory. Each entry
 * then goes through AppArchiveRules in central-directory order. Each entry that HasReadableData
 * accepts is read back, and a bad read is reported through the rules so that it sits in entry
 * order.
 */
#include "install/archive_check.h"

#include <unzip.h>

#include <memory>
#include <optional>
#include <string>

#include "install/archive_header.h"

namespace {

struct ArchiveCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

ArchiveFinding WholeArchive(ArchiveFault fault, const std::string& detail) {
  ArchiveFinding f(fault);
  f.detail = detail;
  return f;
}

// The first bytes, as the extraction reads them before it opens the archive;
// nothing when the file cannot be opened.
std::optional<std::string> ReadHeader(const void* path, zlib_filefunc64_def& io) {
  voidpf file = io.zopen64_file(io.opaque, path, ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING);
  if (!file) return std::nullopt;
  std::string header(kArchiveHeaderSize, '\0');
  const uLong read = io.zread_file(io.opaque, file, &header[0], static_cast<uLong>(header.size()));
  io.zclose_file(io.opaque, file);
  // A file shorter than the header leaves a shorter string, and HasArchiveHeader is given that
  // length.
  header.resize(read);
  return header;
}

// The current entry's data, read to its end: empty when it comes back whole
// and matches its CRC-32, else what went wrong.
std::string ReadBack(unzFile zip, uint64_t size, std::vector<char>& piece) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) return "its local header does not match the central directory";
  uint64_t total = 0;
  int read;
  while ((read = unzReadCurrentFile(zip, piece.data(), static_cast<unsigned>(piece.size()))) > 0) {
    total += static_cast<uint64_t>(read);
  }
  // The entry is closed before any verdict, so no entry stays open when the loop moves on; an
  // inflate failure is reported ahead of a size or CRC mismatch.
  const int closed = unzCloseCurrentFile(zip);
  if (read < 0) return "it does not inflate";
  if (total != size) return "it holds " + std::to_string(total) + " bytes, not the " + std::to_string(size) + " recorded";
  if (closed == UNZ_CRCERROR) return "its CRC-32 does not match";
  return closed == UNZ_OK ? std::string() : "it cannot be read";
}

}  // namespace

ArchiveCheck CheckAppArchive(const void* path, zlib_filefunc64_def io) {
  ArchiveCheck check;
  const std::optional<std::string> header = ReadHeader(path, io);
  if (!header) {
    check.findings.push_back(WholeArchive(ArchiveFault::CannotOpen, {}));
    return check;
  }
  if (!HasArchiveHeader(reinterpret_cast<const unsigned char*>(header->data()), header->size())) {
    check.findings.push_back(WholeArchive(ArchiveFault::NotAnArchive, "it does not begin with a ZIP entry"));
    return check;
  }
  Archive zip(unzOpen2_64(path, &io));
  if (!zip) {
    check.findings.push_back(WholeArchive(ArchiveFault::NotAnArchive, "its central directory cannot be read"));
    return check;
  }

  AppArchiveRules rules;
  // ZIP name lengths are 16-bit, so 64 KiB holds any name whole; piece is reused for every entry's
  // data.
  std::vector<char> name(0x10000);
  std::vector<char> piece(0x10000);
  int status = unzGoToFirstFile(zip.get());
  for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK) {
      break;
    }
    ArchiveEntryFacts facts;
    facts.name.assign(name.data(), info.size_filename);
    facts.flags = static_cast<uint32_t>(info.flag);
    facts.method = static_cast<uint32_t>(info.compression_method);
    facts.externalAttributes = static_cast<uint32_t>(info.external_fa);
    // Taken before Add, which advances the count, so the DamagedData finding carries this entry's
    // position.
    const int64_t index = rules.count();
    rules.Add(facts);
    if (HasReadableData(facts)) {
      const std::string damage = ReadBack(zip.get(), info.uncompressed_size, piece);
      if (!damage.empty()) {
        ArchiveFinding f(ArchiveFault::DamagedData);
        f.entry = index;
        f.name = facts.name;
        f.detail = damage;
        rules.Report(f);
      }
    }
  }
  // A failed info read breaks out with status still UNZ_OK, so it also lands here as a damaged
  // directory.
  if (status != UNZ_END_OF_LIST_OF_FILE) {
    check.findings.push_back(WholeArchive(ArchiveFault::NotAnArchive, "its central directory is damaged"));
  }
  check.entries = rules.count();
  std::vector<ArchiveFinding> ruled = rules.Finish();
  // The rules' findings, with NoProgram last among them, go in front, so the damaged-directory
  // finding stays at the very end.
  check.findings.insert(check.findings.begin(), ruled.begin(), ruled.end());
  return check;
}
