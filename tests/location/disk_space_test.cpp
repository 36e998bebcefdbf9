/*
 * Tests how disk figures are found and shown. A path is reduced to its drive root, the root is
 * queried for free or total space in kilobytes, and the result appears as whole megabytes in two
 * labels. FakeQueryEx and FakeQueryClusters replace the platform queries; they answer from the
 * global fakeDisk and record each root they are asked for. ShowDiskSpace takes DiskFigureQueries
 * so the order of its reads can be watched, and one test runs the real queries against the
 * session's drives.
 */
#include "location/disk_space.h"

#include <gtest/gtest.h>

#include <vector>

#include "location/show_disk_space.h"
#include "location/space_text.h"
#include "support/fake_controls.h"

namespace {

// 2^30 kilobytes, which is one tebibyte.
constexpr std::int64_t kTebibyteInKilobytes = std::int64_t{1} << 30;

TEST(DiskRootForPath, LetterOfThePathElseOfTheCurrentDirectory) {
  // The root comes from the path's first character, upper-cased, when that is an ASCII letter,
  // even "z" alone. Otherwise it comes from the current directory's letter, and when neither has
  // one, as with a share, the root is empty.
  struct Case {
    std::string path, currentDirectory, root;
  } const cases[] = {
      {"D:\\Varlo软件", "C:\\setup", "D:\\"},
      {"d:\\Varlo软件", "C:\\setup", "D:\\"},
      {"Q:\\x", "C:\\setup", "Q:\\"},
      {"z", "", "Z:\\"},
      {"\\\\server\\share", "e:\\setup", "E:\\"},
      {"", "C:\\setup", "C:\\"},
      {"\\Varlo软件", "C:\\", "C:\\"},
      {"软件", "D:\\", "D:\\"},  // a GBK lead byte is no letter
      {"1:\\x", "D:\\", "D:\\"},
      {"", "\\\\server\\share\\setup", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " in " + c.currentDirectory);
    EXPECT_EQ(DiskRootForPath(c.path, c.currentDirectory), c.root);
  }
}

TEST(KilobytesFromClusters, RoundsToNearestLikeMulDivAlsoBeyondItsRange) {
  // The byte count is sectors per cluster times bytes per sector times clusters, then divided by
  // 1024 with halves rounded up. For example, 8 x 512 x 1000 = 4,096,000 bytes gives 4000, and
  // 1536 x 0xFFFFFFFF / 1024 = 6442450942.5 gives 6442450943.
  struct Case {
    DWORD sectorsPerCluster, bytesPerSector, clusters;
    std::int64_t kilobytes;
  } const cases[] = {
      {8, 512, 1000, 4000},
      {1, 511, 1, 0},
      {1, 512, 1, 1},  // half a kilobyte rounds up
      {1, 1536, 1, 2},
      {8, 512, 600000000, 2400000000},  // product fits MulDiv's inputs, not its result
      {8, 512, 0xFFFFFFFF, 17179869180},
      {1, 1536, 0xFFFFFFFF, 6442450943},  // 6442450942.5 rounds up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sectorsPerCluster << " x " << c.bytesPerSector << " x " << c.clusters);
    EXPECT_EQ(KilobytesFromClusters(c.sectorsPerCluster, c.bytesPerSector, c.clusters), c.kilobytes);
  }
}

// Stand-ins for the two platform queries, answering from these values.
struct FakeDisk {
  bool succeeds = true;
  ULONGLONG availableBytes = 0, totalBytes = 0, freeBytes = 0;
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  std::vector<std::string> roots;
};
// Shared by both fakes; assigning a whole FakeDisk also empties roots.
FakeDisk fakeDisk;

BOOL WINAPI FakeQueryEx(LPCSTR root, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
  fakeDisk.roots.push_back(root);
  available->QuadPart = fakeDisk.availableBytes;
  total->QuadPart = fakeDisk.totalBytes;
  free->QuadPart = fakeDisk.freeBytes;
  return fakeDisk.succeeds;
}

BOOL WINAPI FakeQueryClusters(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                              LPDWORD totalClusters) {
  fakeDisk.roots.push_back(root);
  *sectorsPerCluster = fakeDisk.sectorsPerCluster;
  *bytesPerSector = fakeDisk.bytesPerSector;
  *freeClusters = fakeDisk.freeClusters;
  *totalClusters = fakeDisk.totalClusters;
  return fakeDisk.succeeds;
}

TEST(RootKilobytes, ExQueryGivesUserFreeBytesAndTotalBytesInWholeKilobytes) {
  struct Case {
    const char* what;
    FakeDisk disk;
    std::int64_t free, total;
  } const cases[] = {
      {"quota: the user's bytes, not the volume's", {true, 1023, 3 * (ULONGLONG{1} << 40), 1ull << 40}, 0,
       3 * kTebibyteInKilobytes},
      {"whole kilobytes rounded down", {true, 2047, 1024}, 1, 1},
      {"failed query", {false, 4096, 4096}, -1, -1},
  };
  // Free takes the available bytes and total takes the total bytes, each divided by 1024 and
  // rounded down, so 2047 bytes gives 1. A failed query gives -1 for both figures even though
  // values were filled in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fakeDisk = c.disk;
    EXPECT_EQ(RootKilobytes("D:\\", DiskFigure::Free, FakeQueryEx, FakeQueryClusters), c.free);
    EXPECT_EQ(RootKilobytes("D:\\", DiskFigure::Total, FakeQueryEx, FakeQueryClusters), c.total);
    // Each figure costs exactly one query, so the two calls record the root twice.
    EXPECT_EQ(fakeDisk.roots, (std::vector<std::string>{"D:\\", "D:\\"}));
  }
}

