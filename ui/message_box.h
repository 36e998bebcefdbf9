#pragma once

#include <windows.h>

#include <string>

// The program's message box: no owner window, task-modal unless system-modal
// is asked for, caption "信息：" when none is given. The result is the
// platform's button id minus one: 0 OK, 1 Cancel, 2 Abort, 3 Retry, 4 Ignore,
// 5 Yes, 6 No. Task-modal disables the calling thread's own windows only: a
// box of the UI thread blocks input to the wizard (its timers keep ticking),
// a box of the worker leaves the wizard usable.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int Show(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

constexpr int kMessageResultOk = 0;
constexpr int kMessageResultYes = 5;
constexpr int kMessageResultNo = 6;

// Flags as the platform takes them (MessageBoxA), with the rule above applied.
unsigned MessageBoxFlags(unsigned flags);
const char* MessageBoxCaption(const std::string& caption);

// The platform's message box through `call` (MessageBoxA; a test passes a
// recorder that forwards to it, to see what reaches the platform).
using MessageBoxCall = int(WINAPI*)(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
class PlatformMessageBox final : public MessageBoxService {
 public:
  explicit PlatformMessageBox(MessageBoxCall call = MessageBoxA) : call_(call) {}
  int Show(const std::string& text, const std::string& caption, unsigned flags) override;

 private:
  MessageBoxCall call_;
};

// The program's one PlatformMessageBox over MessageBoxA.
MessageBoxService& SystemMessageBox();
