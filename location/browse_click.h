#pragma once

#include "location/shell_helper.h"
#include "location/show_disk_space.h"
#include "ui/control_properties.h"

// Click on 浏览: the chosen folder replaces the path box (Cancel empties it),
// then the disk figures follow it.
void OnBrowseClick(ShellHelper& helper, ControlProperties& controls, const DiskFigureQueries& queries);
void OnBrowseClick(ShellHelper& helper, ControlProperties& controls);
