#!/usr/bin/env bash
# A private PostgreSQL server for the tests, or for a developer who wants one:
# a cluster in its own folder, reachable only through a Unix socket in that
# folder (no TCP port), fsync off since its data is thrown away.
#
#   private-server.sh start [folder]   initdb (when new) and start; prints the folder
#   private-server.sh halt folder      stop it at once, as a crash would (the fault tests)
#   private-server.sh stop folder      stop it and delete the folder
#
# The tests find it through KUPONTAKIP_PG_DIR=<folder> (the socket's folder);
# its superuser is "kupontakip", local connections are trusted.
# PostgreSQL refuses to run as root: as root the cluster runs as the user
# "postgres" (or "nobody"), which then owns the folder.
set -euo pipefail
bin=${KT_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)}
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL server binaries not found (apt-get install postgresql)" >&2; exit 1; }
sahip=
if [ "$(id -u)" = 0 ]; then
    if id postgres >/dev/null 2>&1; then sahip=postgres; else sahip=nobody; fi
fi
olarak() { # runs a command as the cluster's owner
    if [ -n "$sahip" ]; then runuser -u "$sahip" -- "$@"; else "$@"; fi
}

case ${1:-} in
start)
    dir=${2:-$(mktemp -d "${TMPDIR:-/tmp}/kt-pg.XXXXXX")}
    mkdir -p "$dir"
    [ -n "$sahip" ] && chown "$sahip" "$dir"
    chmod 0700 "$dir"
    if [ ! -f "$dir/data/PG_VERSION" ]; then
        olarak "$bin/initdb" -D "$dir/data" -U kupontakip --auth=trust -E UTF8 \
            --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1 ||
            { cat "$dir/initdb.log" >&2; exit 1; }
    fi
    # The socket folder must be readable by the tests' user (root or the developer).
    chmod 0755 "$dir"
    olarak "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start -o \
        "-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off \
         -c synchronous_commit=off -c full_page_writes=off -c max_connections=100" \
        >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    echo "$dir"
    ;;
halt)
    olarak "$bin/pg_ctl" -D "${2:?folder}/data" -m immediate -w stop >/dev/null
    ;;
stop)
    dir=${2:?folder}
    [ -f "$dir/data/PG_VERSION" ] || exit 0
    olarak "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start [folder] | stop folder" >&2
    exit 2
    ;;
esac
