#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "install/zip_entry_bits.h"

// What makes an application archive one that the wizard installs as it should,
// judged from its central directory entry by entry. No Windows or minizip
// here: the build machine's check and extract.exe share these rules.

enum class ArchiveFault {
  CannotOpen,         // the file cannot be opened
  NotAnArchive,       // not a ZIP archive the installer reads (detail says why)
  Utf8Flag,           // the name carries the UTF-8 flag (bit 11)
  Utf8Name,           // the name is UTF-8 without the flag, and not a GBK name under the top folder
  UnsafeName,         // ParseEntryName refuses it
  OutsideTopFolder,   // not under the application's top folder
  Encrypted,          // flag bit 0
  Method,             // neither stored nor deflated
  FolderNameOnFile,   // the name ends in "/" but the attributes mark a file
  FolderAfterContents,// no folder entry for its folder comes before it
  SameName,           // names what an earlier entry names, ignoring case
  FileAndFolder,      // a file and a folder of one name
  PathTooLong,        // its installed path is over the ANSI limit
  DamagedData,        // the data does not read back whole and with its CRC-32
  NoProgram,          // the program that the shortcut and Finish start is missing
};

struct ArchiveFinding {
  explicit ArchiveFinding(ArchiveFault f) : fault(f) {}

  ArchiveFault fault;
  int64_t entry = -1;        // central-directory position; -1 for the whole archive
  std::string name;          // the entry's name bytes
  bool utf8 = false;         // the name is UTF-8, not GBK
  int64_t other = -1;        // SameName, FileAndFolder: the earlier entry
  std::string otherName;
  uint64_t value = 0;        // PathTooLong: characters; Method: the method
  uint64_t limit = 0;        // PathTooLong: the limit
  std::string detail;        // NotAnArchive, DamagedData: what went wrong
};

// One central-directory record, as the rules need it.
struct ArchiveEntryFacts {
  std::string name;
  uint32_t flags = 0;
  uint32_t method = 0;
  uint32_t externalAttributes = 0;
};

// True for a file entry whose data the installer would read: not encrypted,
// stored or deflated.
bool HasReadableData(const ArchiveEntryFacts& entry);

// Windows' ANSI path limits, in characters (UTF-16 units), without the NUL.
constexpr size_t kMaxFilePath = 259;
constexpr size_t kMaxFolderPath = 247;

// The folder the wizard proposes, with its trailing backslash: the path
// limits are checked as if the archive were installed there.
std::string ProposedInstallFolder();

// Characters that Windows counts for a GBK text: every whole GBK character
// becomes one UTF-16 unit (GBK lies within the Basic Multilingual Plane).
size_t WindowsCharCount(const std::string& gbk);

class AppArchiveRules {
 public:
  // Judges the next entry in central-directory order.
  void Add(const ArchiveEntryFacts& entry);
  // A finding that reading the archive made (damaged data, for instance).
  void Report(ArchiveFinding finding) { findings_.push_back(std::move(finding)); }
  // Number of entries added so far.
  int64_t count() const { return next_; }
  // The findings in entry order, with what is missing at the end.
  std::vector<ArchiveFinding> Finish();

 private:
  struct Seen {
    int64_t entry;
    std::string name;
    bool folder;
  };
  void CheckPlace(const ArchiveEntryFacts& entry, const std::vector<std::string>& components, bool folder);

  std::vector<ArchiveFinding> findings_;
  std::map<std::string, Seen> seen_;  // by the path's case-folded key
  bool programFound_ = false;
  int64_t next_ = 0;
};
