#pragma once

#include <windows.h>

#include <string>

// The folder of the running test program, with a trailing backslash.
inline std::string TestProgramFolder() {
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string folder(self);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// process_probe.exe, built beside the tests.
inline std::string ProcessProbePath() { return TestProgramFolder() + "process_probe.exe"; }

// Runs the probe with `arguments` and waits; its exit code, or -1.
inline long RunProcessProbe(const std::string& arguments) {
  std::string commandLine = "\"" + ProcessProbePath() + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return static_cast<long>(code);
}

// What another program gets when it tries `operation` (write, rename, delete,
// rmdir, read) on `path`: the Windows error, 0 when it worked.
inline long AccessFromAnotherProgram(const std::string& operation, const std::string& path) {
  return RunProcessProbe("--access " + operation + " \"" + path + "\"");
}
