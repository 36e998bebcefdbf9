/*
 * Runs the probe and wizard executables as separate processes and checks, from outside, how each
 * one starts and ends. Process owns one child's handles: it starts the child when constructed and
 * terminates it when destroyed, so a failed assertion leaves no stray process. WaitForWindow polls
 * until a window appears, TextOfStatic reads a message box's text, and the tests press buttons by
 * message before comparing exit codes.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/build_paths.h"

// Start-up and shutdown of the real program, watched from outside.

namespace {

// If CreateProcessA fails, info stays zeroed, so Started reports false and the destructor returns
// without touching any handle.
struct Process {
  PROCESS_INFORMATION info{};
  explicit Process(std::string commandLine) {
    STARTUPINFOA startup{sizeof(startup)};
    // The command line is taken by value and passed through data() because CreateProcessA needs a
    // writable buffer.
    CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info);
  }
  ~Process() {
    if (!info.hProcess) return;
    TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  bool Started() const { return info.hProcess != nullptr; }
  DWORD ExitCode(DWORD milliseconds = 10000) const {
    // A timeout returns STILL_ACTIVE, the same code a running process reports, so tests compare
    // against it to mean "not ended within the wait".
    if (WaitForSingleObject(info.hProcess, milliseconds) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
  }
};

HWND WaitForWindow(const char* className, const char* title, int milliseconds = 10000) {
  // Polls every 20 ms, so the default 10000 ms allows up to 500 tries; a window that exists but is
  // not yet visible is not returned.
  for (int waited = 0; waited < milliseconds; waited += 20) {
    HWND found = FindWindowA(className, title);
    if (found && IsWindowVisible(found)) return found;
    Sleep(20);
  }
  return nullptr;
}

std::string TextOfStatic(HWND box) {
  char text[512] = {};
  // Reads the text of the box's child with id 0xFFFF, which holds the message.
  GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof(text));
  return text;
}

const char kTitle[] = "Varlo软件-Varlo房产中介系统";

}  // namespace

TEST(ProgramEnd, WindowThatCannotBeCreatedShowsTheBoxAndExitsMinusOne) {
  Process probe("\"" + BuildPath(PROBE_EXE) + "\" fail-window");
  ASSERT_TRUE(probe.Started());
  HWND box = WaitForWindow("#32770", "错误");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOfStatic(box), "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
  SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  // -1 seen as a DWORD is 0xFFFFFFFF.
  EXPECT_EQ(probe.ExitCode(), static_cast<DWORD>(-1));
}

TEST(ProgramEnd, EndProgramFromAnotherThreadIsServedInsideAMessageBox) {
  Process probe("\"" + BuildPath(PROBE_EXE) + "\" end-from-worker");
  ASSERT_TRUE(probe.Started());
  // The probe's worker thread calls EndProgram(3) while a message box is open on the UI thread.
  EXPECT_EQ(probe.ExitCode(), 3u);
}

// Start-up restricts the DLL search to the system folder: a DLL planted beside
// the program is not found by name, though it loads by its full path.
TEST(ProgramStart, DllPlantedBesideTheProgramIsNotLoadedByName) {
  Process probe("\"" + BuildPath(PROBE_EXE) + "\" load-planted");
  ASSERT_TRUE(probe.Started());
  // The probe adds 1 when loading by name works and 2 when loading by full path works, so 2 means
  // only the full path loaded.
  EXPECT_EQ(probe.ExitCode(), 2u);
}

TEST(ProgramEnd, EscAndCloseConfirmedEndWithZero) {
  struct Case { const char* name; bool viaCloseButton; };
  for (const Case& c : {Case{"Esc", false}, Case{"Close, then Yes", true}}) {
    Process wizard("\"" + BuildPath(WIZARD_EXE) + "\" any arguments are ignored");
    ASSERT_TRUE(wizard.Started());
    HWND window = WaitForWindow(nullptr, kTitle);
    ASSERT_NE(window, nullptr) << c.name;
    if (c.viaCloseButton) {
      HWND close = FindWindowExA(window, nullptr, nullptr, "关闭");
      ASSERT_NE(close, nullptr);
      // A posted down and up at client point (5,5) lets the button handle a real click rather than
      // a BM_CLICK.
      PostMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
      PostMessageA(close, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
      HWND confirm = WaitForWindow("#32770", "提示");
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(TextOfStatic(confirm), "您确定要退出安装?");
      // No leaves the wizard running; Yes ends it.
      SendMessageA(GetDlgItem(confirm, IDNO), BM_CLICK, 0, 0);
      // A 300 ms wait that still reports STILL_ACTIVE shows the wizard kept running after No.
      EXPECT_EQ(wizard.ExitCode(300), STILL_ACTIVE);
      PostMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
      PostMessageA(close, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
      confirm = WaitForWindow("#32770", "提示");
      ASSERT_NE(confirm, nullptr);
      SendMessageA(GetDlgItem(confirm, IDYES), BM_CLICK, 0, 0);
    } else {
      PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    EXPECT_EQ(wizard.ExitCode(), 0u) << c.name;
  }
}
