/*
 * Copies a window's rectangle of the screen into a bottom-up 24-bit buffer through GDI.
 * CaptureSettled repeats the capture until two in a row agree. Pixel reads the buffer with the top
 * row as y 0, and SaveBmp writes it out unchanged after BMP headers.
 */
#include "support/window_picture.h"

WindowPicture WindowPicture::Capture(HWND window) {
  WindowPicture picture;
  RECT r;
  // When the rectangle cannot be read, the picture stays 0 by 0, so every Pixel call answers
  // black.
  if (!GetWindowRect(window, &r)) return picture;
  picture.width_ = r.right - r.left;
  picture.height_ = r.bottom - r.top;
  // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  picture.stride_ = (picture.width_ * 3 + 3) & ~3;
  picture.bottomUp_.resize(static_cast<size_t>(picture.stride_) * picture.height_);
  BITMAPINFO info{};
  // A positive height asks GetDIBits for bottom-up rows, the same order a BMP file stores them.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width_, picture.height_, 1, 24, BI_RGB};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width_, picture.height_);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.width_, picture.height_, screen, r.left, r.top, SRCCOPY);
  // The bitmap is taken back out of the memory DC first, because GetDIBits needs a bitmap that is
  // not selected into a DC.
  SelectObject(memory, old);
  GetDIBits(memory, bitmap, 0, picture.height_, picture.bottomUp_.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

WindowPicture WindowPicture::CaptureSettled(HWND window, int milliseconds) {
  WindowPicture last = Capture(window);
  for (int waited = 0; waited < milliseconds; waited += 50) {
    Sleep(50);
    WindowPicture next = Capture(window);
    // The picture counts as settled when two consecutive captures are identical byte for byte.
    if (next.bottomUp_ == last.bottomUp_) return next;
    last = std::move(next);
  }
  return last;
}

COLORREF WindowPicture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return RGB(0, 0, 0);
  // Rows are stored bottom-up, so y 0 reads the last stored row; the bytes are in BGR order.
  const unsigned char* bgr = &bottomUp_[static_cast<size_t>(height_ - 1 - y) * stride_ + x * 3];
  return RGB(bgr[2], bgr[1], bgr[0]);
}

bool WindowPicture::SaveBmp(const std::string& path) const {
  BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width_, height_, 1, 24, BI_RGB};
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // The pixel data follows the two headers directly, with no palette between them.
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(bottomUp_.size());
  HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(out, &file, sizeof(file), &written, nullptr) &&
                  WriteFile(out, &header, sizeof(header), &written, nullptr) &&
                  WriteFile(out, bottomUp_.data(), static_cast<DWORD>(bottomUp_.size()), &written, nullptr);
  CloseHandle(out);
  return ok;
}
