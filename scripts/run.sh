#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds the installer and runs it
# under Wine, in a prefix of its own: C: as the system disk and a fixed D:
# mapped to build/.../run/drive-d, so nothing outside build/ is touched.
#
# With a display (DISPLAY set) the wizard opens for you, and Wine stays up
# while the application that Finish opened has windows. Without one, it walks
# through a whole installation on a virtual display and leaves screenshots of
# every page, the stage timings and a listing of what was installed in
# build/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/install-packages.sh
source scripts/wine-env.sh

bash scripts/build.sh i686 "$top/build" -DVARLO_TESTS=$([ "$VARLO_RUN_ARCH" = i686 ] && echo ON || echo OFF)
if [ "$VARLO_RUN_ARCH" != i686 ]; then
  echo "run.sh: this kernel runs no 32-bit programs; running the x86_64 build of the wizard under wine64"
  bash scripts/build.sh x86_64 "$VARLO_BUILD"
fi
echo "run.sh: installer: $top/build/VarloSetup.exe ($(stat -c %s "$top/build/VarloSetup.exe") bytes)"

if [ -n "${DISPLAY:-}" ]; then
  run="$VARLO_BUILD/run"
  export WINEPREFIX="$run/prefix"
  [ -d "$WINEPREFIX/drive_c" ] || bash scripts/wine-prefix.sh "$WINEPREFIX" "$run/drive-d"
  mkdir -p "$WINEPREFIX/drive_c/Setup"
  cp "$VARLO_BUILD/VarloSetup.exe" "$WINEPREFIX/drive_c/Setup/"
  # Finish (立即打开) starts the installed application in the same Wine
  # session: the session lasts until its windows have closed too.
  status=0
  bash scripts/with-wine-session.sh bash -c '
    status=0
    "$VARLO_WINE" "C:\\Setup\\VarloSetup.exe" || status=$?
    echo "run.sh: the wizard exited with code $status; waiting for the windows of programs it started"
    bash scripts/wait-for-windows.sh
    exit $status' || status=$?
  echo "run.sh: done (wizard exit code $status); installed files are under $run/drive-d"
  exit $status
fi

bash scripts/with-wine-session.sh bash scripts/e2e.sh "$VARLO_BUILD/VarloSetup.exe" "$VARLO_BUILD/tests/e2e/e2e_test.exe"
echo "run.sh: screenshots, timings and the installed listing are in $top/build/screenshots/"
ls "$top/build/screenshots/"
