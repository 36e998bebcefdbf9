#pragma once

#include <windows.h>

#include "ui/gdi_handles.h"
#include "ui/pic_button_state.h"
#include "ui/window_layout.h"

// What one control needs while the window lives: its row of the layout, its
// window (none for timers and the archive component), and its decoded
// pictures and font.
struct ControlRuntime {
  const ControlRow* row = nullptr;
  HWND hwnd = nullptr;
  Bitmap normalPicture;
  Bitmap hoverPicture;
  Font font;
  PicBtnState state = PicBtnState::Normal;
  int period = 0;  // timers
};

// Posted to the wizard window by a picture button when it reports a click;
// wParam is the control id.
constexpr UINT kMsgControlClick = WM_APP + 10;

void RegisterControlClasses(HINSTANCE instance);
// Creates the control's window as a child of `parent`, hidden; the caller
// shows it and applies the stacking order.
HWND CreateControlWindow(HWND parent, ControlRuntime& control);
HFONT FontOf(const ControlRuntime& control);

// Paints into `dc` (the child's) whatever its parent draws beneath it.
void PaintParentBeneath(HWND child, HDC dc);
// Text and background colours of a read-only edit box (WM_CTLCOLORSTATIC).
LRESULT ColourEditBox(HDC dc, HWND edit);
// Starts dragging the top-level window, as a press on a title bar would.
void StartWindowDrag(HWND anyWindowOfIt);
