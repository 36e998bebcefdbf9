#!/usr/bin/env bash
# Runs the end-to-end driver against the real wizard in a fresh prefix of its
# own: C: system disk, a fixed D: mapped to build/.../e2e/drive-d, the build
# tree as B:, the wizard copied to C:\Setup as a user would have it.
#   e2e.sh WIZARD_EXE E2E_TEST_EXE [gtest arguments]
# Leaves screenshots of every page, the timings and a listing of what was
# installed in build/screenshots/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
source "$here/wine-env.sh"
wizard=${1:?usage: e2e.sh WIZARD_EXE E2E_TEST_EXE}
driver=${2:?usage: e2e.sh WIZARD_EXE E2E_TEST_EXE}
shift 2

root="$VARLO_BUILD/e2e"
rm -rf "$root"
mkdir -p "$root/shots"
export WINEPREFIX="$root/prefix"
"$here/wine-prefix.sh" "$WINEPREFIX" "$root/drive-d" "$VARLO_BUILD"
mkdir -p "$WINEPREFIX/drive_c/Setup"
cp "$wizard" "$WINEPREFIX/drive_c/Setup/"

windows_path() { local rel=${1#"$VARLO_BUILD"}; echo "B:${rel//\//\\}"; }
export VARLO_E2E_WIZARD='C:\Setup\VarloSetup.exe'
export VARLO_E2E_SHOTS=$(windows_path "$root/shots")

status=0
"$here/with-wine-session.sh" "$VARLO_WINE" "$(windows_path "$driver")" "$@" || status=$?

out="$top/build/screenshots"
mkdir -p "$out"
for bmp in "$root"/shots/*.bmp; do
  [ -f "$bmp" ] && /usr/bin/convert "$bmp" "$out/$(basename "${bmp%.bmp}").png"
done
[ -f "$root/shots/timings.txt" ] && cp "$root/shots/timings.txt" "$out/"
(cd "$root/drive-d" && find . -printf '%y %10s %p\n' | sort -k3) > "$out/installed.txt" || true
exit $status
