#!/usr/bin/env bash
# Makes a Wine prefix with the project's controlled drive layout.
#   wine-prefix.sh DEST [D_FOLDER [B_FOLDER]]
# The first call builds a template prefix under $VARLO_BUILD/wine/template
# (wineboot takes about ten seconds); later calls copy it (about one second).
# DEST gets C: as its system disk, no Z: (which would map the Linux root), and,
# when D_FOLDER is given, a fixed disk D: mapped to that folder; when B_FOLDER
# is given, a network drive B: mapped to it (the build tree, so that programs
# under test can start each other; never proposed as an install disk).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

dest=${1:?usage: wine-prefix.sh DEST [D_FOLDER]}
d_folder=${2:-}
b_folder=${3:-}
template="$VARLO_BUILD/wine/template"

make_template() {
  rm -rf "$template"
  mkdir -p "$(dirname "$template")"
  (
    export WINEPREFIX="$template"
    unset DISPLAY
    wine wineboot -i >/dev/null 2>&1
    # Without a window manager every hide of a top-level window stalls about 2 s.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # C: and D: are fixed disks wherever a prefix maps them.
    wine reg add 'HKLM\Software\Wine\Drives' /v 'c:' /d hd /f >/dev/null 2>&1
    wine reg add 'HKLM\Software\Wine\Drives' /v 'd:' /d hd /f >/dev/null 2>&1
    wine reg add 'HKLM\Software\Wine\Drives' /v 'b:' /d network /f >/dev/null 2>&1
    wineserver -w
    wineserver -k 2>/dev/null || true
  )
  rm -f "$template/dosdevices/z:"
  # The user's shell folders (Desktop, Downloads, ...) are links to the Linux
  # home: make them plain folders so nothing a test writes leaves the prefix.
  local link
  for link in "$template"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm -f "$link"; mkdir -p "$link"; fi
  done
  touch "$template/.varlo-template"
}

[ -f "$template/.varlo-template" ] || make_template

rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
cp -a "$template" "$dest"
rm -f "$dest/.varlo-template"
if [ -n "$d_folder" ]; then
  mkdir -p "$d_folder"
  ln -sfn "$(cd "$d_folder" && pwd)" "$dest/dosdevices/d:"
fi
if [ -n "$b_folder" ]; then
  ln -sfn "$(cd "$b_folder" && pwd)" "$dest/dosdevices/b:"
fi
