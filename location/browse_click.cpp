/*
 * Opens the folder chooser with its default options and no pre-selection, puts the result in 编辑框2,
 * then refreshes the disk figures; the short form passes the real disk queries.
 */
#include "location/browse_click.h"

#include "location/disk_space.h"
#include "ui/user_texts.h"

void OnBrowseClick(ShellHelper& helper, ControlProperties& controls, const DiskFigureQueries& queries) {
  const std::string folder = helper.BrowseForFolderEx(texts::kBrowseClickTitle, std::nullopt, "", std::nullopt, std::nullopt);
  controls.SetText(ControlId::编辑框2, folder);
  ShowDiskSpace(controls, queries);
}

void OnBrowseClick(ShellHelper& helper, ControlProperties& controls) {
  OnBrowseClick(helper, controls, DiskFigureQueries{DiskFreeKilobytes, DiskTotalKilobytes});
}
