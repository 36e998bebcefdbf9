#!/usr/bin/env bash
# Configures (scripts/configure.sh) and builds one tree.
#   build.sh ARCH BUILD_DIR [extra cmake arguments...]
# ARCH is i686 (the product) or x86_64. Cross-built libraries are cached under
# build/deps/ARCH, so a second build only compiles the project.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${2:?usage: build.sh ARCH BUILD_DIR [cmake args]}

"$top/scripts/configure.sh" "$@"
cmake --build "$dir" -j"$(nproc)" 2>&1 | grep -v -E '^\[ *[0-9]+%\]|^Consolidate compiler' || true
# The pipe above hides the build's status: ask make for it once more.
cmake --build "$dir" -j"$(nproc)" >/dev/null
