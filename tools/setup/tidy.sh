#!/usr/bin/env bash
# Runs clang-tidy over every source of src, tools and tests, and fails on any finding. Slow, so not in ./check.
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "$0")")/../..")
source "$root/tools/setup/setup.sh"

version=16
install_packages "${PLAY_PACKAGES[@]}" "${CHECK_PACKAGES[@]}" "clang-tidy-$version"

# One configuration holds every translation unit; clang-tidy reads it and builds nothing.
folder=$root/build/tidy
step "Configuring $folder"
cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING -DVELLUMARK_TESTS=ON -DVELLUMARK_STRESS=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null

step "Running clang-tidy"
sed -nE 's/^ *"file": "(.*)",?$/\1/p' "$folder/compile_commands.json" | grep -E "^$root/(src|tools|tests)/" |
  sort -u | xargs -n 4 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "clang-tidy-$version" -p "$folder" --quiet \
  2> >(grep -vE '^[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated\.$' >&2)
step "clang-tidy found nothing"
