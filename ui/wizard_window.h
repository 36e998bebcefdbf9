#pragma once

#include <windows.h>

#include <array>

#include "ui/control_window.h"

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
class WizardWindow {
 public:
  // Builds the window and its controls and runs OnCreated; the window is not
  // shown yet. False when the window cannot be created.
  bool Create(WizardEvents& events);
  void Show();
  // Marks the window for closing and posts the request; a second call before
  // the first is handled adds nothing.
  void RequestClose();

  HWND hwnd() const { return hwnd_; }
  ControlRuntime& control(ControlId id) { return controls_[ControlIndex(id)]; }
  const ControlRuntime& control(ControlId id) const { return controls_[ControlIndex(id)]; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool BuildControls();
  void PaintBackground(HDC dc);

  HWND hwnd_ = nullptr;
  WizardEvents* events_ = nullptr;
  Bitmap background_;
  bool closeMarked_ = false;
  std::array<ControlRuntime, kControlCount> controls_{};
};

// Where a window of the given size opens: centred on the primary screen.
POINT CentredOrigin(int screenWidth, int screenHeight, int width, int height);
