#include "install/app_archive_rules.h"

#include <optional>

#include "install/entry_name.h"
#include "install/gbk_text.h"
#include "install/zip_entry_bits.h"
#include "ui/user_texts.h"

namespace {

using zip_bits::kDeflated;
using zip_bits::kEncryptedFlag;
using zip_bits::kStored;
using zip_bits::kUtf8Flag;

// GBK's letters that have a case of their own, as (first lower-case
// character, count, distance to its upper-case partner): Windows treats the
// two as one name, as it does ASCII a-z and A-Z.
struct CasePairs {
  unsigned lowerFirst;
  unsigned count;
  int toUpper;
};
constexpr CasePairs kGbkCasePairs[] = {
    {0xA3E1, 26, -0x20},  // full-width Latin a-z
    {0xA6C1, 24, -0x20},  // Greek
    {0xA7D1, 33, -0x30},  // Cyrillic
    {0xA2A1, 10, 0x50},   // small Roman numerals i-x
};

unsigned UpperGbkPair(unsigned pair) {
  for (const CasePairs& p : kGbkCasePairs) {
    if (pair >= p.lowerFirst && pair < p.lowerFirst + p.count) return static_cast<unsigned>(static_cast<int>(pair) + p.toUpper);
  }
  return pair;
}

// The name Windows compares: each character upper-cased, components joined by "\".
std::string CaseKey(const std::vector<std::string>& components, size_t count) {
  std::string key;
  for (size_t i = 0; i < count; ++i) {
    if (i) key += '\\';
    const std::string& c = components[i];
    gbk::ForEachChar(c, [&](size_t at, size_t length) {
      if (length == 1) {
        const char ch = c[at];
        key += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        return;
      }
      const unsigned pair = UpperGbkPair(static_cast<unsigned char>(c[at]) << 8 | static_cast<unsigned char>(c[at + 1]));
      key += static_cast<char>(pair >> 8);
      key += static_cast<char>(pair & 0xFF);
    });
  }
  return key;
}

// True when `text` holds at least one multi-byte UTF-8 sequence and nothing
// that UTF-8 does not allow: a name written by a UTF-8 system.
bool LooksUtf8(const std::string& text) {
  bool multiByte = false;
  for (size_t at = 0; at < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[at]);
    const size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                   : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return false;
    for (size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    }
    multiByte = multiByte || length > 1;
    at += length;
  }
  return multiByte;
}

ArchiveFinding Finding(ArchiveFault fault, int64_t entry, const std::string& name) {
  ArchiveFinding f(fault);
  f.entry = entry;
  f.name = name;
  return f;
}

}  // namespace

bool HasReadableData(const ArchiveEntryFacts& entry) {
  return !IsFolderEntry(entry.externalAttributes) && !(entry.flags & kEncryptedFlag) &&
         (entry.method == kStored || entry.method == kDeflated);
}

std::string ProposedInstallFolder() { return std::string("D:") + texts::kProposedFolder + "\\"; }

size_t WindowsCharCount(const std::string& gbk) {
  size_t count = 0;
  gbk::ForEachChar(gbk, [&](size_t, size_t) { ++count; });
  return count;
}

void AppArchiveRules::Add(const ArchiveEntryFacts& entry) {
  const int64_t index = next_++;
  const bool folder = IsFolderEntry(entry.externalAttributes);
  if (entry.flags & kEncryptedFlag) findings_.push_back(Finding(ArchiveFault::Encrypted, index, entry.name));
  if (entry.method != kStored && entry.method != kDeflated) {
    ArchiveFinding f = Finding(ArchiveFault::Method, index, entry.name);
    f.value = entry.method;
    findings_.push_back(f);
  }

  if (entry.flags & kUtf8Flag) {
    ArchiveFinding f = Finding(ArchiveFault::Utf8Flag, index, entry.name);
    f.utf8 = true;
    findings_.push_back(f);
    return;
  }
  const std::optional<EntryName> parsed = ParseEntryName(entry.name);
  const bool underTop = parsed && parsed->components.front() == texts::kApplicationFolder &&
                        (parsed->components.size() > 1 || folder);
  if (!underTop) {
    ArchiveFault fault = !parsed ? ArchiveFault::UnsafeName : ArchiveFault::OutsideTopFolder;
    const bool utf8 = LooksUtf8(entry.name);
    ArchiveFinding f = Finding(utf8 ? ArchiveFault::Utf8Name : fault, index, entry.name);
    f.utf8 = utf8;
    findings_.push_back(f);
    return;
  }
  // The installer would try to create a file whose path ends in a backslash.
  if (parsed->folder && !folder) findings_.push_back(Finding(ArchiveFault::FolderNameOnFile, index, entry.name));
  if (!folder && entry.name == texts::kArchiveProgramEntry) programFound_ = true;
  CheckPlace(entry, parsed->components, folder);
}

void AppArchiveRules::CheckPlace(const ArchiveEntryFacts& entry, const std::vector<std::string>& components,
                                 bool folder) {
  const int64_t index = next_ - 1;
  // The extraction creates no folder for an entry: its folder must already
  // have had its own entry (the top folder's parent is the install folder).
  if (components.size() > 1) {
    const auto parent = seen_.find(CaseKey(components, components.size() - 1));
    if (parent == seen_.end() || !parent->second.folder) {
      findings_.push_back(Finding(ArchiveFault::FolderAfterContents, index, entry.name));
    }
  }
  const std::string key = CaseKey(components, components.size());
  const auto earlier = seen_.find(key);
  if (earlier != seen_.end()) {
    ArchiveFinding f = Finding(earlier->second.folder == folder ? ArchiveFault::SameName : ArchiveFault::FileAndFolder,
                               index, entry.name);
    f.other = earlier->second.entry;
    f.otherName = earlier->second.name;
    findings_.push_back(f);
  } else {
    seen_.emplace(key, Seen{index, entry.name, folder});
  }

  // The path as the installer joins it; a folder's without a closing backslash.
  std::string path = ProposedInstallFolder();
  for (size_t i = 0; i < components.size(); ++i) path += (i ? "\\" : "") + components[i];
  const size_t length = WindowsCharCount(path);
  const size_t limit = folder ? kMaxFolderPath : kMaxFilePath;
  if (length > limit) {
    ArchiveFinding f = Finding(ArchiveFault::PathTooLong, index, entry.name);
    f.value = length;
    f.limit = limit;
    findings_.push_back(f);
  }
}

std::vector<ArchiveFinding> AppArchiveRules::Finish() {
  std::vector<ArchiveFinding> out = findings_;
  if (!programFound_) out.push_back(Finding(ArchiveFault::NoProgram, -1, texts::kArchiveProgramEntry));
  return out;
}
