#!/usr/bin/env bash
# Configures the Release build in ./build. The NBA statistics the factory
# player database is made from live in the shared data folder beside the clone.
set -euo pipefail
cd "$(dirname "$0")/.."

csv=""
for candidate in ../shared/data ../../shared/data ./shared/data; do
  if [ -f "$candidate/nba_player_totals_2017_2021.csv" ]; then
    csv="$(cd "$candidate" && pwd)/nba_player_totals_2017_2021.csv"
    break
  fi
done
extra=()
if [ -n "$csv" ]; then
  extra+=("-DQUELLIX_DATA_CSV=$csv")
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${extra[@]}" "$@"
