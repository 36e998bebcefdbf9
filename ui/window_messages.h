#pragma once

#include <windows.h>

// The private window messages of the wizard, in one place so that no two
// share a number.

// To the UI thread's dispatcher window: run the work that lParam points to
// (a const std::function<void()>*) and answer 1.
constexpr UINT kMsgRunOnUiThread = WM_APP + 1;

// To the wizard window from a picture button that reports a click; wParam is
// the button's control id.
constexpr UINT kMsgControlClick = WM_APP + 10;

// To the wizard window from CloseWizard; taken before pending input and timer
// events, since posted messages come first.
constexpr UINT kMsgCloseRequest = WM_APP + 11;

// From a parent to its edit box, handing on WM_CTLCOLORSTATIC/WM_CTLCOLOREDIT
// (wParam: the HDC): the box sets its own colours and answers the brush.
constexpr UINT kMsgEditBoxColours = WM_APP + 12;
