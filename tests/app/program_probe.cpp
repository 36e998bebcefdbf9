// A stand-in of the wizard's entry for tests of start-up and shutdown:
//   program_probe.exe fail-window   the window cannot be created
//   program_probe.exe end-from-worker
//       a message box is open on the UI thread when another thread calls
//       EndProgram(3): the UI thread still ends the process with code 3.
//   program_probe.exe load-planted
//       after the program's start-up, loads varlo_planted.dll (which lies
//       beside the probe) by name and by full path; exit code: 1 when the
//       name found it, plus 2 when the full path did.
#include <windows.h>

#include <cstring>
#include <string>

#include "app/program.h"
#include "ui/wizard_window.h"

namespace {

void CALLBACK ShowBusyBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  MessageBoxA(nullptr, "probe", "probe", MB_OK | MB_TASKMODAL);
}

DWORD WINAPI EndLater(void*) {
  while (!FindWindowA("#32770", "probe")) Sleep(10);
  EndProgram(3);
  return 99;  // never reached: the process ends inside EndProgram
}

bool CreateAndEndFromWorker(WizardWindow& window, WizardEvents& events) {
  if (!window.Create(events)) return false;
  SetTimer(nullptr, 0, 50, ShowBusyBox);
  CloseHandle(CreateThread(nullptr, 0, EndLater, nullptr, 0, nullptr));
  return true;
}

// Start-up has run by the time the window is created.
bool LoadPlanted(WizardWindow&, WizardEvents&) {
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string beside(self);
  beside = beside.substr(0, beside.find_last_of('\\') + 1) + "varlo_planted.dll";
  const UINT byName = LoadLibraryA("varlo_planted.dll") ? 1 : 0;
  const UINT byPath = LoadLibraryA(beside.c_str()) ? 2 : 0;
  ExitProcess(byName | byPath);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (std::strstr(commandLine, "load-planted")) return RunProgram(LoadPlanted);
  if (std::strstr(commandLine, "fail-window"))
    return RunProgram([](WizardWindow&, WizardEvents&) { return false; });
  return RunProgram(CreateAndEndFromWorker);
}
