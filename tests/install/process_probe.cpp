// A stand-in program for tests that need a second process.
//   process_probe --access write|rename|delete|rmdir|read PATH
//     tries that on PATH as another program would; exit code: the Windows
//     error, 0 when it worked.
//   process_probe (any other command line, under any file name)
//     records how it was started: its command line and current folder, one
//     per line, in its own path + ".txt". Copied as regsvr32.exe, it shows
//     how the wizard starts the registration tool.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

DWORD TryAccess(const char* operation, const char* path) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  BOOL ok = FALSE;
  if (std::strcmp(operation, "rename") == 0) {
    ok = MoveFileExA(path, (std::string(path) + ".renamed").c_str(), 0);
  } else if (std::strcmp(operation, "delete") == 0) {
    ok = DeleteFileA(path);
  } else if (std::strcmp(operation, "rmdir") == 0) {
    ok = RemoveDirectoryA(path);
  } else {
    const DWORD access = std::strcmp(operation, "write") == 0 ? GENERIC_WRITE : GENERIC_READ;
    HANDLE file = CreateFileA(path, access, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ok = file != INVALID_HANDLE_VALUE;
    if (ok) CloseHandle(file);
  }
  return ok ? 0 : GetLastError();
}

void RecordStart() {
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, folder);
  const std::string record = std::string(GetCommandLineA()) + "\n" + folder + "\n";
  HANDLE file = CreateFileA((std::string(self) + ".txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr);
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--access") == 0) return static_cast<int>(TryAccess(argv[2], argv[3]));
  RecordStart();
  return 0;
}
