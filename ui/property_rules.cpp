/*
 * Clamps positions and sizes to kCoordinateBound, and decides when writing a period must start or
 * restart a timer.
 */
#include "ui/property_rules.h"

int ClampPosition(int value) {
  if (value < -kCoordinateBound) return -kCoordinateBound;
  if (value > kCoordinateBound) return kCoordinateBound;
  return value;
}

int ClampSize(int value) {
  if (value < 0) return 0;
  if (value > kCoordinateBound) return kCoordinateBound;
  return value;
}

int NormalisePeriod(int value) { return value < 0 ? 0 : value; }

bool PeriodWriteRestarts(int current, int requested) {
  const int period = NormalisePeriod(requested);
  // E.g. with current 100, requesting 100 or -5 gives false and requesting 200 gives true.
  return period > 0 && period != current;
}
