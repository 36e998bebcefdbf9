#!/usr/bin/env bash
# Cross-builds the libraries that the wizard links statically: libjpeg-turbo and
# minizip, from Debian's source packages, into build/deps/ARCH/prefix.
#   build-deps.sh [i686|x86_64]
# A stamp per library keeps a second build from rebuilding them.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${1:-i686}
src="$top/build/deps/src"
deps="$top/build/deps/$arch"
prefix="$deps/prefix"
toolchain="$top/cmake/mingw-$arch.cmake"
jobs=$(nproc)

"$top/scripts/fetch-sources.sh" "$src"
zlib_src=$(ls -d "$src"/zlib-*/ | head -1)
jpeg_src=$(ls -d "$src"/libjpeg-turbo-*/ | head -1)

if [ ! -f "$prefix/.libjpeg-turbo" ]; then
  rm -rf "$deps/build-jpeg"
  cmake -S "$jpeg_src" -B "$deps/build-jpeg" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DREQUIRE_SIMD=OFF >/dev/null
  cmake --build "$deps/build-jpeg" -j"$jobs" --target jpeg-static >/dev/null
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$deps/build-jpeg/libjpeg.a" "$prefix/lib/"
  cp "$deps/build-jpeg/jconfig.h" "$jpeg_src"/{jpeglib.h,jmorecfg.h,jerror.h} "$prefix/include/"
  test -f "$prefix/lib/libjpeg.a" && test -f "$prefix/include/jpeglib.h"
  touch "$prefix/.libjpeg-turbo"
fi

if [ ! -f "$prefix/.minizip" ]; then
  rm -rf "$deps/build-minizip"
  cmake -S "$top/cmake/minizip" -B "$deps/build-minizip" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DMINIZIP_SOURCE_DIR="${zlib_src}contrib/minizip" >/dev/null
  cmake --build "$deps/build-minizip" -j"$jobs" >/dev/null
  cmake --install "$deps/build-minizip" >/dev/null
  touch "$prefix/.minizip"
fi

# Where the zlib sources lie, for the tools that build zlib's own samples.
echo "${zlib_src%/}" > "$prefix/zlib-source-dir"
