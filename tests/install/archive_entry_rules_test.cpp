// The pure parts of extraction: entry-name safety, target paths, entry times
// and the archive header check, each as one table.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "install/archive_header.h"
#include "install/entry_name.h"
#include "install/entry_time.h"
#include "install/handle_facts.h"
#include "archive_test_files.h"

namespace {

// "乗" in GBK is 81 5C: its second byte is a backslash.
const std::string kTrail5C = "\x81\x5c";

TEST(EntryNameTest, SafeNamesStayInsideTheDestination) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The refused names cover absolute and drive-relative paths, ".." and "." components, empty
  // components, and reserved device names with or without an extension or trailing space. They
  // also cover stream suffixes, trailing dots or spaces, wildcard and control bytes, 0xFF, and
  // broken double-byte sequences. Near misses such as con2, console, COM0 and LPT10 are accepted.
  const std::vector<Case> cases = {
      {"top/", true},
      {"top/sub/file.txt", true},
      {"Varlo房产中介系统网络版/Varlo房产中介系统.exe", true},
      {"top/" + kTrail5C + "/" + kTrail5C + ".txt", true},  // the 0x5C is a trail byte, not a separator
      {"top/.hidden", true},
      {"top/con2.txt", true},
      {"top/console.txt", true},
      {"top/COM0", true},
      {"top/LPT10", true},
      {"top/a..b", true},
      {"", false},
      {"/abs.txt", false},
      {"\\abs.txt", false},
      {"C:/abs.txt", false},
      {"C:abs.txt", false},
      {"../up.txt", false},
      {"top/../../up.txt", false},
      {"top/..", false},
      {"top\\..\\..\\up.txt", false},
      {"top/./x", false},
      {"top//x", false},
      {"top/CON", false},
      {"top/con", false},
      {"top/nul.txt", false},
      {"top/Aux.tar.gz", false},
      {"top/PRN/", false},
      {"top/COM1", false},
      {"top/lpt9.log", false},
      {"top/CONOUT$", false},
      {"top/nul .txt", false},
      {"top/a.txt:stream", false},
      {"top/a.txt::$DATA", false},
      {"top/trailing.", false},
      {"top/trailing ", false},
      {"top/dotted./x", false},
      {"top/wild*.txt", false},
      {"top/q?.txt", false},
      {std::string("top/nul\0.txt", 12), false},
      {"top/tab\t.txt", false},
      {"top/del\x7f.txt", false},
      {"top/ff\xff.txt", false},
      // A lead byte must be followed by a trail byte (0x40-0xFE but 0x7F).
      {std::string("top/NUL\x81\0", 10), false},
      {std::string("top/ab\x81\0" "cd.txt", 15), false},
      {"top/ab\x81\x7f" "cd.txt", false},
      {"top/ab\x81\x3f" "cd.txt", false},
      {"top/ab\x81", false},
      {"top/ab\x81/", false},
      {"top/\xfe\xfe" "ok.txt", true},
      {"top/\x81\x40" "ok.txt", true},
      {"top/euro\x80.txt", true},  // 0x80 is a character of its own in code page 936
  };
  for (const Case& c : cases) EXPECT_EQ(ParseEntryName(c.name).has_value(), c.safe) << "name: " << c.name;
}

TEST(EntryNameTest, ComponentsSplitAtSeparatorsButNotAtTrailBytes) {
  struct Case {
    std::string entry;
    std::vector<std::string> components;
    bool folder;
  };
  // A backslash separates components like a slash, except when it is the trail byte of a
  // double-byte character. A trailing separator marks a folder and adds no empty last component.
  const std::vector<Case> cases = {
      {"top/", {"top"}, true},
      {"top/a/b.txt", {"top", "a", "b.txt"}, false},
      {"top\\a\\b.txt", {"top", "a", "b.txt"}, false},
      {"top/" + kTrail5C + "/x", {"top", kTrail5C, "x"}, false},
      {"top/a" + kTrail5C + "b/", {"top", "a" + kTrail5C + "b"}, true},
  };
  for (const Case& c : cases) {
    const std::optional<EntryName> parsed = ParseEntryName(c.entry);
    ASSERT_TRUE(parsed.has_value()) << c.entry;
    EXPECT_EQ(parsed->components, c.components) << c.entry;
    EXPECT_EQ(parsed->folder, c.folder) << c.entry;
  }
}

