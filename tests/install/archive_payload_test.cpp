// The file writer, and the embedded application archive written out and
// extracted as the installation does it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "archive_test_files.h"
#include "install/embedded_file.h"
#include "install/extract_archive.h"
#include "payload/embedded_block.h"
#include "scratch_folder.h"

namespace {

// An EmbeddedBlock followed by its bytes, laid out as the program image holds it.
template <size_t N>
struct TestBlock {
  EmbeddedBlock header;
  unsigned char bytes[N];
};

template <size_t N>
TestBlock<N> Block(const char (&text)[N], int32_t count) {
  TestBlock<N> block = {{1, count}, {}};
  for (size_t i = 0; i < N; ++i) block.bytes[i] = static_cast<unsigned char>(text[i]);
  return block;
}

TEST(WriteEmbeddedFileTest, WritesTheDataOfEachBlockInOrder) {
  ScratchFolder scratch;
  const auto first = Block("first,", 6);
  const auto empty = Block("unused", 0);
  const auto negative = Block("unused", -6);
  const auto second = Block("second", 6);
  const std::string path = scratch.path() + "\\out.bin";
  ASSERT_TRUE(WriteEmbeddedFile(path, {&first.header, &empty.header, &negative.header, &second.header}));
  EXPECT_EQ(ReadBytes(path), "first,second");
}

TEST(WriteEmbeddedFileTest, ReplacesAnExistingFile) {
  ScratchFolder scratch;
  const std::string path = scratch.path() + "\\out.bin";
  ASSERT_TRUE(WriteBytes(path, "an older and much longer content"));
  const auto block = Block("new", 3);
  ASSERT_TRUE(WriteEmbeddedFile(path, {&block.header}));
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST(WriteEmbeddedFileTest, FailsWhereTheFileCannotBeWritten) {
  ScratchFolder scratch;
  const auto block = Block("data", 4);
  const std::string held = scratch.path() + "\\held.bin";
  ASSERT_TRUE(WriteBytes(held, "held"));
  HANDLE open = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  struct Case {
    const char* what;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"empty path", ""},
      {"missing folder", scratch.path() + "\\missing\\out.bin"},
      {"file open elsewhere without sharing", held},
  };
  for (const Case& c : cases) EXPECT_FALSE(WriteEmbeddedFile(c.path, {&block.header})) << c.what;
  CloseHandle(open);
  EXPECT_FALSE(PathExists(scratch.path() + "\\missing"));
  EXPECT_EQ(ReadBytes(held), "held");
}

#ifdef VARLO_PAYLOAD_MANIFEST
struct PackedEntry {
  const char* name;
  bool folder;
  unsigned long long size;
};

// What the packer put into the embedded archive, in archive order.
const std::vector<PackedEntry> kPacked = {
#include VARLO_PAYLOAD_MANIFEST
};
#endif

TEST(PayloadArchiveTest, ExtractsIntoANewFolderAsPacked) {
  ScratchFolder scratch;
  // As the installation does it: the archive written into the install folder
  // as zwj.zip, extracted there.
  const std::string installDir = scratch.path() + "\\Varlo软件\\";
  ASSERT_TRUE(CreateDirectoryA(installDir.c_str(), nullptr));
  ASSERT_TRUE(WriteEmbeddedFile(installDir + "zwj.zip", {&PayloadArchive}));
  ASSERT_EQ(ExtractArchive(installDir + "zwj.zip", installDir), 1);
  DeleteFileA((installDir + "zwj.zip").c_str());

  std::map<std::string, int64_t> extracted = ListTree(installDir);
  // The two names the wizard itself relies on.
  EXPECT_EQ(extracted.count("Varlo房产中介系统网络版/"), 1u);
  EXPECT_EQ(extracted.count("Varlo房产中介系统网络版/Varlo房产中介系统.exe"), 1u);
#ifdef VARLO_PAYLOAD_MANIFEST
  std::map<std::string, int64_t> packed;
  for (const PackedEntry& e : kPacked) packed[e.name] = e.folder ? -1 : static_cast<int64_t>(e.size);
  EXPECT_EQ(extracted, packed);
#else
  GTEST_SKIP() << "a finished archive was embedded: no packing input to compare with";
#endif
}

TEST(PayloadArchiveTest, BlockHoldsTheArchiveBytes) {
  ASSERT_EQ(PayloadArchive.kind, 1u);
  ASSERT_GE(PayloadArchive.count, 22);
  const unsigned char* data = PayloadArchive.Data();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 4), std::string("PK\x03\x04", 4));
  // No archive comment: the end record closes the data.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data) + PayloadArchive.count - 22, 4),
            std::string("PK\x05\x06", 4));
  EXPECT_EQ(GridControlImage.kind, 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(GridControlImage.Data()), 2), "MZ");
}

}  // namespace
