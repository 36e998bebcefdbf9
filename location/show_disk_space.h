#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/control_properties.h"

// The disk figures the labels show; tests pass their own.
struct DiskFigureQueries {
  std::function<std::int64_t(const std::string& path)> free;
  std::function<std::int64_t(const std::string& path)> total;
};

// Free space of the path box's drive into 透明标签11, total size into 透明标签10.
void ShowDiskSpace(ControlProperties& controls, const DiskFigureQueries& queries);
void ShowDiskSpace(ControlProperties& controls);
