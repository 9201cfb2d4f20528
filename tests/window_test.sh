#!/usr/bin/env bash
# Starts the real game on the current display and plays levels 1 and 2 with the mouse, then
# relaunches it. Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
exec node "$(dirname "$0")/window_test.js" "$1"
