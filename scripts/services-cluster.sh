#!/usr/bin/env bash
# A throwaway local deployment of the services on several processes: a PostgreSQL cluster made
# by initdb in a temporary folder (owned by the unprivileged user "nobody" when run as root), N
# zeph-services processes on free ports sharing its database, and haproxy in front balancing
# both services' ports round-robin over them. It writes a settings file that points the game at
# the balancer and prints its path and the balancer's address, then runs until Ctrl-C.
#
#   scripts/services-cluster.sh N [zeph-services flags...]   start N processes, run until Ctrl-C
#   scripts/services-cluster.sh stop                         stop a cluster started in the background
#
# ZEPH_SERVICES names the program (default build/dev/services/zeph-services); ZEPH_CLUSTER_DETACH=1
# starts the cluster and returns, leaving it to `stop`; PG_BIN names PostgreSQL's programs.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
services="${ZEPH_SERVICES:-$root/build/dev/services/zeph-services}"
pg_bin="${PG_BIN:-/usr/lib/postgresql/15/bin}"
# Where the running cluster's folder is recorded, so that `stop` finds it.
pointer="${TMPDIR:-/tmp}/zeph-services-cluster.path"

# Runs a PostgreSQL program as the cluster's owner.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

# N distinct TCP ports free on loopback now (all held open until all are chosen).
free_ports() {
  python3 -c 'import socket, sys
held = [socket.socket() for _ in range(int(sys.argv[1]))]
for s in held: s.bind(("127.0.0.1", 0))
print(" ".join(str(s.getsockname()[1]) for s in held))' "$1"
}

stop_cluster() {
  local dir="$1"
  [ -d "$dir" ] || return 0
  if [ -f "$dir/pids" ]; then
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$dir/pids"
    while read -r pid; do
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    done <"$dir/pids"
  fi
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  fi
  rm -rf "$dir"
  [ "$(cat "$pointer" 2>/dev/null)" != "$dir" ] || rm -f "$pointer"
}

if [ "${1:-}" = "stop" ]; then
  if [ -f "$pointer" ]; then stop_cluster "$(cat "$pointer")"; echo "cluster stopped"; else echo "no cluster runs"; fi
  exit 0
fi

count="${1:-}"
if ! [[ "$count" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 N [zeph-services flags...] | $0 stop" >&2
  exit 2
fi
shift
[ -x "$services" ] || { echo "no $services: build first (cmake --build --preset dev)" >&2; exit 1; }
command -v haproxy >/dev/null || { echo "haproxy is missing: scripts/install-deps.sh" >&2; exit 1; }
[ -x "$pg_bin/initdb" ] || { echo "PostgreSQL is missing in $pg_bin: scripts/install-deps.sh" >&2; exit 1; }
if [ -f "$pointer" ] && [ -d "$(cat "$pointer")" ]; then
  echo "a cluster runs already ($(cat "$pointer")): $0 stop" >&2
  exit 1
fi

dir="$(mktemp -d "${TMPDIR:-/tmp}/zeph-cluster-XXXXXX")"
echo "$dir" >"$pointer"
trap 'stop_cluster "$dir"' ERR
[ "$(id -u)" -ne 0 ] || chown nobody: "$dir"

# The database, reached on a unix socket in the folder only.
read -r -a ports <<<"$(free_ports $((3 + 2 * count)))"
pg_port="${ports[0]}"
as_owner "$pg_bin/initdb" -D "$dir/data" -U zeph -A trust -E UTF8 --locale=C --no-instructions >"$dir/initdb.log"
as_owner "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/postgres.log" -w \
  -o "-p $pg_port -k $dir -c listen_addresses= -c max_connections=200" start >/dev/null
"$pg_bin/createdb" -h "$dir" -p "$pg_port" -U zeph zeph
db="postgresql:///zeph?host=$dir&port=$pg_port&user=zeph"

game_port="${ports[1]}"
realname_port="${ports[2]}"
public="http://127.0.0.1:$game_port/"
game_servers=""
realname_servers=""
for i in $(seq "$count"); do
  port="${ports[$((1 + 2 * i))]}"
  rport="${ports[$((2 + 2 * i))]}"
  "$services" --port "$port" --realname-port "$rport" --db "$db" --realname-db "$db" \
    --public-url "$public" "$@" >"$dir/services-$i.log" 2>&1 &
  echo $! >>"$dir/pids"
  game_servers+="    server s$i 127.0.0.1:$port check"$'\n'
  realname_servers+="    server s$i 127.0.0.1:$rport check"$'\n'
done

cat >"$dir/haproxy.cfg" <<CFG
global
    maxconn 4096
defaults
    mode http
    timeout connect 5s
    timeout client 60s
    timeout server 60s
    option http-server-close
frontend game
    bind 127.0.0.1:$game_port
    default_backend game_servers
frontend realname
    bind 127.0.0.1:$realname_port
    default_backend realname_servers
backend game_servers
    balance roundrobin
$game_servers
backend realname_servers
    balance roundrobin
$realname_servers
CFG

# Every process answers before the balancer opens.
for i in $(seq "$count"); do
  for _ in $(seq 100); do grep -q "game server" "$dir/services-$i.log" && break; sleep 0.1; done
  grep -q "game server" "$dir/services-$i.log" || { cat "$dir/services-$i.log" >&2; exit 1; }
done
haproxy -f "$dir/haproxy.cfg" -db >"$dir/haproxy.log" 2>&1 &
echo $! >>"$dir/pids"

python3 - "$root/assets/settings.json" "$dir/settings.json" "$game_port" "$realname_port" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
game = f"http://127.0.0.1:{sys.argv[3]}/"
settings.update(gameServerUrl=game, realNameUrl=f"http://127.0.0.1:{sys.argv[4]}/",
                versionUrl=game + "version.json", ipLookupUrl=game + "iplookup")
json.dump(settings, open(sys.argv[2], "w"), indent=2)
PY
up=0
for _ in $(seq 50); do
  if python3 -c "import urllib.request; urllib.request.urlopen('${public}iplookup', timeout=1)" 2>/dev/null; then
    up=1
    break
  fi
  sleep 0.1
done
if [ "$up" -ne 1 ]; then
  cat "$dir/haproxy.log" >&2
  echo "the balancer does not answer" >&2
  false
fi

echo "services cluster: $count processes on PostgreSQL behind haproxy"
echo "game server: $public"
echo "real-name:   http://127.0.0.1:$realname_port/"
echo "settings:    $dir/settings.json   (zeph --settings $dir/settings.json)"
echo "database:    $db"
trap - ERR
if [ "${ZEPH_CLUSTER_DETACH:-0}" = "1" ]; then
  echo "stop it with: $0 stop"
  exit 0
fi
trap 'stop_cluster "$dir"; echo "cluster stopped"; exit 0' INT TERM
echo "Ctrl-C stops it"
while true; do sleep 1; done
