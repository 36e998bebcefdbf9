#pragma once

#include <windows.h>

#include <string>

// Texts are GBK bytes (the system's ANSI code page). A byte of 0x80 or above
// starts a two-byte character whose second byte may equal '\\' or any other
// ASCII byte, so scans for separators step over it as a whole.
inline bool StartsDoubleByte(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// The text in UTF-16 through the system's ANSI code page.
inline std::wstring WideFromAnsi(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}
