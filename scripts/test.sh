#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root) and runs every test:
# packages, Debian source packages, cross-built libraries, the product build
# (build/VarloSetup.exe), a Wine prefix with the project's drive layout, a
# virtual display, then CTest under Wine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/install-packages.sh
source scripts/wine-env.sh

if [ "$VARLO_RUN_ARCH" = i686 ]; then
  bash scripts/build.sh i686 "$top/build"
else
  # This kernel runs no 32-bit programs: the 32-bit product is built and
  # checked as a file, its 64-bit twin runs the tests under 64-bit Wine.
  echo "test.sh: 32-bit programs cannot run here; running tests with the x86_64 build under wine64"
  bash scripts/build.sh i686 "$top/build" -DVARLO_TESTS=OFF
  bash scripts/check-imports.sh "$top/build/VarloSetup.exe" "$top/build/extract.exe"
  bash scripts/build.sh x86_64 "$VARLO_BUILD"
fi

bash scripts/with-wine-session.sh ctest --test-dir "$VARLO_BUILD" --output-on-failure "$@"
