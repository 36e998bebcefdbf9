// Files the installation writes: made new, reached through their own handle,
// deleted unless complete, and held unchanged where something must run them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive_test_files.h"
#include "install/embedded_file.h"
#include "install/folder_tree.h"
#include "install/new_file.h"
#include "process_probe.h"
#include "scratch_folder.h"

namespace {

// An EmbeddedBlock followed by its bytes, laid out as the program image holds it.
template <size_t N>
struct TestBlock {
  // The header comes first so that its address can be passed to WriteBlocks, with the data right
  // after it.
  EmbeddedBlock header;
  unsigned char bytes[N];
};

// The header holds 1 and the given count. The bytes copy the whole literal including its
// terminating null, so the count decides how many are written, e.g. 6 of the 7 bytes of "first,".
template <size_t N>
TestBlock<N> Block(const char (&text)[N], int32_t count) {
  TestBlock<N> block = {{1, count}, {}};
  for (size_t i = 0; i < N; ++i) block.bytes[i] = static_cast<unsigned char>(text[i]);
  return block;
}

class NewFileTest : public testing::Test {
 protected:
  // Each test opens the scratch folder as a FolderTree root, and NewFile::Create makes its files
  // by name inside that held root folder.
  void SetUp() override {
    Result<FolderTree> opened = FolderTree::OpenRoot(scratch.path());
    ASSERT_TRUE(opened) << Describe(opened.failure());
    tree.emplace(std::move(*opened));
  }
  const HeldFolder& folder() const { return tree->root(); }
  std::string Path(const std::string& name) const { return scratch.path() + "\\" + name; }

  // A kept file with `bytes`, written as the installation writes one.
  void Make(const std::string& name, const std::string& bytes) {
    // Keep must come before Close; FileNotKeptLeavesNoFileOfItsName shows that closing without
    // Keep removes the file.
    Result<NewFile> file = NewFile::Create(folder(), name);
    ASSERT_TRUE(file) << Describe(file.failure());
    ASSERT_TRUE(WriteAll(file->handle(), bytes.data(), bytes.size()));
    ASSERT_TRUE(file->Keep());
    ASSERT_TRUE(file->Close());
  }

