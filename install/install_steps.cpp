/*
 * Gives the installation sequence the steps that touch the system: COM set-up, folders, writing
 * and extracting the embedded archive, shortcuts and the grid control. SystemInstallSteps keeps
 * the install folder tree, the archive and the extracted program's handle between calls.
 * WriteArchive therefore has to get past creating the archive before ExtractArchive runs.
 * TakeInstalledProgram hands the tree and the program handle on at the end.
 */
#include <windows.h>
#include <objbase.h>

#include <optional>

#include "install/embedded_file.h"
#include "install/extract_archive.h"
#include "install/folder_chain.h"
#include "install/grid_control.h"
#include "install/install_worker.h"
#include "install/new_file.h"
#include "install/shortcut.h"
#include "install/shell_folder_path.h"
#include "install/system_library.h"
#include "payload/embedded_block.h"

// The worker's real steps. Kept apart from the step sequence so that tests of
// the sequence link without the embedded blocks.
namespace {
class SystemInstallSteps final : public InstallSteps {
 public:
  void InitializeCom() override {
    // ole32 is looked up at run time; when the function cannot be found the call is skipped, and
    // its result is never checked.
    if (const auto initialize = SystemFunction<decltype(&CoInitialize)>("ole32.dll", "CoInitialize"))
      initialize(nullptr);
  }
  void UninitializeCom() override {
    if (const auto uninitialize = SystemFunction<decltype(&CoUninitialize)>("ole32.dll", "CoUninitialize"))
      uninitialize();
  }
  void CreateFolderChain(const std::string& path) override { ::CreateFolderChain(path); }

  Status WriteArchive(const std::string& installDir) override {
    Result<FolderTree> tree = FolderTree::OpenRoot(installDir);
    if (!tree) return tree.failure();
    // The tree is stored before the archive is created, so it stays set even when creating or
    // writing the archive fails.
    tree_ = std::move(*tree);
    Result<NewFile> archive = NewFile::Create(tree_->root(), kArchiveFileName);
    if (!archive) return archive.failure();
    // Never kept: the archive goes when its handle is closed, whatever happens.
    archive_ = std::move(*archive);
    return WriteBlocks(archive_->handle(), {&PayloadArchive});
  }

  ExtractReport ExtractArchive() override {
    // This needs both tree_ and archive_ to be set. The program entry's handle is moved into
    // program_ so that it stays held until it is taken.
    ExtractReport report = ExtractArchiveFrom(archive_->handle(), *tree_, texts::kArchiveProgramEntry);
    program_ = std::move(report.held);
    return report;
  }

  // Closing the archive's handle is what removes the archive.
  void DeleteArchive() override { archive_.reset(); }
  std::string DesktopFolder() override { return SpecialFolderPath(kFolderDesktop); }
  bool CreateShortcut(const std::string& name, const std::string& target) override {
    return ::CreateShortcut(name, target);
  }
  GridReport EnsureGridControl() override { return ::EnsureGridControl(GridControlImage); }

  // Both are moved out, so the caller now holds the folders and the program, and this object keeps
  // neither.
  InstalledProgram TakeInstalledProgram() override { return InstalledProgram{std::move(tree_), std::move(program_)}; }

 private:
  std::optional<FolderTree> tree_;
  std::optional<NewFile> archive_;
  UniqueHandle program_;
};
}  // namespace

void InstallWorker(const InstallEnvironment& env) {
  // The steps live only for this call; anything not taken is released when the call returns.
  SystemInstallSteps steps;
  InstallWorker(env, steps);
}
