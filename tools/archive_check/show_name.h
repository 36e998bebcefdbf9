#pragma once

#include <string>

// A name for the build machine's UTF-8 terminal: GBK bytes converted, UTF-8
// ones as they are; bytes that do not convert as \xNN.
std::string ShowNameUtf8(const std::string& bytes, bool utf8);
