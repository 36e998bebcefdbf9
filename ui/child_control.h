#pragma once

#include <windows.h>

#include <memory>

#include "ui/gdi_handles.h"
#include "ui/window_layout.h"
#include "ui/window_object.h"

// A control's font: the row's face and height, or the platform's default GUI
// font when the row names none.
class ControlFont {
 public:
  explicit ControlFont(const FontStyle& style);
  HFONT get() const;

 private:
  Font own_;
};

// One control of the wizard that has a window of its own. Each kind (picture
// button, transparent label, panel, edit box, progress fill) derives from it
// in a file of its own and handles the messages of its window.
class ChildControl {
 public:
  explicit ChildControl(const ControlRow& row) : row_(row), font_(row.font) {}
  virtual ~ChildControl() = default;
  ChildControl(const ChildControl&) = delete;
  ChildControl& operator=(const ChildControl&) = delete;

  // Creates the control's window as a hidden child of `parent` at the row's
  // place; the wizard window shows it and applies the stacking order.
  virtual bool Create(HWND parent) = 0;
  // nullptr once the window is destroyed.
  HWND hwnd() const { return hwnd_; }
  const ControlRow& row() const { return row_; }

 protected:
  struct WindowClass {
    const char* name;
    LPCSTR cursor;
    UINT style;
  };
  // A window of one of the wizard's own classes (registered on first use)
  // whose messages reach Handle.
  bool CreateOwnWindow(HWND parent, const WindowClass& windowClass, DWORD extraStyle, const char* text);
  // What every kind does unless it says otherwise: a left press on a kind
  // that PressMovesWindow names drags the window; the rest goes to
  // DefWindowProcA.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Answers WM_PAINT with `paint(dc)` between BeginPaint and EndPaint.
  template <typename PaintInto>
  LRESULT PaintNow(PaintInto paint) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    paint(dc);
    EndPaint(hwnd_, &ps);
    return 0;
  }

  const ControlRow& row_;
  const ControlFont font_;  // used by the kinds that show text
  HWND hwnd_ = nullptr;

 private:
  template <typename Owner>
  friend LRESULT CALLBACK RouteToOwner(HWND, UINT, WPARAM, LPARAM);
  template <typename Owner>
  friend WNDPROC AttachToOwner(HWND, Owner*);
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  void Detach() { hwnd_ = nullptr; }
};

// The control of the row's kind; nullptr for kinds without a window (timers,
// the archive component).
std::unique_ptr<ChildControl> MakeChildControl(const ControlRow& row);

// Starts dragging the top-level window, as a press on a title bar would.
void StartWindowDrag(HWND anyWindowOfIt);
