/*
 * Computes one column's colour of a horizontal gradient by blending each of the three low bytes on
 * its own; the top byte stays zero.
 */
#include "ui/gradient.h"

namespace {
int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

int Blend(int from, int to, int x, int width) {
  // C++ integer division truncates toward zero, as the formula asks.
  return from + static_cast<int>(static_cast<long long>(x) * (to - from) / width);
}
}  // namespace

uint32_t GradientColumnColour(int x, int width, uint32_t from, uint32_t to) {
  if (width <= 0) return from;
  uint32_t colour = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    colour |= static_cast<uint32_t>(Blend(Channel(from, shift), Channel(to, shift), x, width)) << shift;
  return colour;
}
