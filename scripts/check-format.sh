#!/usr/bin/env bash
# Fails, naming the places, when a tracked C++ file differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 40 clang-format --style=file --dry-run --Werror; then
  echo "Some files differ from .clang-format: run clang-format -i on the files named above."
  exit 1
fi
echo "Every C++ file follows .clang-format."
