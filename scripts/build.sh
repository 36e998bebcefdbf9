#!/usr/bin/env bash
# Configures and builds one tree.
#   build.sh ARCH BUILD_DIR [extra cmake arguments...]
# ARCH is i686 (the product) or x86_64. Cross-built libraries are cached under
# build/deps/ARCH, so a second build only compiles the project.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${1:?usage: build.sh ARCH BUILD_DIR [cmake args]}
dir=${2:?usage: build.sh ARCH BUILD_DIR [cmake args]}
shift 2

"$top/scripts/build-deps.sh" "$arch"
cmake -S "$top" -B "$dir" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVARLO_DEPS_PREFIX="$top/build/deps/$arch/prefix" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" 2>&1 | grep -v -E '^\[ *[0-9]+%\]|^Consolidate compiler' || true
# The pipe above hides the build's status: ask make for it once more.
cmake --build "$dir" -j"$(nproc)" >/dev/null
