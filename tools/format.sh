#!/usr/bin/env bash
# Rewrites every C++ file in the project's clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools \( -name '*.h' -o -name '*.cpp' \) | xargs -r clang-format-19 -i
