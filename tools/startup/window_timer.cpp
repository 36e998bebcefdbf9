// Prints how long a program takes from its process start until its window
// titled TITLE is visible, for RUNS runs, then ends each run.
//   window_timer.exe RUNS TITLE PROGRAM
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_timer RUNS TITLE PROGRAM\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    // The program path is quoted so spaces in it stay one argument; CreateProcessA may modify the
    // buffer, so it gets the string's writable data.
    std::string line = std::string("\"") + argv[3] + "\"";
    STARTUPINFOA startup{sizeof(startup)};
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return 1;
    HWND window = nullptr;
    // Polls for a visible window with that title up to 20000 times, sleeping at least a
    // millisecond between tries; a timeout ends the tool with 1 after the process is cleaned up.
    for (int i = 0; i < 20000 && !window; ++i) {
      HWND found = FindWindowA(nullptr, argv[2]);
      if (found && IsWindowVisible(found)) window = found;
      else Sleep(1);
    }
    QueryPerformanceCounter(&now);
    times.push_back(1000.0 * double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    TerminateProcess(process.hProcess, 0);
    // Waits for the process to end so the next run cannot find its window.
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (!window) return 1;
  }
  std::sort(times.begin(), times.end());
  std::printf("%s: runs %d, min %.1f ms, median %.1f ms, max %.1f ms\n", argv[2], runs, times.front(),
              times[times.size() / 2], times.back());
  return 0;
}
