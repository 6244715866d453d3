# shellcheck shell=bash
# Shared by the shell tests: a scratch folder, and a check that ends the test when it fails.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect WHAT ACTUAL PATTERN: the whole of ACTUAL must match the extended regular expression.
expect() {
    [[ $2 =~ ^($3)$ ]] || fail "$1: got '$2', expected '$3'"
}
