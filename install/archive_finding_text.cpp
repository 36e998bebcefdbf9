/*
 * Turns an ArchiveFinding into one English line. DescribeFinding adds an "entry N "name": " prefix
 * when the finding has an entry, then What picks the sentence for the fault. Every name is passed
 * through the caller's ShowName, so GBK bytes come out in whatever encoding the output uses.
 */
#include "install/archive_finding_text.h"

#include "ui/user_texts.h"

namespace {

// Only the entry's own name can carry utf8 = true; the top folder, the other entry and the program
// name are always shown as GBK.
std::string Quoted(const ShowName& show, const std::string& name, bool utf8) {
  return "\"" + show(name, utf8) + "\"";
}

// Only the SameName, FileAndFolder, PathTooLong and NoProgram cases read the numbers and second
// name in f; the other cases use just the fault or f.detail.
std::string What(const ArchiveFinding& f, const ShowName& show) {
  // Built before the switch for every fault, though only OutsideTopFolder prints it.
  const std::string top = Quoted(show, texts::kArchiveTopFolder, false);
  switch (f.fault) {
    case ArchiveFault::CannotOpen:
      return "the archive cannot be opened";
    case ArchiveFault::NotAnArchive:
      return "not a ZIP archive the installer reads: " + f.detail;
    case ArchiveFault::Utf8Flag:
      return "the name is flagged as UTF-8; the installer reads names as GBK";
    case ArchiveFault::Utf8Name:
      return "the name is UTF-8; the installer reads names as GBK";
    case ArchiveFault::UnsafeName:
      return "not a name the installer takes (bytes that are no GBK characters, a control byte, \"..\", a device "
             "name, a drive, a stream, a trailing dot or space, or one of <>:\"|?*)";
    case ArchiveFault::OutsideTopFolder:
      return "not under the top folder " + top;
    case ArchiveFault::Encrypted:
      return "encrypted; the installer reads no encrypted entry";
    case ArchiveFault::Method:
      return "compression method " + std::to_string(f.value) + "; the installer reads stored (0) and deflated (8) only";
    case ArchiveFault::FolderNameOnFile:
      return "the name ends in \"/\" but the attributes mark a file, which the installer cannot create";
    case ArchiveFault::FolderAfterContents:
      return "no folder entry of its folder comes before it; the installer creates folders only from their entries";
    case ArchiveFault::SameName:
      return "names the same as entry " + std::to_string(f.other) + " " + Quoted(show, f.otherName, false) +
             " (Windows ignores case)";
    case ArchiveFault::FileAndFolder:
      return "a file and a folder of one name with entry " + std::to_string(f.other) + " " +
             Quoted(show, f.otherName, false) + " (Windows ignores case)";
    case ArchiveFault::PathTooLong:
      // The limit tells folder from file. For example, a limit equal to kMaxFolderPath with a
      // value of 300 gives "... it is 300 characters long, over Windows' limit of <limit> for a
      // folder".
      return "installed as " + Quoted(show, ProposedInstallFolder(), false) + " + its name it is " +
             std::to_string(f.value) + " characters long, over Windows' limit of " + std::to_string(f.limit) +
             (f.limit == kMaxFolderPath ? " for a folder" : " for a file");
    case ArchiveFault::DamagedData:
      return "damaged data: " + f.detail;
    case ArchiveFault::NoProgram:
      return "no file entry " + Quoted(show, f.name, false) +
             ", the program that the desktop shortcut and Finish start";
  }
  // Reached only when f.fault holds a value that none of the cases above lists, since each listed
  // case returns.
  return "unknown fault";
}

}  // namespace

std::string DescribeFinding(const ArchiveFinding& finding, const ShowName& show) {
  // A negative entry index marks a finding about the archive as a whole, so it gets no entry
  // prefix. For example, entry 3 "a/b" with Method 12 reads: entry 3 "a/b": compression method 12;
  // the installer reads ...
  if (finding.entry < 0) return What(finding, show);
  return "entry " + std::to_string(finding.entry) + " " + Quoted(show, finding.name, finding.utf8) + ": " +
         What(finding, show);
}
