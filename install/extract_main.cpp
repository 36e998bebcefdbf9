// extract.exe ARCHIVE DEST [--stats]
// extract.exe --check ARCHIVE
// Runs ExtractArchive and prints its result (1, 0 or -1) as the last line,
// after a line saying why when it is not 1 (which entry, what went wrong).
// --check instead judges the archive as the build does (archive_check_command.h).
// With --stats it first prints the time ExtractArchive took and the process's
// memory before it and at its peak: private bytes (what Windows reports) and
// the working set (what Wine reports truly: its private counters do not follow
// allocations). Exit code: 0 for the result 1,
// 1 for 0, 2 for -1, 3 for a wrong command line.
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "install/archive_check_command.h"
#include "install/extract_archive.h"
#include "install/system_library.h"

namespace {

PROCESS_MEMORY_COUNTERS_EX MemoryCounters() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return counters;
}

struct LocalFreer {
  void operator()(wchar_t** p) const { LocalFree(p); }
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
    // The path as typed, not as the ANSI code page would make it. shell32 is
    // loaded for this alone, so an extraction does not pay for loading it.
    const auto toArgv = SystemFunction<decltype(&CommandLineToArgvW)>("shell32.dll", "CommandLineToArgvW");
    if (!toArgv) return 3;
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreer> wide(toArgv(GetCommandLineW(), &count));
    return wide && count == 3 ? RunArchiveCheck(wide.get()[2]) : 3;
  }
  const bool stats = argc == 4 && std::strcmp(argv[3], "--stats") == 0;
  if (argc != 3 && !stats) {
    std::fprintf(stderr, "usage: extract ARCHIVE DEST [--stats]\n       extract --check ARCHIVE\n");
    return 3;
  }
  const PROCESS_MEMORY_COUNTERS_EX idle = MemoryCounters();
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  const ExtractReport report = ExtractArchiveReport(argv[1], argv[2]);
  QueryPerformanceCounter(&end);
  const int result = report.result;
  if (stats) {
    const PROCESS_MEMORY_COUNTERS_EX after = MemoryCounters();
    std::printf("extract_seconds=%.3f\n", Seconds(start, end));
    std::printf("idle_private_bytes=%llu\n", static_cast<unsigned long long>(idle.PagefileUsage));
    std::printf("peak_private_bytes=%llu\n", static_cast<unsigned long long>(after.PeakPagefileUsage));
    std::printf("idle_working_set_bytes=%llu\n", static_cast<unsigned long long>(idle.WorkingSetSize));
    std::printf("peak_working_set_bytes=%llu\n", static_cast<unsigned long long>(after.PeakWorkingSetSize));
  }
  if (report.failure) std::printf("%s\n", Describe(*report.failure).c_str());
  std::printf("%d\n", result);
  return 1 - result;
}
