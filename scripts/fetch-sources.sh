#!/usr/bin/env bash
# Unpacks Debian's source packages of zlib (for minizip) and libjpeg-turbo into $1.
# The deb-src lines are derived from the machine's own apt sources into a private
# apt state folder, so the machine's apt configuration stays untouched.
set -euo pipefail

dest=${1:?usage: fetch-sources.sh DEST}
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)

have() { compgen -G "$dest/$1-*/" >/dev/null; }
if have zlib && have libjpeg-turbo; then exit 0; fi

state="$dest/.apt"
mkdir -p "$state/lists/partial" "$state/sources"
: > "$state/sources/deb-src.sources"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  # Same URIs, suites, components and keys, only the type changes.
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >> "$state/sources/deb-src.sources"
  printf '\n' >> "$state/sources/deb-src.sources"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' > "$state/sources/deb-src.list" || true
fi

apt_opts=(
  -o "Dir::Etc::SourceList=$state/sources/deb-src.list"
  -o "Dir::Etc::SourceParts=$state/sources"
  -o "Dir::State::Lists=$state/lists"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
)
[ -f "$state/sources/deb-src.list" ] || : > "$state/sources/deb-src.list"

apt-get "${apt_opts[@]}" update -qq
cd "$dest"
# Some versions listed may be missing from a mirror: try each, newest first.
fetch() {
  local pkg=$1 v
  for v in $(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n 's/^Version: //p' | sort -Vr -u); do
    apt-get "${apt_opts[@]}" source -qq "$pkg=$v" >/dev/null 2>&1 && return 0
    rm -rf "$dest/$pkg"-*/ "$dest/$pkg"_*
  done
  echo "fetch-sources: no source of $pkg could be fetched" >&2
  return 1
}
have zlib || fetch zlib
have libjpeg-turbo || fetch libjpeg-turbo
