// The embedded application archive written out and extracted as the
// installation does it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "archive_test_files.h"
#include "install/embedded_file.h"
#include "install/extract_archive.h"
#include "install/new_file.h"
#include "ui/user_texts.h"
#include "payload/embedded_block.h"
#include "scratch_folder.h"

namespace {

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
  {
    Result<FolderTree> tree = FolderTree::OpenRoot(installDir);
    ASSERT_TRUE(tree);
    Result<NewFile> archive = NewFile::Create(tree->root(), "zwj.zip");
    ASSERT_TRUE(archive);
    ASSERT_TRUE(WriteBlocks(archive->handle(), {&PayloadArchive}));
    const ExtractReport report = ExtractArchiveFrom(archive->handle(), *tree, texts::kArchiveProgramEntry);
    ASSERT_EQ(report.result, 1) << Describe(*report.failure);
    EXPECT_TRUE(report.held.valid());
  }
  // The archive went with its handle.
  EXPECT_FALSE(PathExists(installDir + "zwj.zip"));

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
