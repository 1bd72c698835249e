#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it with the given arguments (see --help).
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release ludomax
exec "$root/build/release/ludomax" "$@"
