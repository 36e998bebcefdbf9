/*
 * Runs work on the UI thread by sending a private message to a message-only window created on that
 * thread. From another thread, SendMessageA blocks until DispatcherProc has run the work, so the
 * std::function the caller passed stays alive throughout. Start records the UI thread's id, which
 * IsCurrent compares against.
 */
#include "ui/ui_thread.h"

#include <windows.h>

#include "ui/window_messages.h"

namespace {

DWORD g_uiThread = 0;
HWND g_dispatcher = nullptr;

LRESULT CALLBACK DispatcherProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMsgRunOnUiThread) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

namespace ui_thread {

bool Start() {
  g_uiThread = GetCurrentThreadId();
  WNDCLASSEXA wc{sizeof(wc)};
  wc.lpfnWndProc = DispatcherProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "VarloUiThread";
  RegisterClassExA(&wc);
  // A message-only window: it lives until the process ends, unlike the wizard window.
  g_dispatcher = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 wc.hInstance, nullptr);
  return g_dispatcher != nullptr;
}

bool IsCurrent() { return GetCurrentThreadId() == g_uiThread; }

bool Run(const std::function<void()>& work) {
  if (IsCurrent()) {
    work();
    return true;
  }
  return g_dispatcher &&
         SendMessageA(g_dispatcher, kMsgRunOnUiThread, 0, reinterpret_cast<LPARAM>(&work)) == 1;
}

}  // namespace ui_thread
