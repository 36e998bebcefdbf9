#pragma once

#include <cstdint>

// Colour of column x (0 <= x < width) of a horizontal gradient from `from` at
// the left edge towards `to` at the right: per channel from + x*(to-from)/width,
// truncated toward zero. Each width shows the whole run, compressed or stretched.
uint32_t GradientColumnColour(int x, int width, uint32_t from, uint32_t to);
