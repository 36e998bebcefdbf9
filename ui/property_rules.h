#pragma once

// Value rules of the property interface, shared by the window and by the
// in-memory stand-in that tests use.

constexpr int kCoordinateBound = 32627;

// left, top: clamped to [-32627, 32627].
int ClampPosition(int value);
// width, height: clamped to [0, 32627].
int ClampSize(int value);
// period: a negative period counts as 0 (stopped).
int NormalisePeriod(int value);
// Whether writing `requested` to a timer running at `current` (re)starts it:
// the same period changes nothing, so a running timer is not restarted.
bool PeriodWriteRestarts(int current, int requested);
