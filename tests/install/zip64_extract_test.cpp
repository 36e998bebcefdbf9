// The archive check accepts a ZIP64 archive because the installer's reader
// takes one: the same small archive, with ZIP64 extra fields in both headers
// and a ZIP64 end record, extracts whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "archive_test_files.h"
#include "install/extract_archive.h"
#include "scratch_folder.h"
#include "ui/user_texts.h"
#include "zip_bytes.h"

namespace {

TEST(Zip64ExtractTest, TheInstallersReaderExtractsAZip64Archive) {
  ScratchFolder scratch;
  const std::string top = texts::kArchiveTopFolder;
  const std::string archive = scratch.path() + "\\zip64.zip";
  const std::string program(100000, 'p');
  ASSERT_TRUE(WriteBytes(archive, ZipBytes({ZipFolder(top), ZipFile(texts::kArchiveProgramEntry, program),
                                            ZipFolder(top + "sub/"), ZipFile(top + "sub/a.txt", "stored text")},
                                           true)));
  const std::string dest = scratch.path() + "\\dest";
  ASSERT_EQ(ExtractArchive(archive, dest), 1);
  EXPECT_EQ(ReadBytes(dest + "\\" + texts::kApplicationPath), program);
  EXPECT_EQ(ReadBytes(dest + "\\" + texts::kApplicationFolder + "\\sub\\a.txt"), "stored text");
}

}  // namespace
