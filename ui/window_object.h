#pragma once

#include <windows.h>

// Routes a window's messages to the C++ object that owns the window. The
// object comes with WM_NCCREATE (the lpCreateParams of CreateWindowExA), or
// is attached by hand to a window that was created otherwise, and is kept in
// GWLP_USERDATA until WM_NCDESTROY. Owner provides Attach(HWND), Detach() and
// Handle(message, wParam, lParam).
template <typename Owner>
LRESULT CALLBACK RouteToOwner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    if (created) created->Attach(hwnd);
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!owner) return DefWindowProcA(hwnd, message, wParam, lParam);
  const LRESULT result = owner->Handle(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    owner->Detach();
  }
  return result;
}

// Hands an existing window (of a class that is not the wizard's own) to its owner.
template <typename Owner>
WNDPROC AttachToOwner(HWND hwnd, Owner* owner) {
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  owner->Attach(hwnd);
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RouteToOwner<Owner>)));
}
