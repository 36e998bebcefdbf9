// A disk that fills up while the installation writes: the file being written
// is left nowhere, complete ones stay.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "archive_builder.h"
#include "archive_test_files.h"
#include "install/embedded_file.h"
#include "install/extract_archive.h"
#include "install/new_file.h"
#include "scratch_folder.h"
#include "support/build_paths.h"

namespace {

// Bytes that deflate cannot shrink, so the archive is small enough to build
// in memory but its entry is bigger than the disk.
std::string Incompressible(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

class SmallDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string state = ReadBytes(disk + "\\state.txt");
    if (state.compare(0, 7, "mounted") != 0) GTEST_SKIP() << state;
  }
  const std::string disk = BuildPath(VARLO_BUILD_DIR "/tests/install/small-disk");
};

TEST_F(SmallDiskTest, EntryThatFillsTheDiskLeavesNoFile) {
  ScratchFolder scratch;
  const std::string archive = scratch.path() + "\\big.zip";
  ASSERT_TRUE(WriteTestArchive(archive, {FolderEntry("top/"), FileEntry("top/small.txt", "small"),
                                         FileEntry("top/big.bin", Incompressible(200 * 1024)),
                                         FileEntry("top/after.txt", "after")}));
  const std::string dest = disk + "\\dest";
  const ExtractReport report = ExtractArchiveReport(archive, dest);
  EXPECT_EQ(report.result, 0);
  ASSERT_TRUE(report.failure.has_value());
  EXPECT_EQ(report.failure->kind, FailureKind::WriteFailed);
  EXPECT_EQ(report.failure->error, static_cast<unsigned long>(ERROR_DISK_FULL));
  EXPECT_EQ(report.failure->entry, "top/big.bin");
  EXPECT_EQ(ListTree(dest), (std::map<std::string, int64_t>{{"top/", -1}, {"top/small.txt", 5}}));
}

// The archive and the control image are written the same way.
TEST_F(SmallDiskTest, BlockThatFillsTheDiskLeavesNoFile) {
  const std::string bytes = Incompressible(200 * 1024);
  std::string block(8, '\0');
  block[0] = 1;
  const uint32_t count = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) block[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
  block += bytes;

  // The disk's own folder is a mount point, which is no place to install to.
  const std::string folder = disk + "\\install";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  Result<FolderTree> tree = FolderTree::OpenRoot(folder);
  ASSERT_TRUE(tree) << Describe(tree.failure());
  Result<NewFile> file = NewFile::Create(tree->root(), "zwj.zip");
  ASSERT_TRUE(file);
  const Status written = WriteBlocks(file->handle(), {reinterpret_cast<const EmbeddedBlock*>(block.data())});
  ASSERT_FALSE(written);
  EXPECT_EQ(written.failure().kind, FailureKind::WriteFailed);
  EXPECT_EQ(written.failure().error, static_cast<unsigned long>(ERROR_DISK_FULL));
  file->Close();
  EXPECT_FALSE(PathExists(folder + "\\zwj.zip"));
}

}  // namespace