TEST(EntryNameTest, JoinAddsOneBackslash) {
  struct Case {
    std::string folder;
    std::string name;
    std::string path;
  };
  // "D:\" already ends in a separator, so only the name is appended; JoinPath never doubles the
  // backslash.
  const std::vector<Case> cases = {
      {"D:\\Varlo软件", "top", "D:\\Varlo软件\\top"},
      {"D:\\", "top", "D:\\top"},
      // A folder ending in a character whose trail byte is 0x5C has no
      // closing backslash yet.
      {"D:\\" + kTrail5C, "x", "D:\\" + kTrail5C + "\\x"},
      {"D:\\" + kTrail5C + "\\", "x", "D:\\" + kTrail5C + "\\x"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.path) << c.folder << " + " << c.name;
}

// Packs the DOS date into the high 16 bits: year - 1980 in bits 9-15, month in 5-8, day in 0-4.
// The time goes in the low 16 bits: hour in 11-15, minute in 5-10, halved seconds in 0-4. Example:
// 1980-01-01 00:00:00 gives (0 | 32 | 1) << 16 = 0x00210000.
uint32_t Dos(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second) {
  return ((year - 1980) << 9 | month << 5 | day) << 16 | (hour << 11 | minute << 5 | second / 2);
}

TEST(EntryTimeTest, DosFieldsReadAsUtc) {
  struct Case {
    unsigned year, month, day, hour, minute, second;
  };
  // The cases span the first and last years the 7-bit field can hold, 1980 and 2107, plus a leap
  // day in 2000 and March 1 of 2100, which is not a leap year. Seconds are even because the field
  // holds halves.
  const std::vector<Case> cases = {
      {1980, 1, 1, 0, 0, 0},     {2017, 5, 5, 15, 31, 48},  {2012, 12, 1, 19, 23, 42}, {2000, 2, 29, 23, 59, 58},
      {2100, 3, 1, 12, 0, 0},    {2107, 12, 31, 23, 59, 58}, {2016, 7, 30, 15, 12, 6},
  };
  for (const Case& c : cases) {
    const std::optional<uint64_t> t = DosDateTimeToFileTime(Dos(c.year, c.month, c.day, c.hour, c.minute, c.second));
    ASSERT_TRUE(t.has_value()) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(*t, SystemTicks(c.year, c.month, c.day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(EntryTimeTest, ImpossibleDosFieldsGiveNoTime) {
  const std::vector<uint32_t> cases = {
      Dos(2017, 0, 5, 0, 0, 0),      // month 0
      Dos(2017, 13, 5, 0, 0, 0),     // month 13
      Dos(2017, 5, 0, 0, 0, 0),      // day 0
      Dos(2017, 2, 29, 0, 0, 0),     // not a leap year
      Dos(2100, 2, 29, 0, 0, 0),     // nor is 2100
      Dos(2017, 5, 5, 24, 0, 0),     // hour 24
      Dos(2017, 5, 5, 0, 60, 0),     // minute 60
      Dos(2017, 5, 5, 0, 0, 0) | 30,  // second 60
  };
  for (uint32_t dos : cases) EXPECT_FALSE(DosDateTimeToFileTime(dos).has_value()) << std::hex << dos;
}

// Like ExtendedTimestampField, but with a true two-byte length. A nonzero declaredLength overrides
// it to build a field that claims more bytes than it carries. Example: Ut(1, {m}) is 9 bytes with
// length 5.
std::string Ut(uint8_t flags, const std::vector<uint32_t>& times, uint16_t declaredLength = 0) {
  const uint16_t length = declaredLength ? declaredLength : static_cast<uint16_t>(1 + 4 * times.size());
  std::string f = {'U', 'T', static_cast<char>(length & 0xFF), static_cast<char>(length >> 8), static_cast<char>(flags)};
  for (uint32_t t : times) {
    for (int s = 0; s < 32; s += 8) f.push_back(static_cast<char>(t >> s));
  }
  return f;
}

// FILETIME counts 100-nanosecond ticks from 1601, which is 11644473600 seconds before the Unix
// epoch; Unix time 0 gives 116444736000000000.
uint64_t UnixTicks(uint32_t seconds) { return (seconds + 11644473600ULL) * 10000000ULL; }

TEST(EntryTimeTest, ExtendedTimestampReplacesTheTimesItCarries) {
  const uint64_t dos = 1000;  // stands for the DOS time of every case
  const uint32_t m = 1500000000, a = 1500000100, c = 1400000000;
  const std::string other = std::string("\x0a\x00\x04\x00" "abcd", 8);  // an unrelated field before it
  struct Case {
    const char* what;
    std::string extra;
    uint64_t modified, accessed, created;
  };
  // Flag bit 0 selects the modification time, bit 1 access and bit 2 creation, and the times
  // follow in that order for the set bits. In the central-directory case the flags say 7 but only
  // one time follows, so only the modification time may be taken.
  const std::vector<Case> cases = {
      {"none", "", dos, dos, dos},
      {"all three", Ut(7, {m, a, c}), UnixTicks(m), UnixTicks(a), UnixTicks(c)},
      {"central copy: flags 7, modification only", Ut(7, {m}), UnixTicks(m), dos, dos},
      {"access only", Ut(2, {a}), dos, UnixTicks(a), dos},
      {"modification and creation", Ut(5, {m, c}), UnixTicks(m), dos, UnixTicks(c)},
      {"after another field", other + Ut(1, {m}), UnixTicks(m), dos, dos},
      {"after 2038", Ut(1, {0x90000000u}), UnixTicks(0x90000000u), dos, dos},
      {"flags 0", Ut(0, {}), dos, dos, dos},
      {"length beyond the data", Ut(1, {m}, 9), dos, dos, dos},
      {"cut short", Ut(1, {m}).substr(0, 7), dos, dos, dos},
  };
  // 0x90000000 lies beyond the signed 32-bit range, so the time must be read as unsigned. "length
  // beyond the data" declares 9 bytes where 5 follow. "cut short" keeps 7 bytes, only two of the
  // time's four. Both malformed fields must leave every time unchanged.
  for (const Case& k : cases) {
    // Every time starts as the DOS value, so a time the field does not carry stays equal to dos.
    EntryTimes times{dos, dos, dos};
    ApplyExtendedTimestamp(reinterpret_cast<const unsigned char*>(k.extra.data()), k.extra.size(), times);
    EXPECT_EQ(times.modified, k.modified) << k.what;
    EXPECT_EQ(times.accessed, k.accessed) << k.what;
    EXPECT_EQ(times.created, k.created) << k.what;
  }
}

// The payload is 32 bytes: the signature, version, flags and method in 10 bytes, then 14 zero
// bytes. Offsets 24-29 hold the upper two bytes of the uncompressed size, a name length of 0x18 =
// 24 and an extra length of 0. The first two name bytes follow.
TEST(ArchiveHeaderTest, SignatureAndFirstNameLength) {
  // A local header whose first entry is the 24-byte folder name of the payload.
  std::string payload = std::string("PK\x03\x04\x0a\x00\x00\x00\x00\x00", 10) + std::string(14, '\0') +
                        std::string("\x00\x00\x18\x00\x00\x00", 6) + "Va";
  auto with = [&](size_t at, std::string bytes) {
    std::string s = payload;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  };
  // Each case replaces the four bytes at offset 24 and expects acceptance exactly when, read as a
  // signed little-endian 32-bit number, they are above zero. So 0x00010000 and 1 pass, while 0 and
  // 0x80000000 fail. A central-directory signature, or fewer than 32 bytes, is refused as well.
  const std::vector<Case> cases = {
      {"payload's first entry", payload, true},
      {"one-byte name", with(24, std::string("\x00\x00\x01\x00", 4)), true},
      {"empty name, small size", with(24, std::string("\x00\x00\x00\x00", 4)), false},
      {"large size, empty name", with(24, std::string("\x01\x00\x00\x00", 4)), true},
      {"name of 32768 bytes reads negative", with(24, std::string("\x00\x00\x00\x80", 4)), false},
      {"central-directory signature", with(0, "PK\x01\x02"), false},
      {"not an archive", std::string(32, 'x'), false},
      {"31 bytes", payload.substr(0, 31), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasArchiveHeader(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()), c.accepted)
        << c.what;
  }
}

}  // namespace
