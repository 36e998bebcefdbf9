#pragma once

#include <windows.h>

// Runs this thread's messages for about `milliseconds`, as an event loop would.
inline void Pump(int milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(5);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

// Runs this thread's messages until `done()` holds, at most `milliseconds`.
template <typename Done>
bool PumpUntil(int milliseconds, Done done) {
  for (int waited = 0; waited < milliseconds; waited += 10) {
    if (done()) return true;
    Pump(10);
  }
  return done();
}
