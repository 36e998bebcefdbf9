#!/usr/bin/env bash
# Configures one tree (scripts/build.sh then builds it).
#   configure.sh ARCH BUILD_DIR [extra cmake arguments...]
# ARCH is i686 (the product) or x86_64. Every option of the vendor's build and
# of the extras is stated here, empty or off unless the arguments set it, so
# that nothing a vendor build or a benchmark left in the cache reaches the
# next configuration of the same folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${1:?usage: configure.sh ARCH BUILD_DIR [cmake args]}
dir=${2:?usage: configure.sh ARCH BUILD_DIR [cmake args]}
shift 2

"$top/scripts/build-deps.sh" "$arch"
cmake -S "$top" -B "$dir" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVARLO_DEPS_PREFIX="$top/build/deps/$arch/prefix" \
  -DVARLO_APP_FOLDER= -DVARLO_APP_ARCHIVE= -DVARLO_GRID_CONTROL= \
  -DVARLO_SIGN_PKCS12= -DVARLO_SIGN_PASSWORD_FILE= -DVARLO_SIGN_TIMESTAMP_URL= \
  -DVARLO_CREDIT_NAME= -DVARLO_CREDIT_CONTACT= \
  -DVARLO_TESTS=ON -DVARLO_BENCH=OFF -DVARLO_LINK_MAPS=OFF \
  "$@" >/dev/null
