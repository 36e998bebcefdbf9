#!/usr/bin/env bash
# A disk too small for what is written to it, for the disk-full tests.
#   small_disk.sh mount DIR    mounts an 80 KB tmpfs on DIR
#   small_disk.sh unmount DIR
# DIR/state.txt says "mounted" or why the mount was refused (mounting needs
# root); the tests skip with that reason then.
set -uo pipefail
action=${1:?usage: small_disk.sh mount|unmount DIR}
dir=${2:?usage: small_disk.sh mount|unmount DIR}
case "$action" in
  mount)
    umount "$dir" 2>/dev/null
    rm -rf "$dir"
    mkdir -p "$dir"
    if reason=$(mount -t tmpfs -o size=80k tmpfs "$dir" 2>&1); then
      echo mounted > "$dir/state.txt"
    else
      echo "the small disk could not be mounted: ${reason:-mount failed}" > "$dir/state.txt"
    fi
    ;;
  unmount)
    umount "$dir" 2>/dev/null
    rm -rf "$dir"
    ;;
esac
exit 0