TEST(RootKilobytes, WithoutExQueryCountsClusters) {
  fakeDisk = FakeDisk{};
  fakeDisk.sectorsPerCluster = 8;
  fakeDisk.bytesPerSector = 512;
  fakeDisk.freeClusters = 3;
  fakeDisk.totalClusters = 0xFFFFFFFF;
  // Without the Ex query the clusters are counted: 3 x 8 x 512 = 12288 bytes, which is 12 kB.
  EXPECT_EQ(RootKilobytes("E:\\", DiskFigure::Free, nullptr, FakeQueryClusters), 12);
  EXPECT_EQ(RootKilobytes("E:\\", DiskFigure::Total, nullptr, FakeQueryClusters), 17179869180);
  fakeDisk.succeeds = false;
  EXPECT_EQ(RootKilobytes("E:\\", DiskFigure::Free, nullptr, FakeQueryClusters), -1);
  EXPECT_EQ(fakeDisk.roots, (std::vector<std::string>{"E:\\", "E:\\", "E:\\"}));
}

TEST(RootKilobytes, NoRootQueriesNothing) {
  fakeDisk = FakeDisk{};
  // An empty root returns -1 before either query is called, whichever queries are supplied.
  EXPECT_EQ(RootKilobytes("", DiskFigure::Free, FakeQueryEx, FakeQueryClusters), -1);
  EXPECT_EQ(RootKilobytes("", DiskFigure::Total, nullptr, FakeQueryClusters), -1);
  EXPECT_TRUE(fakeDisk.roots.empty());
}

// The session's prefix: C: and D: exist, Q: does not.
TEST(DiskFigures, RealDrivesOfTheTestPrefix) {
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  const std::int64_t totalC = DiskTotalKilobytes("C:\\");
  const std::int64_t totalD = DiskTotalKilobytes("D:\\");
  ASSERT_GT(totalC, 0);
  ASSERT_GT(totalD, 0);
  // A lower-case letter gives the same drive, while a share and an empty path fall back to C:, the
  // current directory set above.
  EXPECT_EQ(DiskTotalKilobytes("d:\\Varlo软件"), totalD);
  EXPECT_EQ(DiskTotalKilobytes("\\\\server\\share"), totalC);
  EXPECT_EQ(DiskTotalKilobytes(""), totalC);
  const std::int64_t freeD = DiskFreeKilobytes("d:\\");
  EXPECT_GE(freeD, 0);
  EXPECT_LE(freeD, totalD);
  // Q: has no drive, so both figures fail and give -1.
  EXPECT_EQ(DiskFreeKilobytes("Q:\\x"), -1);
  EXPECT_EQ(DiskTotalKilobytes("q:\\x"), -1);
}

TEST(SpaceText, WholeMegabytesRoundedDown) {
  // Kilobytes are divided by 1024 rounding toward minus infinity: 2047 gives 1MB, -1 gives -1MB
  // and -1025 gives -2MB.
  struct Case {
    std::int64_t kilobytes;
    const char* text;
  } const cases[] = {
      {0, "0MB"},           {1023, "0MB"},          {1024, "1MB"},
      {2047, "1MB"},        {2048, "2MB"},          {-1, "-1MB"},
      {-1024, "-1MB"},      {-1025, "-2MB"},        {2 * kTebibyteInKilobytes, "2097152MB"},
      {3 * kTebibyteInKilobytes, "3145728MB"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpaceText(c.kilobytes), c.text) << c.kilobytes;
}

TEST(ShowDiskSpace, FreeThenTotalOfThePathBoxEachReadAfresh) {
  FakeControls controls;
  controls.SetText(ControlId::编辑框2, "d:\\Varlo软件");
  // Cleared after the path is set, so writes holds only what ShowDiskSpace causes.
  controls.writes.clear();
  std::vector<std::string> asked;
  const DiskFigureQueries queries{
      [&](const std::string& path) {
        asked.push_back("free " + path);
        // Whatever changes the path box in between is seen by the second query.
        controls.SetText(ControlId::编辑框2, "E:\\");
        return std::int64_t{2047};
      },
      [&](const std::string& path) {
        asked.push_back("total " + path);
        return 3 * kTebibyteInKilobytes;
      }};

  ShowDiskSpace(controls, queries);

  EXPECT_EQ(asked, (std::vector<std::string>{"free d:\\Varlo软件", "total E:\\"}));
  EXPECT_EQ(controls.Text(ControlId::透明标签11), "1MB");
  EXPECT_EQ(controls.Text(ControlId::透明标签10), "3145728MB");
  // writes[0] is the lambda's own change to the path box, followed by the free label and then the
  // total label.
  ASSERT_EQ(controls.writes.size(), 3u);
  EXPECT_EQ(controls.writes[1].id, ControlId::透明标签11);
  EXPECT_EQ(controls.writes[2].id, ControlId::透明标签10);
}

TEST(ShowDiskSpace, FailedQueriesShowMinusOne) {
  FakeControls controls;
  controls.SetText(ControlId::编辑框2, "Q:\\Varlo软件");
  // Uses the real queries, and Q: has no drive.
  ShowDiskSpace(controls);
  EXPECT_EQ(controls.Text(ControlId::透明标签11), "-1MB");
  EXPECT_EQ(controls.Text(ControlId::透明标签10), "-1MB");
}

}  // namespace
