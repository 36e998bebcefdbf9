#pragma once

#include <cstdint>
#include <string>

// A disk figure in whole megabytes, rounded towards minus infinity, then "MB":
// 1023 -> "0MB", 1024 -> "1MB", -1 (failed query) -> "-1MB".
std::string SpaceText(std::int64_t kilobytes);
