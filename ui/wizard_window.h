#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "ui/child_control.h"
#include "ui/window_timers.h"

// Events of the window and its controls; each runs on the UI thread.
class WizardEvents {
 public:
  virtual ~WizardEvents() = default;
  virtual void OnCreated() = 0;
  virtual void OnClick(ControlId id) = 0;
  virtual void OnTick(ControlId timer) = 0;
  virtual void OnDestroyed() = 0;
};

// The one wizard window: borderless 500 x 350, centred, with every control of
// the layout table, built in control order with the table's stacking.
// Everything here runs on the UI thread; other threads go through
// WindowProperties.
class WizardWindow {
 public:
  explicit WizardWindow(TimerCalls timerCalls = PlatformTimerCalls()) : timers_(timerCalls) {}
  ~WizardWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  WizardWindow(const WizardWindow&) = delete;
  WizardWindow& operator=(const WizardWindow&) = delete;

  // Builds the window and its controls and runs OnCreated; the window is not
  // shown yet. False when the window cannot be created.
  bool Create(WizardEvents& events);
  void Show();
  // Marks the window for closing and posts the request; a second call before
  // the first is handled adds nothing.
  void RequestClose();

  // nullptr once the window is destroyed.
  HWND hwnd() const { return hwnd_; }
  // The control's window; nullptr for timers and the archive component, and
  // once the window is destroyed.
  HWND ControlWindow(ControlId id) const;
  int Period(ControlId timer) const { return timers_.Period(timer); }
  void SetPeriod(ControlId timer, int period);

 private:
  template <typename Owner>
  friend LRESULT CALLBACK RouteToOwner(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  void Detach();
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool BuildControls();
  void PaintBackground(HDC dc);

  HWND hwnd_ = nullptr;
  WizardEvents* events_ = nullptr;
  WindowTimers timers_;
  Bitmap background_;
  bool closeMarked_ = false;
  std::array<std::unique_ptr<ChildControl>, kControlCount> controls_{};
};

// Where a window of the given size opens: centred on the primary screen.
POINT CentredOrigin(int screenWidth, int screenHeight, int width, int height);
