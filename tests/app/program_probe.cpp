// A stand-in of the wizard's entry for tests of start-up and shutdown:
//   program_probe.exe fail-window   the window cannot be created
//   program_probe.exe end-from-worker
//       a message box is open on the UI thread when another thread calls
//       EndProgram(3): the UI thread still ends the process with code 3.
#include <windows.h>

#include <cstring>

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

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (std::strstr(commandLine, "fail-window"))
    return RunProgram([](WizardWindow&, WizardEvents&) { return false; });
  return RunProgram(CreateAndEndFromWorker);
}
