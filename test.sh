#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --werror: compiler warnings in our own code fail the build (as CI builds it).
set -euo pipefail
cd "$(dirname "$0")"
werror=OFF
for arg in "$@"; do
  case "$arg" in
    --werror) werror=ON ;;
    *)
      echo "Unknown option: $arg (known: --werror)" >&2
      exit 2
      ;;
  esac
done
./scripts/install-deps.sh
./scripts/configure.sh -DQUELLIX_BUILD_TESTS=ON -DQUELLIX_BUILD_BENCH=ON -DQUELLIX_WERROR="$werror"
cmake --build build -j "$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)"
