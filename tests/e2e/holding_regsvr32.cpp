// Stands in for regsvr32.exe in the end-to-end prefix: whoever starts it (the
// wizard's worker, registering the grid control) waits until the test lets it
// go, so the test can close the wizard while its worker still runs.
#include <windows.h>

#include "e2e/held_registration_events.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  HANDLE started = CreateEventA(nullptr, TRUE, FALSE, kRegistrationStartedEvent);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, kRegistrationReleaseEvent);
  HANDLE ended = CreateEventA(nullptr, TRUE, FALSE, kRegistrationEndedEvent);
  SetEvent(started);
  WaitForSingleObject(release, 120000);  // never lingers past the test
  SetEvent(ended);
  return 0;
}
