#!/usr/bin/env bash
# Installs the Debian packages Zeph needs to build, run and test.
# Idempotent: prints nothing and installs nothing when every package is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev liblz4-dev
  libssl-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  fonts-noto-cjk xvfb xauth clang-format
  clang libclang-rt-14-dev openssl python3-matplotlib
  # The services' PostgreSQL store (libpq), and for its tests and the local cluster a
  # PostgreSQL server and a load balancer; the embedded SQLite default needs neither at run time.
  libpq-dev postgresql haproxy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
