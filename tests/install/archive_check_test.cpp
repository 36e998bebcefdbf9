// The application archive check, on small archives written byte by byte.
// Built for Windows (run under Wine) and for the build machine: both builds
// of the rules must give the same findings for every case.
#include <gtest/gtest.h>

#include <unzip.h>
#ifdef _WIN32
// After unzip.h, which brings the declarations it builds on.
#include <iowin32.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "install/archive_check.h"
#include "install/archive_finding_text.h"
#include "ui/user_texts.h"
#include "zip_bytes.h"

namespace {

using Fault = ArchiveFault;
using Expected = std::vector<std::pair<Fault, int64_t>>;

// Both names come from the wizard's own texts, so the cases follow them. kTop ends in a separator,
// and the expected 504 below shows it is 24 bytes long.
const std::string kTop = texts::kArchiveTopFolder;
const std::string kProgram = texts::kArchiveProgramEntry;

// minizip's Win32 file functions in the Windows build and its fopen-based ones elsewhere, so both
// builds read through their usual I/O layer.
zlib_filefunc64_def FileFunctions() {
  zlib_filefunc64_def io;
#ifdef _WIN32
  fill_win32_filefunc64A(&io);
#else
  fill_fopen64_filefunc(&io);
#endif
  return io;
}

class ArchiveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and emptied first, so leftovers from an earlier
    // run or another test cannot change a finding.
    folder_ = std::filesystem::temp_directory_path() /
              ("varlo-archive-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Each call overwrites app.zip in the test's folder with exactly these bytes, then runs the
  // check on that path.
  ArchiveCheck CheckBytes(const std::string& bytes) {
    const std::string path = (folder_ / "app.zip").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return CheckAppArchive(path.c_str(), FileFunctions());
  }

  std::filesystem::path folder_;
};

// Reduces the findings to (fault, entry index) pairs in the check's order, so expectations compare
// as whole lists. Index -1 marks a finding about the whole archive.
Expected Faults(const ArchiveCheck& check) {
  Expected out;
  for (const ArchiveFinding& f : check.findings) out.emplace_back(f.fault, f.entry);
  return out;
}

// The smallest archive the wizard installs as it should, plus `more`.
std::vector<ZipBytesEntry> Good(std::vector<ZipBytesEntry> more = {}) {
  // Four entries at indices 0 to 3: the top folder, the program, a Backup folder and config.ini.
  // Entries in `more` therefore start at index 4.
  std::vector<ZipBytesEntry> entries = {ZipFolder(kTop), ZipFile(kProgram, "MZ program"),
                                        ZipFolder(kTop + "Backup/"), ZipFile(kTop + "config.ini", "[a]\r\n")};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// `count` GBK characters of two bytes each.
std::string Wide(size_t count) {
  std::string s;
  for (size_t i = 0; i < count; ++i) s += "文";
  return s;
}

ZipBytesEntry With(ZipBytesEntry e, uint16_t flags, uint16_t method) {
  e.flags = flags;
  e.method = method;
  return e;
}

TEST_F(ArchiveCheckTest, AcceptsTheInstallersArchiveAlsoInZip64Form) {
  // Each archive is checked in plain and ZIP64 form, and both must count four entries.
  for (bool zip64 : {false, true}) {
    const ArchiveCheck check = CheckBytes(ZipBytes(Good(), zip64));
    EXPECT_EQ(Faults(check), Expected()) << "zip64=" << zip64;
    EXPECT_EQ(check.entries, 4);
  }
}

TEST_F(ArchiveCheckTest, FindsEachFaultAtItsEntry) {
  // The installed path is "D:\Varlo软件\" (11 characters), the top folder
  // (14) and a backslash, then the name: 26 characters before it.
  const std::string file259 = kTop + Wide(229) + ".txt";
  // 247 characters for a folder: 26 before the name plus 221. The file reaches exactly 259 as 26 +
  // 229 + 4 for ".txt".
  const std::string folder247 = kTop + Wide(221) + "/";
  ZipBytesEntry bzip2 = ZipFile(kTop + "b.txt", "b");
  bzip2.method = 12;
  ZipBytesEntry crc = ZipFile(kTop + "c.txt", "some text");
  crc.wrongCrc = true;
  ZipBytesEntry folderAsFile = ZipFolder(kTop + "d/");
  folderAsFile.externalAttributes = 0x20;
  const std::string utf8Top = u8"Varlo房产中介系统网络版/";
  // Indices count from 0 in archive order, and per-entry faults precede NoProgram (-1). In the
  // SameName case the second entry of each pair (5, 7, 9) is the one reported. FileAndFolder falls
  // on the folder at 5 that follows the file. A folder named in another case still counts as the
  // file's folder.
  const struct {
    const char* what;
    std::vector<ZipBytesEntry> entries;
    Expected expected;
  } cases[] = {
      {"names flagged UTF-8",
       {With(ZipFolder(utf8Top), 0x800, 0), With(ZipFile(utf8Top + u8"Varlo房产中介系统.exe", "x"), 0x800, 8)},
       {{Fault::Utf8Flag, 0}, {Fault::Utf8Flag, 1}, {Fault::NoProgram, -1}}},
      {"UTF-8 names without the flag, as Linux zip writes them",
       {ZipFolder(utf8Top), ZipFile(utf8Top + u8"Varlo房产中介系统.exe", "x")},
       {{Fault::Utf8Name, 0}, {Fault::Utf8Name, 1}, {Fault::NoProgram, -1}}},
      {"no top folder", {ZipFolder("app/"), ZipFile("app/a.exe", "x")},
       {{Fault::OutsideTopFolder, 0}, {Fault::OutsideTopFolder, 1}, {Fault::NoProgram, -1}}},
      {"a file beside the top folder", Good({ZipFile("readme.txt", "x")}), {{Fault::OutsideTopFolder, 4}}},
      {"no program", {ZipFolder(kTop), ZipFile(kTop + "other.exe", "x")}, {{Fault::NoProgram, -1}}},
      {"the program as a folder", {ZipFolder(kTop), ZipFolder(kProgram + "/")}, {{Fault::NoProgram, -1}}},
      {"unsafe names", Good({ZipFile(kTop + "../x.txt", "x"), ZipFile(kTop + "nul.txt", "x")}),
       {{Fault::UnsafeName, 4}, {Fault::UnsafeName, 5}}},
      {"encrypted", Good({With(ZipFile(kTop + "e.txt", "x"), 1, 8)}), {{Fault::Encrypted, 4}}},
      {"neither stored nor deflated", Good({bzip2}), {{Fault::Method, 4}}},
      {"damaged data", Good({crc}), {{Fault::DamagedData, 4}}},
      {"a folder name on a file entry", Good({folderAsFile}), {{Fault::FolderNameOnFile, 4}}},
      {"a file before its folder", Good({ZipFile(kTop + "sub/a.txt", "x"), ZipFolder(kTop + "sub/")}),
       {{Fault::FolderAfterContents, 4}}},
      {"a file whose folder has no entry", Good({ZipFile(kTop + "sub/a.txt", "x")}),
       {{Fault::FolderAfterContents, 4}}},
      {"a file in a folder named in another case", Good({ZipFolder(kTop + "Sub/"), ZipFile(kTop + "sUB/a", "x")}),
       {}},
      {"one name twice ignoring case, ASCII and full-width",
       Good({ZipFile(kTop + "Read.txt", "x"), ZipFile(kTop + "READ.TXT", "y"), ZipFile(kTop + "ａ", "x"),
             ZipFile(kTop + "Ａ", "y"), ZipFile(kTop + "ж", "x"), ZipFile(kTop + "Ж", "y")}),
       {{Fault::SameName, 5}, {Fault::SameName, 7}, {Fault::SameName, 9}}},
      {"a file and a folder of one name", Good({ZipFile(kTop + "data", "x"), ZipFolder(kTop + "DATA/")}),
       {{Fault::FileAndFolder, 5}}},
      {"paths at Windows' limits, counted in characters",
       Good({ZipFile(file259, "x"), ZipFolder(folder247)}), {}},
      {"paths one character over",
       Good({ZipFile(kTop + Wide(230) + ".txt", "x"), ZipFolder(kTop + Wide(222) + "/")}),
       {{Fault::PathTooLong, 4}, {Fault::PathTooLong, 5}}},
  };
  // Every case runs in both forms with one expectation, so ZIP64 records must not change any
  // finding.
  for (const auto& c : cases) {
    for (bool zip64 : {false, true}) {
      EXPECT_EQ(Faults(CheckBytes(ZipBytes(c.entries, zip64))), c.expected) << c.what << ", zip64=" << zip64;
    }
  }
}

TEST_F(ArchiveCheckTest, FilesThatAreNoArchive) {
  // A path that was never written gives CannotOpen rather than NotAnArchive.
  const ArchiveCheck missing = CheckAppArchive((folder_ / "none.zip").string().c_str(), FileFunctions());
  EXPECT_EQ(Faults(missing), (Expected{{Fault::CannotOpen, -1}}));
  // The text is at least 32 bytes long, so the refusal comes from its content, not from its
  // length.
  EXPECT_EQ(Faults(CheckBytes("just some text, long enough to hold a header's 32 bytes")),
            (Expected{{Fault::NotAnArchive, -1}}));
  // A local header and nothing after it: no central directory to read.
  const std::string whole = ZipBytes(Good());
  EXPECT_EQ(Faults(CheckBytes(whole.substr(0, 64))), (Expected{{Fault::NotAnArchive, -1}}));
}

TEST_F(ArchiveCheckTest, DescribesEachFindingOnOneLineWithItsEntry) {
  // kTop plus 240 two-byte characters: 24 + 480 = 504 bytes, and 26 + 240 = 266 characters once
  // installed.
  ZipBytesEntry long_ = ZipFile(kTop + Wide(240), "x");
  const ArchiveCheck check = CheckBytes(ZipBytes(Good({long_, ZipFile(kTop + "CONFIG.INI", "x")})));
  ASSERT_EQ(check.findings.size(), 2u);
  // Shows each name as its byte count in angle brackets, so the expected lines do not depend on
  // how names are decoded. The bool argument is ignored.
  const ShowName bracket = [](const std::string& bytes, bool) { return "<" + std::to_string(bytes.size()) + ">"; };
  // 13 is the byte length of the installed folder prefix with its backslash, and 266 exceeds the
  // 259 allowed for a file.
  EXPECT_EQ(DescribeFinding(check.findings[0], bracket),
            "entry 4 \"<504>\": installed as \"<13>\" + its name it is 266 characters long, over Windows' limit of "
            "259 for a file");
  // CONFIG.INI clashes with config.ini at index 3; both are kTop plus ten bytes, 34 in all.
  EXPECT_EQ(DescribeFinding(check.findings[1], bracket),
            "entry 5 \"<34>\": names the same as entry 3 \"<34>\" (Windows ignores case)");
}

}  // namespace
