#include "app/program.h"

#include <windows.h>
#include <ole2.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/page_flow.h"
#include "app/program_events.h"
#include "app/startup_failure.h"
#include "app/wizard_services.h"
#include "location/shell_helper.h"
#include "location/browse_for_folder.h"
#include "ui/message_box.h"
#include "ui/ui_thread.h"
#include "ui/window_properties.h"
#include "ui/wizard_window.h"

namespace {

// The program-wide state, one copy per process.
struct ProgramState {
  WizardWindow window;
  WindowProperties properties{window};
  WizardServices services{properties};
  PageFlow flow{properties, SystemMessageBox(), services};
  ProgramEvents events{flow, properties};
  std::unique_ptr<ShellHelper> shellHelper;
  std::atomic<bool> ending{false};
  std::atomic<bool> cleanupStarted{false};
};

// Holds its value without ever destroying it.
template <typename Value>
union KeptToTheEnd {
  KeptToTheEnd() : value() {}
  ~KeptToTheEnd() {}
  Value value;
};

ProgramState& State() {
  // Never destroyed: a worker still running while the process ends may still write through `properties`.
  static KeptToTheEnd<ProgramState> state;
  return state.value;
}

// DLLs are looked up in the system folder only: an elevated installer that a
// user starts from the Downloads folder must not load DLLs planted beside it.
void RestrictDllSearch() {
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  auto restrict = reinterpret_cast<SetDefaultDllDirectoriesFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories")));
  if (restrict) restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryA("");  // older systems: at least drop the current folder
}

void EnterProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  const size_t cut = folder.find_last_of('\\');
  if (cut != std::string::npos) folder.resize(cut);
  SetCurrentDirectoryA(folder.c_str());
}

[[noreturn]] void FinishShutdown(int exitCode) {
  ExitCleanup();
  OleUninitialize();
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace

bool ProgramEnding() { return State().ending.load(); }

void CloseWizard() { State().window.RequestClose(); }

void ExitCleanup() {
  ProgramState& state = State();
  if (state.cleanupStarted.exchange(true)) return;
  state.shellHelper.reset();
  state.flow.ReleaseTexts();
  ReleaseBrowseInitialPath();
}

void EndProgram(int exitCode) {
  State().ending = true;
  if (ui_thread::IsCurrent()) FinishShutdown(exitCode);
  ui_thread::Run([exitCode] { FinishShutdown(exitCode); });
  // The UI thread no longer serves requests: the process is already ending.
  for (;;) Sleep(INFINITE);
}

ShellHelper& ProgramShellHelper() { return *State().shellHelper; }

int RunProgram(WindowCreator createWindow) {
  RestrictDllSearch();
  OleInitialize(nullptr);
  EnterProgramFolder();
  ProgramState& state = State();
  state.shellHelper = std::make_unique<ShellHelper>();
  ui_thread::Start();

  const bool created = createWindow ? createWindow(state.window, state.events)
                                    : state.window.Create(state.events);
  if (!created) {
    MessageBoxA(nullptr, kStartupFailureText, kStartupFailureCaption, MB_OK | MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
  }
  state.window.Show();

  state.events.SetLoopStarted();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  state.ending = true;
  FinishShutdown(static_cast<int>(message.wParam));
}
