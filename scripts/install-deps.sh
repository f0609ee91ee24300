#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  qt6-base-dev qt6-charts-dev qt6-svg-dev qtkeychain-qt6-dev libqt6opengl6-dev libgl-dev
  libsqlite3-dev zlib1g-dev libminizip-dev libcurl4-openssl-dev
  poppler-utils
  libxlsxwriter-dev libfreexl-dev mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-pyftpdlib python3-xlwt fonts-dejavu-core fonts-liberation2 openssl
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# The restore test that moves files across file systems needs a second one at
# /dev/shm. Debian mounts a tmpfs there; a container without one gets it here.
if ! mountpoint -q /dev/shm 2>/dev/null; then
  echo "Mounting a tmpfs at /dev/shm"
  $SUDO mkdir -p /dev/shm
  $SUDO mount -t tmpfs -o mode=1777,size=256m tmpfs /dev/shm ||
    echo "No tmpfs could be mounted at /dev/shm: the test that needs a second file system will not run" >&2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