  ScratchFolder scratch;
  std::optional<FolderTree> tree;
};

TEST_F(NewFileTest, WritesTheDataOfEachBlockInOrder) {
  const auto first = Block("first,", 6);
  const auto empty = Block("unused", 0);
  const auto negative = Block("unused", -6);
  const auto second = Block("second", 6);
  Result<NewFile> file = NewFile::Create(folder(), "out.bin");
  ASSERT_TRUE(file);
  // The blocks with counts 0 and -6 add nothing, so only the 6 bytes of each other block appear,
  // in the order given.
  ASSERT_TRUE(WriteBlocks(file->handle(), {&first.header, &empty.header, &negative.header, &second.header}));
  ASSERT_TRUE(file->Keep());
  ASSERT_TRUE(file->Close());
  EXPECT_EQ(ReadBytes(Path("out.bin")), "first,second");
}

TEST_F(NewFileTest, ReplacesPlainEarlierFilesWhateverTheirAttributes) {
  const std::vector<DWORD> attributes = {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN,
                                         FILE_ATTRIBUTE_SYSTEM,
                                         FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
  for (DWORD attribute : attributes) {
    SCOPED_TRACE(attribute);
    // The earlier content is longer than the new, so reading back exactly "new" shows the old
    // content is gone. The attribute check shows that read-only, hidden and system are not carried
    // over.
    ASSERT_TRUE(WriteBytes(Path("f.bin"), "an older and much longer content"));
    ASSERT_TRUE(SetFileAttributesA(Path("f.bin").c_str(), attribute));
    Make("f.bin", "new");
    EXPECT_EQ(ReadBytes(Path("f.bin")), "new");
    EXPECT_EQ(GetFileAttributesA(Path("f.bin").c_str()) &
                  (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              0u);
  }
}

// What is at the name stays as it was, and nothing new appears.
TEST_F(NewFileTest, RefusesNamesItMustNotTouch) {
  ASSERT_TRUE(WriteBytes(Path("held.bin"), "held"));
  // Opened with no sharing, so Create must fail with InUse and leave the content as it is.
  HANDLE held = CreateFileA(Path("held.bin").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CreateDirectoryA(Path("folder.bin").c_str(), nullptr));
  ASSERT_TRUE(WriteBytes(Path("elsewhere.bin"), "another name of the same file"));
  // A second name for elsewhere.bin; Create refuses it with Link, so neither name's content
  // changes.
  ASSERT_TRUE(CreateHardLinkA(Path("linked.bin").c_str(), Path("elsewhere.bin").c_str(), nullptr));
  struct Case {
    const char* name;
    FailureKind kind;
  };
  const Case cases[] = {
      {"held.bin", FailureKind::InUse},
      {"folder.bin", FailureKind::NameTaken},
      {"linked.bin", FailureKind::Link},
  };
  for (const Case& c : cases) {
    Result<NewFile> file = NewFile::Create(folder(), c.name);
    ASSERT_FALSE(file) << c.name;
    EXPECT_EQ(file.failure().kind, c.kind) << c.name;
  }
  // The holding handle is closed first so that the content check can open the file.
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(Path("held.bin")), "held");
  EXPECT_EQ(GetFileAttributesA(Path("folder.bin").c_str()) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(ReadBytes(Path("elsewhere.bin")), "another name of the same file");
  EXPECT_EQ(ReadBytes(Path("linked.bin")), "another name of the same file");
}

// A file whose writing did not finish leaves nothing of its name, also where
// an earlier file of that name stood.
TEST_F(NewFileTest, FileNotKeptLeavesNoFileOfItsName) {
  ASSERT_TRUE(WriteBytes(Path("earlier.bin"), "earlier"));
  for (const char* name : {"fresh.bin", "earlier.bin"}) {
    Result<NewFile> file = NewFile::Create(folder(), name);
    ASSERT_TRUE(file) << name;
    // Only four bytes are written and Keep is never called; Close still succeeds and removes the
    // name, also for the earlier.bin that existed before.
    ASSERT_TRUE(WriteAll(file->handle(), "part", 4));
    EXPECT_TRUE(file->Close());
    EXPECT_FALSE(PathExists(Path(name))) << name;
  }
}

// While the installation writes a file, no other program can touch it; once
// it is held for running, others may read (load, run) it, but not write,
// rename or delete it.
TEST_F(NewFileTest, OtherProgramsCannotChangeItWhileOpenOrHeld) {
  Result<NewFile> file = NewFile::Create(folder(), "program.exe");
  ASSERT_TRUE(file);
  ASSERT_TRUE(WriteAll(file->handle(), "MZ program", 10));
  // While the file is being written, even reads from another program are refused.
  for (const char* operation : {"write", "rename", "delete", "read"}) {
    EXPECT_EQ(AccessFromAnotherProgram(operation, Path("program.exe")), ERROR_SHARING_VIOLATION)
        << operation << " while written";
  }
  const std::string expected = "MZ program";
  // KeepAndHold keeps the file and returns a handle that holds it, once the callback has confirmed
  // through that handle that it holds exactly the expected bytes.
  Result<UniqueHandle> held = file->KeepAndHold([&](HANDLE h) {
    return FileHoldsBytes(h, reinterpret_cast<const unsigned char*>(expected.data()), expected.size());
  });
  ASSERT_TRUE(held) << Describe(held.failure());
  for (const char* operation : {"write", "rename", "delete"}) {
    EXPECT_EQ(AccessFromAnotherProgram(operation, Path("program.exe")), ERROR_SHARING_VIOLATION)
        << operation << " while held";
  }
  EXPECT_EQ(AccessFromAnotherProgram("read", Path("program.exe")), 0);
  // Closing the held handle lets others write again; the content read afterwards is still what was
  // written.
  held->Close();
  EXPECT_EQ(AccessFromAnotherProgram("write", Path("program.exe")), 0);
  EXPECT_EQ(ReadBytes(Path("program.exe")), expected);
}

TEST_F(NewFileTest, HoldingRefusesAFileThatIsNotWhatWasWritten) {
  Result<NewFile> file = NewFile::Create(folder(), "program.exe");
  ASSERT_TRUE(file);
  ASSERT_TRUE(WriteAll(file->handle(), "MZ program", 10));
  const std::string other = "MZ changed";
  // The callback compares against bytes other than those written, so holding fails with Changed.
  Result<UniqueHandle> held = file->KeepAndHold([&](HANDLE h) {
    return FileHoldsBytes(h, reinterpret_cast<const unsigned char*>(other.data()), other.size());
  });
  ASSERT_FALSE(held);
  EXPECT_EQ(held.failure().kind, FailureKind::Changed);
}

TEST(FileHoldsBytesTest, ComparesEveryByteAndTheLength) {
  ScratchFolder scratch;
  const std::string path = scratch.path() + "\\f.bin";
  const std::string content(40000, 'x');
  ASSERT_TRUE(WriteBytes(path, content));
  struct Case {
    std::string expected;
    bool same;
  };
  // Against 40000 bytes, a missing last byte, an extra byte, a changed last byte and an empty
  // expectation must each give false.
  const Case cases[] = {{content, true},
                        {content.substr(0, 39999), false},
                        {content + "x", false},
                        {std::string(39999, 'x') + "y", false},
                        {"", false}};
  for (const Case& c : cases) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileHoldsBytes(file, reinterpret_cast<const unsigned char*>(c.expected.data()), c.expected.size()),
              c.same)
        << c.expected.size();
    CloseHandle(file);
  }
}

}  // namespace
