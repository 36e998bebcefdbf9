#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Disk figures are whole kilobytes (1 KB = 1024 bytes), -1 when the query
// fails. They are 64-bit so that volumes of 2 TiB and more show their size.
constexpr std::int64_t kDiskQueryFailed = -1;

// The drive named by the path's first character when it is a letter, else the
// drive of the current directory.
std::int64_t DiskFreeKilobytes(const std::string& path);   // available to this user
std::int64_t DiskTotalKilobytes(const std::string& path);

// The root "X:\" that a path's figures are read from; "" when the path names
// no letter and the current directory has none either.
std::string DiskRootForPath(const std::string& path, const std::string& currentDirectory);

enum class DiskFigure { Free, Total };
using GetDiskFreeSpaceExAFunction = BOOL(WINAPI*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
using GetDiskFreeSpaceAFunction = BOOL(WINAPI*)(LPCSTR, LPDWORD, LPDWORD, LPDWORD, LPDWORD);

// One figure of a root folder: from the Ex query when there is one, else from
// the cluster counts of the classic query.
std::int64_t RootKilobytes(const std::string& root, DiskFigure figure,
                           GetDiskFreeSpaceExAFunction queryEx, GetDiskFreeSpaceAFunction queryClusters);

// Cluster counts in kilobytes, rounded to the nearest one as MulDiv rounds.
std::int64_t KilobytesFromClusters(DWORD sectorsPerCluster, DWORD bytesPerSector, DWORD clusters);
