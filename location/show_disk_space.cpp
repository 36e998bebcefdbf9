#include "location/show_disk_space.h"

#include "location/disk_space.h"
#include "location/space_text.h"

void ShowDiskSpace(ControlProperties& controls, const DiskFigureQueries& queries) {
  // The path box is read once per figure, each just before its query.
  controls.SetText(ControlId::透明标签11, SpaceText(queries.free(controls.Text(ControlId::编辑框2))));
  controls.SetText(ControlId::透明标签10, SpaceText(queries.total(controls.Text(ControlId::编辑框2))));
}

void ShowDiskSpace(ControlProperties& controls) {
  ShowDiskSpace(controls, DiskFigureQueries{DiskFreeKilobytes, DiskTotalKilobytes});
}
