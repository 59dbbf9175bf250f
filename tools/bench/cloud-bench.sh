#!/usr/bin/env bash
# Measures the backup service on a throw-away PostgreSQL cluster that runs, like the load, off the cores that
# the server processes are pinned to, beside the server of an earlier commit, built here from that commit's own
# sources, so that both meet the same machine in one run. Its arguments: a release build's bin folder; the
# seconds of each measurement; the earlier commit.
set -euo pipefail
bin=$(realpath "${1:-build/bin}")
seconds=${2:-10}
before=${3:-071fc1f}
root=$(dirname "$(readlink -f "$0")")/../..
work=$(mktemp -d)
trap 'bash "$root/tools/setup/scratch-postgres.sh" stop "$work/postgres"; rm -rf "$work"' EXIT

echo "Building the server of $before" >&2
mkdir "$work/before"
git -C "$root" archive "$before" | tar -x -C "$work/before"
cmake -S "$work/before" -B "$work/before/build" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING >/dev/null
cmake --build "$work/before/build" -j4 --target vellumark-cloud >/dev/null

ulimit -n "$(ulimit -Hn)"  # A thousand idle connections, and the load's own.
taskset -c "4-$(($(nproc) - 1))" bash "$root/tools/setup/scratch-postgres.sh" start "$work/postgres"
export PGPASSFILE=$work/postgres/pgpass
"$bin/vellumark-cloud-bench" "postgresql://vellumark@/postgres?host=$(cat "$work/postgres/socket")" "$seconds" \
  "before=$work/before/build/bin/vellumark-cloud" "after=$bin/vellumark-cloud"
