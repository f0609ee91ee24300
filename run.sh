#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Quellix.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/configure.sh -DQUELLIX_BUILD_TESTS=OFF -DQUELLIX_BUILD_BENCH=OFF -DQUELLIX_WERROR=OFF
cmake --build build --target quellix -j "$(nproc)"
exec ./build/bin/quellix "$@"
