#!/usr/bin/env bash
# scripts/simulate as a user meets it: from another folder, with its output sent to a file.
root=$(dirname "$(readlink -f "$0")")/../..
# shellcheck source=tests/scripts/common.sh
source "$root/tests/scripts/common.sh"
cd "$scratch"

"$root/scripts/simulate" 03 >run.csv
expect "header" "$(head -n 1 run.csv)" 'time,u,y'
expect "lines" "$(wc -l <run.csv)" 1002
expect "hit 1000" "$(tail -n 1 run.csv)" '4\.8145326125067[0-9]*,1,0\.10156248737[0-9]*'

expect "32-bit run" "$("$root/scripts/simulate" 16 --stop-time 0 --32 --input 3)" \
    $'time,u,y\n0,3,-0\\.00012630077546[0-9]*'

# Each architecture's host refuses the other's modules.
for pair in 64:32 32:64; do
    refuses "is not a ${pair%:*}-bit module" "$root/scripts/wine" \
        "$root/build/win${pair%:*}/bin/zubhost.exe" simulate "$root/dist/zub_03_sf.mexw${pair#*:}"
done

# This copy has no set-up script beside it, so the refusal cannot have come after one.
mkdir scripts
cp "$root/scripts/simulate" scripts
for model in 17 00 3 ../03 ""; do
    refuses "expected a model from 01 to 16" scripts/simulate "$model"
done

echo "scripts/simulate: passed"
