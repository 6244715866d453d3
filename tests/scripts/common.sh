# shellcheck shell=bash
# Shared by the shell tests: a scratch folder, and checks that end the test when they fail.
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

# refuses TEXT COMMAND...: the command must fail, with nothing on standard output and one line on
# standard error that contains TEXT.
refuses() {
    if "${@:2}" >"$scratch/out" 2>"$scratch/err"; then
        fail "${*:2} succeeded"
    fi
    [[ ! -s $scratch/out ]] || fail "${*:2} wrote to standard output"
    if [[ $(wc -l <"$scratch/err") != 1 ]] || ! grep -qF -- "$1" "$scratch/err"; then
        fail "${*:2} said '$(<"$scratch/err")', expected '$1'"
    fi
}
