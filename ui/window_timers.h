#pragma once

#include <windows.h>

#include <array>

#include "ui/control_id.h"

// The platform's timer calls. A test replaces them to read the periods that
// the window sets; the program uses SetTimer and KillTimer.
struct TimerCalls {
  UINT_PTR(WINAPI* setTimer)(HWND, UINT_PTR, UINT, TIMERPROC);
  BOOL(WINAPI* killTimer)(HWND, UINT_PTR);
};
TimerCalls PlatformTimerCalls();

// The window's timers (时钟1, 时钟2): each one's period and the platform
// timer behind it, whose id is the control id. UI thread only.
class WindowTimers {
 public:
  explicit WindowTimers(TimerCalls calls) : calls_(calls) {}
  int Period(ControlId timer) const { return periods_[ControlIndex(timer)]; }
  // Starts, restarts or stops the timer by the rules of property_rules.h: the
  // period it already has leaves a running timer alone.
  void SetPeriod(HWND owner, ControlId timer, int period);
  void StopAll(HWND owner);

 private:
  TimerCalls calls_;
  std::array<int, kControlCount> periods_{};
};
