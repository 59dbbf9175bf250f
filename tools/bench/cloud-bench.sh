#!/usr/bin/env bash
# Measures the backup service on a throw-away PostgreSQL cluster that runs, like the load, off the cores that
# the server processes are pinned to. Its argument is a release build's bin folder; a second one, the seconds
# of each measurement.
set -euo pipefail
bin=$(realpath "${1:-build/bin}")
root=$(dirname "$(readlink -f "$0")")/../..
work=$(mktemp -d)
trap 'bash "$root/tools/setup/scratch-postgres.sh" stop "$work/postgres"; rm -rf "$work"' EXIT
taskset -c "4-$(($(nproc) - 1))" bash "$root/tools/setup/scratch-postgres.sh" start "$work/postgres"
export PGPASSFILE=$work/postgres/pgpass
"$bin/vellumark-cloud-bench" "$bin" "postgresql://vellumark@/postgres?host=$(cat "$work/postgres/socket")" "${2:-10}"
