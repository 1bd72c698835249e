#!/usr/bin/env bash
# ./test.sh [sanitize] [options of ctest, such as -R winghoop]
# Installs what is missing, builds everything and runs the tests. It needs no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == sanitize ]]; then
  preset=sanitize
  shift
fi

tools/build.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
