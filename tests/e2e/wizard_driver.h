#pragma once

#include <windows.h>

#include <string>

// Drives the real wizard from another process, as a person would: by the
// names its buttons carry, through clicks and the message boxes it shows.

struct ChildProcess {
  PROCESS_INFORMATION info{};
  explicit ChildProcess(const std::string& commandLine, const char* folder = nullptr);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();
  bool Started() const { return info.hProcess != nullptr; }
  // STILL_ACTIVE when the process has not ended within the time.
  DWORD ExitCode(DWORD milliseconds = 15000) const;
};

constexpr char kWizardTitle[] = "Varlo软件-Varlo房产中介系统";

// Polls for a visible top-level window; nullptr after the time.
HWND WaitForWindow(const char* className, const char* title, int milliseconds = 15000);
// A child window anywhere below `top` whose text is `name`.
HWND FindControl(HWND top, const char* name);
// Left and top of a child relative to its parent's client area.
POINT PlaceOf(HWND child);
bool WaitUntil(int milliseconds, bool (*condition)(HWND), HWND window);
std::string TextOf(HWND window);
// Text of a message box's static text.
std::string MessageTextOf(HWND box);
void Click(HWND button);
// Answers the message box with `caption` by pressing `buttonId`; returns its text.
std::string AnswerMessageBox(const char* caption, int buttonId);
