#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The pixels of a window's area of the screen, as a person sees them.
class WindowPicture {
 public:
  static WindowPicture Capture(HWND window);
  // Captures until two captures 50 ms apart agree (at most `milliseconds`):
  // what reaches the screen lags behind the window's painting, the more so
  // when the window belongs to another process.
  static WindowPicture CaptureSettled(HWND window, int milliseconds = 3000);
  int width() const { return width_; }
  int height() const { return height_; }
  // RGB of one pixel (COLORREF layout); black outside the picture.
  COLORREF Pixel(int x, int y) const;
  // A 24-bit BMP file.
  bool SaveBmp(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  int stride_ = 0;
  std::vector<unsigned char> bottomUp_;  // BGR rows, as a BMP holds them
};
