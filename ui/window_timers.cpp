/*
 * Records each timer control's period and starts, restarts or stops the platform timer through the
 * replaceable TimerCalls, using the control id as the timer id.
 */
#include "ui/window_timers.h"

#include "ui/property_rules.h"

TimerCalls PlatformTimerCalls() { return {SetTimer, KillTimer}; }

void WindowTimers::SetPeriod(HWND owner, ControlId timer, int period) {
  int& current = periods_[ControlIndex(timer)];
  const UINT_PTR timerId = static_cast<UINT_PTR>(timer);
  if (PeriodWriteRestarts(current, period))
    calls_.setTimer(owner, timerId, static_cast<UINT>(NormalisePeriod(period)), nullptr);
  else if (NormalisePeriod(period) == 0 && current > 0)
    calls_.killTimer(owner, timerId);
  current = NormalisePeriod(period);
}

void WindowTimers::StopAll(HWND owner) {
  for (int i = 0; i < kControlCount; ++i)
    if (periods_[i] > 0) SetPeriod(owner, ControlAt(i), 0);
}
