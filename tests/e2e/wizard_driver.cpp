/*
 * Drives the real wizard from the test process. ChildProcess starts a program; on destruction it
 * terminates the process, waits up to five seconds and closes both handles. The free functions
 * poll for top-level windows by class and title, find child controls by their exact text, and
 * press buttons with posted mouse messages or BM_CLICK. The polling loops sleep 10 or 5 ms per
 * try, so a timeout of N ms gives about N divided by that step tries.
 */
#include "e2e/wizard_driver.h"

#include <vector>

ChildProcess::ChildProcess(const std::string& commandLine, const char* folder) {
  STARTUPINFOA startup{sizeof(startup)};
  std::string line = commandLine;
  // CreateProcessA may write into its command-line buffer, so it gets a writable copy. If the
  // process cannot be created, info stays zeroed and Started() is false.
  CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup, &info);
}

ChildProcess::~ChildProcess() {
  if (!info.hProcess) return;
  TerminateProcess(info.hProcess, 1);
  WaitForSingleObject(info.hProcess, 5000);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
}

DWORD ChildProcess::ExitCode(DWORD milliseconds) const {
  // A timeout or a failed wait both report STILL_ACTIVE, which is also the exit code a running
  // process has.
  if (WaitForSingleObject(info.hProcess, milliseconds) != WAIT_OBJECT_0) return STILL_ACTIVE;
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  return code;
}

HWND WaitForWindow(const char* className, const char* title, int milliseconds) {
  for (int waited = 0; waited <= milliseconds; waited += 10) {
    HWND found = FindWindowA(className, title);
    if (found && IsWindowVisible(found)) return found;
    Sleep(10);
  }
  return nullptr;
}

namespace {
struct Search {
  const char* name;
  HWND found;
};
BOOL CALLBACK MatchName(HWND child, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  char text[64] = {};
  GetWindowTextA(child, text, sizeof(text));
  // The whole text must match, so a name longer than the 63 bytes read here never matches.
  // Returning FALSE stops the enumeration at the first match.
  if (std::string(text) == search->name) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND FindControl(HWND top, const char* name) {
  Search search{name, nullptr};
  EnumChildWindows(top, MatchName, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

POINT PlaceOf(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  POINT p{r.left, r.top};
  ScreenToClient(GetParent(child), &p);
  return p;
}

bool WaitUntil(int milliseconds, bool (*condition)(HWND), HWND window) {
  for (int waited = 0; waited <= milliseconds; waited += 5) {
    if (condition(window)) return true;
    Sleep(5);
  }
  return false;
}

std::string TextOf(HWND window) {
  std::vector<char> text(1024);
  SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::string MessageTextOf(HWND box) { return TextOf(GetDlgItem(box, 0xFFFF)); }

void Click(HWND button) {
  // These are posted, so Click returns before the wizard has handled the press.
  PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

std::string AnswerMessageBox(const char* caption, int buttonId) {
  HWND box = WaitForWindow("#32770", caption);
  if (!box) return "(no message box)";
  const std::string text = MessageTextOf(box);
  SendMessageA(GetDlgItem(box, buttonId), BM_CLICK, 0, 0);
  // Waits up to about two seconds for the box to close before returning its text.
  for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(10);
  return text;
}
