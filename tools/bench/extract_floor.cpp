// extract_floor ARCHIVE DEST
// The least work an extraction can do, as a yardstick for ExtractArchive:
// inflate each entry whole into memory with minizip and write it with one
// WriteFile, create folders, nothing else (no checks, attributes or times).
#include <windows.h>
#include <psapi.h>

#include <unzip.h>
// After unzip.h, which brings the declarations it builds on.
#include <iowin32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

PROCESS_MEMORY_COUNTERS Memory() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: extract_floor ARCHIVE DEST\n");
    return 3;
  }
  const SIZE_T idle = Memory().WorkingSetSize;
  const std::string dest = std::string(argv[2]) + "\\";
  CreateDirectoryA(argv[2], nullptr);
  zlib_filefunc64_def io;
  fill_win32_filefunc64A(&io);
  unzFile zip = unzOpen2_64(argv[1], &io);
  if (!zip) return 1;
  std::vector<char> data;
  int status = unzGoToFirstFile(zip);
  for (; status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info;
    char name[512];
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    std::string target = dest + name;
    for (char& c : target) c = c == '/' ? '\\' : c;  // the benchmark's names are ASCII
    if (info.external_fa & 0x10) {
      CreateDirectoryA(target.c_str(), nullptr);
      continue;
    }
    data.resize(static_cast<size_t>(info.uncompressed_size));
    if (unzOpenCurrentFile(zip) != UNZ_OK) break;
    const int read = unzReadCurrentFile(zip, data.data(), static_cast<unsigned>(data.size()));
    unzCloseCurrentFile(zip);
    if (read < 0 || static_cast<size_t>(read) != data.size()) break;
    HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) break;
    DWORD written = 0;
    WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(file);
  }
  unzClose(zip);
  const bool done = status == UNZ_END_OF_LIST_OF_FILE;
  // Same figures as extract.exe --stats, to set its memory beside.
  std::printf("idle_working_set_bytes=%llu\n", static_cast<unsigned long long>(idle));
  std::printf("peak_working_set_bytes=%llu\n", static_cast<unsigned long long>(Memory().PeakWorkingSetSize));
  std::printf("%d\n", done ? 1 : 0);
  return done ? 0 : 1;
}
