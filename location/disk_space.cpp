/*
 * Reports the free or total kilobytes of the disk a path lies on. The path's first letter, or else
 * the current directory's drive, gives a root such as "D:\". GetDiskFreeSpaceExA is used when
 * kernel32 exports it; otherwise cluster counts from GetDiskFreeSpaceA are converted with
 * rounding. A missing root or a failed query returns kDiskQueryFailed.
 */
#include "location/disk_space.h"

#include <climits>

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryA(0, nullptr);
  if (needed == 0) return {};
  std::string folder(needed, '\0');
  const DWORD length = GetCurrentDirectoryA(needed, &folder[0]);
  // An empty result here leaves DiskRootForPath with no root unless the path itself starts with a
  // letter.
  if (length == 0 || length >= needed) return {};
  folder.resize(length);
  return folder;
}

// Looked up at every call: systems without it still have the classic query.
GetDiskFreeSpaceExAFunction FindGetDiskFreeSpaceEx() {
  const HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
  if (!kernel32) return nullptr;
  return reinterpret_cast<GetDiskFreeSpaceExAFunction>(
      reinterpret_cast<void*>(GetProcAddress(kernel32, "GetDiskFreeSpaceExA")));
}

std::int64_t PathKilobytes(const std::string& path, DiskFigure figure) {
  const std::string root = DiskRootForPath(path, CurrentDirectory());
  return RootKilobytes(root, figure, FindGetDiskFreeSpaceEx(), &GetDiskFreeSpaceA);
}

}  // namespace

std::string DiskRootForPath(const std::string& path, const std::string& currentDirectory) {
  // Example: "d:\games" gives "D:\"; only the first character is looked at.
  if (!path.empty() && IsAsciiLetter(path[0])) return {UpperLetter(path[0]), ':', '\\'};
  if (currentDirectory.size() >= 2 && IsAsciiLetter(currentDirectory[0]) && currentDirectory[1] == ':')
    return {UpperLetter(currentDirectory[0]), ':', '\\'};
  return {};
}

std::int64_t KilobytesFromClusters(DWORD sectorsPerCluster, DWORD bytesPerSector, DWORD clusters) {
  const std::uint64_t bytesPerCluster = std::uint64_t{sectorsPerCluster} * bytesPerSector;
  if (bytesPerCluster <= INT_MAX && clusters <= INT_MAX) {
    // MulDiv rounds half up and returns -1 when the result overflows an int; that -1 sends the
    // work to the 64-bit computation below.
    const int kilobytes = MulDiv(static_cast<int>(bytesPerCluster), static_cast<int>(clusters), 1024);
    if (kilobytes != -1) return kilobytes;
  }
  // Beyond MulDiv's range: the same rounding (half up) in 64 bits. The product is
  // split into whole kilobytes per cluster and a remainder so it cannot overflow.
  const std::uint64_t wholeClusters = clusters;
  const std::uint64_t high = (bytesPerCluster >> 10) * wholeClusters;
  const std::uint64_t low = (bytesPerCluster & 1023) * wholeClusters;
  // Example: 1536-byte clusters, 3 of them: high = 1 × 3 = 3, low = 512 × 3 = 1536, (1536 + 512) /
  // 1024 = 2, giving 5 KB for 4608 bytes.
  return static_cast<std::int64_t>(high + (low + 512) / 1024);
}

std::int64_t RootKilobytes(const std::string& root, DiskFigure figure,
                           GetDiskFreeSpaceExAFunction queryEx, GetDiskFreeSpaceAFunction queryClusters) {
  if (root.empty()) return kDiskQueryFailed;
  if (queryEx) {
    ULARGE_INTEGER available{}, total{}, free{};
    if (!queryEx(root.c_str(), &available, &total, &free)) return kDiskQueryFailed;
    const ULONGLONG bytes = figure == DiskFigure::Free ? available.QuadPart : total.QuadPart;
    // For Free this is the space available to the calling user. The shift truncates to whole
    // kilobytes, unlike the rounding of the cluster path.
    return static_cast<std::int64_t>(bytes >> 10);
  }
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (!queryClusters(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
    return kDiskQueryFailed;
  return KilobytesFromClusters(sectorsPerCluster, bytesPerSector,
                               figure == DiskFigure::Free ? freeClusters : totalClusters);
}

std::int64_t DiskFreeKilobytes(const std::string& path) { return PathKilobytes(path, DiskFigure::Free); }

std::int64_t DiskTotalKilobytes(const std::string& path) { return PathKilobytes(path, DiskFigure::Total); }
