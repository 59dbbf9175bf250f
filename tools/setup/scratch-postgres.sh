#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests and the benchmark, reached only through a socket in its own
# temporary folder.
#   scratch-postgres.sh start LINK   makes and starts one, and points LINK at its folder, where `socket` names
#                                    the socket's folder and `pgpass` is the password file of the user vellumark
#   scratch-postgres.sh stop LINK    stops it and removes it all
#   scratch-postgres.sh restart LINK restarts its server as an operator would, which ends every connection
#   scratch-postgres.sh halt LINK    stops its server and keeps its data, until
#   scratch-postgres.sh resume LINK  starts it again
set -euo pipefail
action=$1
link=$2

server_program() {
  local found
  found=$(ls -d /usr/lib/postgresql/*/bin/"$1" 2>/dev/null | sort -V | tail -n 1)
  echo "${found:-$1}"
}

# PostgreSQL won't run as root, so there it runs as nobody.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

# Where the server listens, and no other place.
server_options() {
  echo "-c listen_addresses='' -c unix_socket_directories='$1' -c max_connections=400"
}

# Runs pg_ctl on the cluster's server, and waits until it has done.
control() {
  local folder
  folder=$(readlink "$link")
  as_owner "$(server_program pg_ctl)" -D "$folder/data" -l "$folder/server.log" -w "$@" >/dev/null ||
    { tail -n 20 "$folder/server.log" >&2; return 1; }
}

restart() { control -m fast restart; }
halt() { control -m fast stop; }
resume() { control -o "$(server_options "$(readlink "$link")")" start; }

stop() {
  [ -L "$link" ] || return 0
  local folder
  folder=$(readlink "$link")
  as_owner "$(server_program pg_ctl)" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder" "$link"
}

start() {
  stop
  local folder password
  # In /tmp, which the unprivileged owner can reach, and short enough for a socket's name.
  folder=$(mktemp -d /tmp/vellumark-pg.XXXXXX)
  mkdir -p "$(dirname "$link")"
  ln -sfn "$folder" "$link"  # At once, so that stop removes what a failed start leaves.
  [ "$(id -u)" -ne 0 ] || chown nobody "$folder"
  password=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
  (umask 077 && echo "$password" >"$folder/password" && echo "*:*:*:vellumark:$password" >"$folder/pgpass")
  [ "$(id -u)" -ne 0 ] || chown nobody "$folder/password"
  as_owner "$(server_program initdb)" -D "$folder/data" -U vellumark --pwfile="$folder/password" \
    -A scram-sha-256 -E UTF8 --locale=C --no-sync >"$folder/initdb.log"
  rm "$folder/password"
  resume
  echo "$folder" >"$folder/socket"
}

"$action"
