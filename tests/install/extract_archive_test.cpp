// ExtractArchive on real files under a scratch folder, with small archives
// built by each test.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "archive_builder.h"
#include "archive_test_files.h"
#include "install/extract_archive.h"
#include "scratch_folder.h"
#include "support/build_paths.h"

namespace {

using Tree = std::map<std::string, int64_t>;

// "乗" in GBK is 81 5C: its second byte is a backslash.
const std::string kTrail5C = "\x81\x5c";

// Fixture that gives each test a scratch folder, with helpers to name paths in it and to write a
// test archive there.
class ExtractArchiveTest : public ::testing::Test {
 protected:
  // Full path of name inside the scratch folder, joined with a backslash as the ANSI file calls
  // expect.
  std::string Path(const std::string& name) const { return scratch_.path() + "\\" + name; }
  // Writes entries to test.zip in the scratch folder and returns that path. Every call reuses the
  // same name, so a later call replaces the earlier archive. It uses EXPECT_TRUE because
  // ASSERT_TRUE cannot appear in a function that returns a value.
  std::string Archive(const std::vector<TestEntry>& entries) {
    const std::string path = Path("test.zip");
    EXPECT_TRUE(WriteTestArchive(path, entries));
    return path;
  }

  ScratchFolder scratch_;
};

// Pairs each unusable input with the result ExtractArchive gives. An empty argument or an archive
// that does not exist gives -1. An archive path that exists but cannot be read as an archive, or a
// destination that cannot be created, gives 0.
TEST_F(ExtractArchiveTest, ArchivesThatCannotBeExtracted) {
  const std::string dest = Path("dest");
  WriteBytes(Path("text.zip"), "This is not an archive, only a text file of some length.");
  // Passes the header check but has no central directory.
  WriteBytes(Path("headless.zip"), std::string("PK\x03\x04", 4) + std::string(22, '\0') + "\x01" + std::string(40, '\0'));
  // A folder named like an archive exists but cannot be read as a file, so the expected result is
  // 0, not the -1 of a missing archive.
  CreateDirectoryA(Path("folder.zip").c_str(), nullptr);
  // A plain file named blocker, so a destination below it can never be created as a folder.
  WriteBytes(Path("blocker"), "a file where the destination's parent would be");
  const std::string good = Archive({FolderEntry("top/"), FileEntry("top/a.txt", "a")});
  struct Case {
    const char* what;
    std::string archive;
    std::string dest;
    int result;
  };
  const std::vector<Case> cases = {
      {"no archive path", "", dest, -1},
      {"no destination", good, "", -1},
      {"missing archive", Path("missing.zip"), dest, -1},
      {"archive is a folder", Path("folder.zip"), dest, 0},
      {"wrong signature", Path("text.zip"), dest, 0},
      {"no central directory", Path("headless.zip"), dest, 0},
      {"destination below a file", good, Path("blocker\\dest"), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractArchive(c.archive, c.dest), c.result) << c.what;
    // Nothing is extracted; a -1 leaves even the destination uncreated.
    EXPECT_FALSE(PathExists(dest + "\\top")) << c.what;
    if (c.result == -1) {
      EXPECT_FALSE(PathExists(dest)) << c.what;
    }
    // Removes the destination if a case left it empty, so the next case starts without it. Where
    // the folder does not exist, RemoveDirectoryA only fails.
    RemoveDirectoryA(dest.c_str());
  }
}

TEST_F(ExtractArchiveTest, CreatesTheDestinationChainAndTheTree) {
  const std::string archive = Archive({FolderEntry("top/"), FileEntry("top/a.txt", "alpha"),
                                       FolderEntry("top/empty/"), FolderEntry("top/sub/"),
                                       FileEntry("top/sub/b.bin", std::string(70000, 'b'))});
  // None of one, two or three exists, so the whole chain has to be created before the tree. b.bin
  // is then read back byte for byte, not only checked by size.
  const std::string dest = Path("one\\two\\three");
  ASSERT_EQ(ExtractArchive(archive, dest), 1);
  EXPECT_EQ(ListTree(dest),
            (Tree{{"top/", -1}, {"top/a.txt", 5}, {"top/empty/", -1}, {"top/sub/", -1}, {"top/sub/b.bin", 70000}}));
  EXPECT_EQ(ReadBytes(dest + "\\top\\sub\\b.bin"), std::string(70000, 'b'));
}

// A folder entry may be marked by the DOS directory bit or, as here, only by the Unix mode in the
// high 16 bits of the external attributes. Either way, f must land inside it.
TEST_F(ExtractArchiveTest, FolderEntriesByDosOrUnixBit) {
  TestEntry unixFolder = FolderEntry("top/unix/");
  unixFolder.externalAttributes = 0x41ED0000;  // drwxr-xr-x, as Unix tools record it
  const std::string archive = Archive({FolderEntry("top/"), unixFolder, FileEntry("top/unix/f", "f")});
  ASSERT_EQ(ExtractArchive(archive, Path("dest")), 1);
  EXPECT_EQ(ReadBytes(Path("dest\\top\\unix\\f")), "f");
}

// A file is written only into a folder that an earlier folder entry created. The first file
// without one ends the run with 0 and later entries are skipped. In the second case top/ is made
// and top/sub/a.txt fails, so top/b.txt is not written even though its folder exists.
TEST_F(ExtractArchiveTest, FileWhoseFolderHasNoEntryStopsTheExtraction) {
  struct Case {
    const char* what;
    std::vector<TestEntry> entries;
    Tree tree;
  };
  const std::vector<Case> cases = {
      {"no folder entries", {FileEntry("top/a.txt", "a"), FileEntry("b.txt", "b")}, {}},
      {"inner folder missing",
       {FolderEntry("top/"), FileEntry("top/sub/a.txt", "a"), FileEntry("top/b.txt", "b")},
       {{"top/", -1}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Each case gets its own destination, so one case's files cannot satisfy the next.
    const std::string dest = Path("dest" + std::to_string(i));
    EXPECT_EQ(ExtractArchive(Archive(cases[i].entries), dest), 0) << cases[i].what;
    EXPECT_EQ(ListTree(dest), cases[i].tree) << cases[i].what;
  }
}

TEST_F(ExtractArchiveTest, ReplacesReadOnlyHiddenAndSystemFiles) {
  const std::vector<DWORD> attributes = {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                                         FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
  std::vector<TestEntry> entries = {FolderEntry("top/")};
  for (size_t i = 0; i < attributes.size(); ++i) {
    TestEntry e = FileEntry("top/f" + std::to_string(i), "archived " + std::to_string(i));
    // 0x21 is the DOS archive bit plus read-only. The extracted files still end up with none of
    // read-only, hidden or system.
    e.externalAttributes = 0x21;  // the archive asks for read-only: extraction ignores that
    entries.push_back(e);
  }
  const std::string archive = Archive(entries);
  const std::string dest = Path("dest");
  ASSERT_EQ(ExtractArchive(archive, dest), 1);
  for (size_t i = 0; i < attributes.size(); ++i) {
    const std::string file = dest + "\\top\\f" + std::to_string(i);
    // The new content is longer than the archived one, so a match after the second extraction also
    // shows the file was cut back to the archived length.
    ASSERT_TRUE(WriteBytes(file, "changed by the user, much longer than before"));
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), attributes[i]));
    ASSERT_EQ(GetFileAttributesA(file.c_str()) & attributes[i], attributes[i]) << "attributes " << attributes[i];
  }
  ASSERT_EQ(ExtractArchive(archive, dest), 1);
  for (size_t i = 0; i < attributes.size(); ++i) {
    const std::string file = dest + "\\top\\f" + std::to_string(i);
    EXPECT_EQ(ReadBytes(file), "archived " + std::to_string(i)) << "attributes " << attributes[i];
    // Windows reports such a file as FILE_ATTRIBUTE_NORMAL, Wine as FILE_ATTRIBUTE_ARCHIVE.
    const DWORD kept = GetFileAttributesA(file.c_str()) &
                       (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    EXPECT_EQ(kept, 0u) << "attributes " << attributes[i];
  }
}

// Entries go in archive order. a.txt is replaced, b.txt cannot be opened for writing and ends the
// run with 0, and c.txt is never reached.
TEST_F(ExtractArchiveTest, FileHeldOpenStopsTheExtraction) {
  const std::string archive = Archive({FolderEntry("top/"), FileEntry("top/a.txt", "new a"),
                                       FileEntry("top/b.txt", "new b"), FileEntry("top/c.txt", "new c")});
  const std::string dest = Path("dest");
  CreateDirectoryA(dest.c_str(), nullptr);
  CreateDirectoryA((dest + "\\top").c_str(), nullptr);
  WriteBytes(dest + "\\top\\b.txt", "old b");
  // The installed application still running, say: opened with no sharing.
  HANDLE held = CreateFileA((dest + "\\top\\b.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ExtractArchive(archive, dest), 0);
  // The handle closes only after ExtractArchive returns, so the no-sharing open covers the whole
  // run. It must also close before b.txt can be read back.
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(dest + "\\top\\a.txt"), "new a");
  EXPECT_EQ(ReadBytes(dest + "\\top\\b.txt"), "old b");
  EXPECT_FALSE(PathExists(dest + "\\top\\c.txt"));
}


// Turns seconds since 1970 into FILETIME ticks. 11644473600 seconds separate 1601 from 1970, and a
// second is 10000000 ticks of 100 ns, so 0 gives 116444736000000000.
uint64_t UnixTicks(uint32_t seconds) { return (seconds + 11644473600ULL) * 10000000ULL; }

TEST_F(ExtractArchiveTest, FileTimesFromTheDosFieldsAsUtcOrTheExtendedTimestamp) {
  // Expects the DOS fields read as UTC: SystemTicks converts with no time zone, so the value does
  // not depend on the machine's zone.
  const uint64_t dos = SystemTicks(2017, 5, 17, 22, 30, 30);
  const uint32_t m = 1262304000, a = 1300000000;  // 2010-01-01 00:00:00 and 2011-03-13 07:06:40 UTC
  struct Case {
    const char* name;
    std::string localExtra, centralExtra;
    uint64_t modified, accessed;
  };
  // Picks which source supplies each time. With no extended timestamp, both times come from the
  // DOS fields. A central field carries only the modified time, even with flags 3. A local field
  // holding both times sets both. Flags 2 give only the access time, so the modified time stays
  // DOS.
  const std::vector<Case> cases = {
      {"plain", "", "", dos, dos},
      {"central", "", ExtendedTimestampField(3, {m}), UnixTicks(m), dos},
      {"local", ExtendedTimestampField(3, {m, a}), ExtendedTimestampField(3, {m}), UnixTicks(m), UnixTicks(a)},
      {"access", ExtendedTimestampField(2, {a}), "", dos, UnixTicks(a)},
  };
  std::vector<TestEntry> entries = {FolderEntry("top/")};
  for (const Case& c : cases) {
    TestEntry e = FileEntry(std::string("top/") + c.name, "timed");
    // DOS seconds are stored in two-second units, so 15 stands for 30. The year field counts from
    // 1980, so 37 is 2017.
    e.dosDateTime = (37u << 9 | 5u << 5 | 17u) << 16 | (22u << 11 | 30u << 5 | 15u);  // 2017-05-17 22:30:30
    e.localExtra = c.localExtra;
    e.centralExtra = c.centralExtra;
    entries.push_back(e);
  }
  const std::string dest = Path("dest");
  ASSERT_EQ(ExtractArchive(Archive(entries), dest), 1);
  for (const Case& c : cases) {
    const std::string path = dest + "\\top\\" + c.name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << c.name;
    FILETIME created, accessed, modified;
    ASSERT_TRUE(GetFileTime(file, &created, &accessed, &modified));
    CloseHandle(file);
    EXPECT_EQ(Ticks(modified), c.modified) << c.name;
    EXPECT_EQ(Ticks(accessed), c.accessed) << c.name;
  }
}

// Each name leaves the destination, names a root or drive, or is a reserved device or an alternate
// stream. Others end in a dot or space that Windows trims, hold a malformed GBK sequence, or hold
// a control byte. Each must fail with UnsafeName, report the name byte for byte, and leave only
// the folders made before it.
TEST_F(ExtractArchiveTest, UnsafeNamesWriteNothingOutsideTheDestination) {
  const std::vector<std::string> names = {
      "../up.txt", "top/../../up.txt", "top\\..\\..\\up.txt", "/rooted.txt", "\\rooted.txt",
      "C:/varlo_rooted.txt", "C:varlo_drive.txt", "top/CON", "top/nul.txt", "top/aux.",
      "top/a.txt:stream", "top/trailing.", "top/trailing ",
      // No whole GBK text: a lead byte needs a trail byte (0x40-0xFE but 0x7F).
      std::string("top/NUL\x81\0", 10), std::string("top/ab\x81\0" "cd.txt", 15), "top/ab\x81\x7f" "cd.txt",
      "top/ab\x81", "top/\xff.txt", "top/del\x7f.txt",
  };
  for (size_t i = 0; i < names.size(); ++i) {
    // inner sits one level down in its own case folder, so anything written beside the destination
    // would appear in that folder's listing.
    const std::string inner = Path("case" + std::to_string(i) + "\\inner");
    const std::string archive = Path("case" + std::to_string(i) + ".zip");
    // after.txt follows the rejected entry; its absence shows the run stops there.
    ASSERT_TRUE(WriteTestArchive(archive, {FolderEntry("top/"), FileEntry(names[i], "escaped"),
                                           FileEntry("top/after.txt", "after")}));
    const ExtractReport report = ExtractArchiveReport(archive, inner);
    EXPECT_EQ(report.result, 0) << names[i];
    ASSERT_TRUE(report.failure.has_value()) << names[i];
    EXPECT_EQ(report.failure->kind, FailureKind::UnsafeName) << names[i];
    // Some names have explicit lengths that keep embedded zero bytes, so the reported entry has to
    // carry every byte, not stop at the first zero.
    EXPECT_EQ(report.failure->entry, names[i]);
    EXPECT_EQ(ListTree(Path("case" + std::to_string(i))), (Tree{{"inner/", -1}, {"inner/top/", -1}})) << names[i];
  }
  // Beyond the per-case listings, this checks where the rooted and drive names would have landed
  // on drive C.
  EXPECT_FALSE(PathExists(Path("up.txt")));
  EXPECT_FALSE(PathExists("C:\\varlo_rooted.txt"));
  EXPECT_FALSE(PathExists("C:\\rooted.txt"));
  EXPECT_FALSE(PathExists("C:varlo_drive.txt"));
}

// Damage found while the file is written leaves no file of its name, not even
// the earlier one it was to replace; an encrypted entry is refused before its
// file is touched. The entries after it are not extracted.
TEST_F(ExtractArchiveTest, DamagedOrEncryptedDataFailsTheEntryAndLeavesNoFile) {
  struct Case {
    const char* what;
    TestEntry::Data data;
    FailureKind kind;
    bool earlierKept;
  };
  // Only the encrypted entry keeps the earlier file: it is refused before its file is opened. The
  // three kinds of damage are found during writing and leave no damaged.bin.
  const std::vector<Case> cases = {
      {"CRC-32 mismatch", TestEntry::Data::WrongCrc, FailureKind::DamagedData, false},
      {"stored data shorter than recorded", TestEntry::Data::ShortStored, FailureKind::ShortData, false},
      {"deflated data shorter than recorded", TestEntry::Data::ShortDeflated, FailureKind::ShortData, false},
      {"encrypted", TestEntry::Data::Encrypted, FailureKind::Encrypted, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    TestEntry damaged = FileEntry("top/damaged.bin", std::string(5000, 'd') + "end");
    damaged.data = cases[i].data;
    const std::string archive = Path("damaged" + std::to_string(i) + ".zip");
    ASSERT_TRUE(WriteTestArchive(archive, {FolderEntry("top/"), FileEntry("top/before.txt", "before"), damaged,
                                           FileEntry("top/after.txt", "after")}));
    const std::string dest = Path("dest" + std::to_string(i));
    ASSERT_TRUE(CreateDirectoryA(dest.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((dest + "\\top").c_str(), nullptr));
    // The earlier file's text is 30 bytes, the size expected when it is kept.
    ASSERT_TRUE(WriteBytes(dest + "\\top\\damaged.bin", "an earlier installation's file"));

    const ExtractReport report = ExtractArchiveReport(archive, dest);
    EXPECT_EQ(report.result, 0);
    ASSERT_TRUE(report.failure.has_value());
    EXPECT_EQ(report.failure->kind, cases[i].kind);
    EXPECT_EQ(report.failure->entry, "top/damaged.bin");
    // before.txt is 6 bytes. after.txt never appears because the failure stops the run.
    Tree expected{{"top/", -1}, {"top/before.txt", 6}};
    if (cases[i].earlierKept) expected["top/damaged.bin"] = 30;
    EXPECT_EQ(ListTree(dest), expected);
  }
}

// The user closing the wizard in the middle of an entry ends the process while
// a file is being written: complete entries stay, the one being written leaves
// no file of its name. extract.exe stands in for the wizard.
TEST_F(ExtractArchiveTest, ProgramEndedMidEntryLeavesNoFileOfThatName) {
  // 64 MB of zero bytes takes long enough to write that the poll below can catch big.bin partway
  // through.
  const std::string archive = Archive({FolderEntry("top/"), FileEntry("top/first.txt", "first"),
                                       FileEntry("top/big.bin", std::string(size_t{64} << 20, '\0'))});
  const std::string dest = Path("dest");
  // The program path and both arguments are quoted so paths with spaces survive. CreateProcessA
  // takes a writable buffer, so the call passes &commandLine[0] rather than c_str().
  std::string commandLine =
      "\"" + BuildPath(VARLO_BUILD_DIR "/extract.exe") + "\" \"" + archive + "\" \"" + dest + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startup, &process));
  // Wait until the big file is being written, then end the program there.
  bool writing = false;
  // Polls up to 20000 times until big.bin holds any bytes. Each miss waits up to 1 ms on the
  // process and leaves the loop if the process has already ended, with writing still false.
  for (int i = 0; i < 20000 && !writing; ++i) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    writing = GetFileAttributesExA((dest + "\\top\\big.bin").c_str(), GetFileExInfoStandard, &data) &&
              data.nFileSizeLow > 0;
    if (!writing && WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  // Ends the process at once, as closing the wizard would. The infinite wait ensures it is gone
  // before the tree is listed.
  TerminateProcess(process.hProcess, 9);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  ASSERT_TRUE(writing) << "extract.exe ended before it wrote the big entry";
  // first.txt, complete, stays at 5 bytes, and no file named big.bin remains.
  EXPECT_EQ(ListTree(dest), (Tree{{"top/", -1}, {"top/first.txt", 5}}));
}

// A stored entry and a zero-length entry must come out the same as deflated ones.
TEST_F(ExtractArchiveTest, StoredAndDeflatedDataExtractAlike) {
  TestEntry stored = FileEntry("top/stored.bin", std::string(40000, 's'));
  stored.data = TestEntry::Data::Stored;
  const std::string archive = Archive({FolderEntry("top/"), stored, FileEntry("top/empty.txt", "")});
  ASSERT_EQ(ExtractArchive(archive, Path("dest")), 1);
  EXPECT_EQ(ReadBytes(Path("dest\\top\\stored.bin")), std::string(40000, 's'));
  EXPECT_EQ(ReadBytes(Path("dest\\top\\empty.txt")), "");
}

// Entries of incompressible bytes around the 64 KB read-buffer size, so headers
// and data cross its edges and large reads bypass it.
TEST_F(ExtractArchiveTest, ManyEntriesOfEverySizeReadBackExactly) {
  // A fixed-seed linear congruential generator, so every run builds the same bytes. Each byte
  // takes the state's top 8 bits, since the low bits of such a generator cycle quickly.
  uint32_t state = 12345;
  auto noise = [&](size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
      state = state * 1103515245u + 12345u;
      c = static_cast<char>(state >> 24);
    }
    return bytes;
  };
  // Sizes straddle 65536 and its multiples, mixed with tiny ones, so entries start at varied
  // offsets in the archive.
  const std::vector<size_t> sizes = {0, 1, 30, 65535, 65536, 65537, 131072, 200000, 7, 100000, 65500, 3};
  std::vector<TestEntry> entries = {FolderEntry("top/")};
  // Three passes over the 12 sizes give 36 entries. Names get 1 to 60 'n's plus the index, which
  // keeps them unique. For example, i = 9 gives 1 + 63 % 60 = 4 letters, "nnnn9".
  for (size_t i = 0; i < sizes.size() * 3; ++i) {
    TestEntry e = FileEntry("top/" + std::string(1 + i * 7 % 60, 'n') + std::to_string(i), noise(sizes[i % sizes.size()]));
    // Odd indices are stored and even ones deflated.
    if (i % 2) e.data = TestEntry::Data::Stored;
    entries.push_back(e);
  }
  const std::string dest = Path("dest");
  ASSERT_EQ(ExtractArchive(Archive(entries), dest), 1);
  for (size_t i = 1; i < entries.size(); ++i) {
    // substr(4) drops "top/" to get the name inside dest\top.
    std::string path = dest + "\\top\\" + entries[i].name.substr(4);
    // Compares with == so a failure prints only the entry name, not up to 200000 bytes of data.
    EXPECT_TRUE(ReadBytes(path) == entries[i].bytes) << entries[i].name;
  }
}

// The folder, a file inside it, a file beside it and the destination itself must all treat the two
// bytes as one character, despite the 0x5C trail byte.
TEST_F(ExtractArchiveTest, TrailByte5CIsNotASeparator) {
  const std::string name = kTrail5C;  // "乗"
  const std::string archive = Archive({FolderEntry("top/"), FolderEntry("top/" + name + "/"),
                                       FileEntry("top/" + name + "/f.txt", "inside"),
                                       FileEntry("top/" + name + ".txt", "beside")});
  // The destination itself ends in that character.
  const std::string dest = Path(name);
  ASSERT_EQ(ExtractArchive(archive, dest), 1);
  // Lists the whole scratch folder so anything made beside the destination also shows. test.zip is
  // the only other entry there.
  Tree tree = ListTree(scratch_.path());
  tree.erase("test.zip");
  EXPECT_EQ(tree, (Tree{{name + "/", -1},
                        {name + "/top/", -1},
                        {name + "/top/" + name + "/", -1},
                        {name + "/top/" + name + "/f.txt", 6},
                        {name + "/top/" + name + ".txt", 6}}));
  EXPECT_EQ(ReadBytes(dest + "\\top\\" + name + "\\f.txt"), "inside");
}

}  // namespace
