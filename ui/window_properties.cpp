#include "ui/window_properties.h"

#include <vector>

#include "ui/property_rules.h"
#include "ui/ui_thread.h"

namespace {
HWND LiveWindow(const ControlRuntime& control) {
  return control.hwnd && IsWindow(control.hwnd) ? control.hwnd : nullptr;
}
}  // namespace

RECT WindowProperties::PlaceInParent(ControlId id) const {
  RECT place{};
  HWND hwnd = LiveWindow(window_.control(id));
  if (!hwnd) return place;
  GetWindowRect(hwnd, &place);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

int WindowProperties::Left(ControlId id) const { return PlaceInParent(id).left; }
int WindowProperties::Top(ControlId id) const { return PlaceInParent(id).top; }
int WindowProperties::Width(ControlId id) const {
  const RECT r = PlaceInParent(id);
  return r.right - r.left;
}
int WindowProperties::Height(ControlId id) const {
  const RECT r = PlaceInParent(id);
  return r.bottom - r.top;
}

bool WindowProperties::Visible(ControlId id) const {
  HWND hwnd = LiveWindow(window_.control(id));
  return hwnd && (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string WindowProperties::Text(ControlId id) const {
  HWND hwnd = LiveWindow(window_.control(id));
  if (!hwnd) return {};
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1);
  const int length = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<size_t>(length > 0 ? length : 0));
}

int WindowProperties::Period(ControlId id) const { return window_.control(id).period; }

void WindowProperties::Place(ControlId id, int left, int top, int width, int height) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.control(id));
    if (!hwnd) return;
    SetWindowPos(hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Moves and resizes show at once, not at the next quiet moment.
    RedrawWindow(GetParent(hwnd), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
}

void WindowProperties::SetLeft(ControlId id, int value) {
  const RECT r = PlaceInParent(id);
  Place(id, ClampPosition(value), r.top, r.right - r.left, r.bottom - r.top);
}

void WindowProperties::SetTop(ControlId id, int value) {
  const RECT r = PlaceInParent(id);
  Place(id, r.left, ClampPosition(value), r.right - r.left, r.bottom - r.top);
}

void WindowProperties::SetWidth(ControlId id, int value) {
  const RECT r = PlaceInParent(id);
  Place(id, r.left, r.top, ClampSize(value), r.bottom - r.top);
}

void WindowProperties::SetHeight(ControlId id, int value) {
  const RECT r = PlaceInParent(id);
  Place(id, r.left, r.top, r.right - r.left, ClampSize(value));
}

void WindowProperties::SetVisible(ControlId id, bool value) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.control(id));
    if (!hwnd) return;
    ShowWindow(hwnd, value ? SW_SHOWNA : SW_HIDE);  // showing never takes the focus
    RedrawWindow(GetParent(hwnd), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
}

void WindowProperties::SetText(ControlId id, const std::string& value) {
  ui_thread::Run([&] {
    HWND hwnd = LiveWindow(window_.control(id));
    if (!hwnd) return;
    SetWindowTextA(hwnd, value.c_str());
    UpdateWindow(hwnd);
  });
}

void WindowProperties::SetPeriod(ControlId id, int value) {
  ui_thread::Run([&] {
    ControlRuntime& timer = window_.control(id);
    HWND owner = window_.hwnd();
    if (!owner || !IsWindow(owner)) return;
    const UINT_PTR timerId = static_cast<UINT_PTR>(id);
    if (PeriodWriteRestarts(timer.period, value)) {
      SetTimer(owner, timerId, static_cast<UINT>(NormalisePeriod(value)), nullptr);
    } else if (NormalisePeriod(value) == 0 && timer.period > 0) {
      KillTimer(owner, timerId);
    }
    timer.period = NormalisePeriod(value);
  });
}
