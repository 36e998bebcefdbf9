/*
 * Implements the property interface over the live wizard window. Every getter and setter runs its
 * body on the UI thread through ui_thread::Run and finds the control's window through
 * WizardWindow::ControlWindow. When that window is missing or destroyed, a setter does nothing and
 * a getter returns its fallback. Places are read in the parent's client coordinates and written
 * back with SetWindowPos; moves, resizes and visibility changes repaint the parent at once. Timer
 * periods go to the window's timers.
 */
#include "ui/window_properties.h"

#include <vector>

#include "ui/property_rules.h"
#include "ui/ui_thread.h"

namespace {
// A value read on the UI thread; `fallback` when it no longer serves.
template <typename Value, typename Read>
Value ReadOnUiThread(Value fallback, Read read) {
  // The value starts at the fallback, so when Run refuses and skips the lambda, the fallback is
  // what comes back. Capturing by reference works because Run returns only after the work has run
  // or been refused.
  Value value = fallback;
  ui_thread::Run([&] { value = read(); });
  return value;
}

// IsWindow makes a control whose window is already destroyed read as absent.
HWND LiveWindow(HWND hwnd) { return hwnd && IsWindow(hwnd) ? hwnd : nullptr; }
}  // namespace

RECT WindowProperties::Place(ControlId id) const {
  RECT place{};
  HWND hwnd = LiveWindow(window_.ControlWindow(id));
  if (!hwnd) return place;
  GetWindowRect(hwnd, &place);
  // GetWindowRect gives screen coordinates. Mapping both corners into the parent's client area
  // yields the coordinates that SetWindowPos takes for a child.
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

int WindowProperties::Left(ControlId id) const {
  return ReadOnUiThread(0, [&] { return static_cast<int>(Place(id).left); });
}
int WindowProperties::Top(ControlId id) const {
  return ReadOnUiThread(0, [&] { return static_cast<int>(Place(id).top); });
}
int WindowProperties::Width(ControlId id) const {
  return ReadOnUiThread(0, [&] {
    const RECT r = Place(id);
    return static_cast<int>(r.right - r.left);
  });
}
int WindowProperties::Height(ControlId id) const {
  return ReadOnUiThread(0, [&] {
    const RECT r = Place(id);
    return static_cast<int>(r.bottom - r.top);
  });
}

bool WindowProperties::Visible(ControlId id) const {
  return ReadOnUiThread(false, [&] {
    HWND hwnd = LiveWindow(window_.ControlWindow(id));
    return hwnd && (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
  });
}

std::string WindowProperties::Text(ControlId id) const {
  return ReadOnUiThread(std::string(), [&] {
    HWND hwnd = LiveWindow(window_.ControlWindow(id));
    if (!hwnd) return std::string();
    std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1);
    const int length = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    // The buffer is the reported length plus one for the terminator. A read that returns 0 or less
    // gives an empty string.
    return std::string(text.data(), static_cast<size_t>(length > 0 ? length : 0));
  });
}

int WindowProperties::Period(ControlId id) const {
  return ReadOnUiThread(0, [&] { return window_.Period(id); });
}

template <typename Change>
void WindowProperties::Replace(ControlId id, Change change) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.ControlWindow(id));
    if (!hwnd) return;
    // Starting from the current place means each setter changes only one value. E.g. SetWidth(id,
    // -10) keeps left, top and height and sets the width to ClampSize(-10) = 0.
    const RECT now = Place(id);
    int left = now.left, top = now.top, width = now.right - now.left, height = now.bottom - now.top;
    change(left, top, width, height);
    // SWP_NOZORDER keeps the stacking that BuildControls set up.
    SetWindowPos(hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Moves and resizes show at once, not at the next quiet moment.
    RedrawWindow(GetParent(hwnd), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
}

void WindowProperties::SetLeft(ControlId id, int value) {
  Replace(id, [&](int& left, int&, int&, int&) { left = ClampPosition(value); });
}
void WindowProperties::SetTop(ControlId id, int value) {
  Replace(id, [&](int&, int& top, int&, int&) { top = ClampPosition(value); });
}
void WindowProperties::SetWidth(ControlId id, int value) {
  Replace(id, [&](int&, int&, int& width, int&) { width = ClampSize(value); });
}
void WindowProperties::SetHeight(ControlId id, int value) {
  Replace(id, [&](int&, int&, int&, int& height) { height = ClampSize(value); });
}

void WindowProperties::SetVisible(ControlId id, bool value) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.ControlWindow(id));
    if (!hwnd) return;
    ShowWindow(hwnd, value ? SW_SHOWNA : SW_HIDE);  // showing never takes the focus
    RedrawWindow(GetParent(hwnd), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
}

void WindowProperties::SetText(ControlId id, const std::string& value) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.ControlWindow(id));
    if (!hwnd) return;
    SetWindowTextA(hwnd, value.c_str());
    // UpdateWindow paints any pending invalid region now, so the new text shows before the call
    // returns.
    UpdateWindow(hwnd);
  });
}

void WindowProperties::SetPeriod(ControlId id, int value) {
  // WizardWindow::SetPeriod ignores the call once the window is gone; otherwise WindowTimers
  // applies the restart rule.
  ui_thread::Run([&] { window_.SetPeriod(id, value); });
}
