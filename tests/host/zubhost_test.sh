#!/usr/bin/env bash
# The command's output and its refusals.
#
#     zubhost_test.sh MODULE_03 OTHER_LIBRARY [EMULATOR] ZUBHOST
# shellcheck source=tests/scripts/common.sh
source "$(dirname "$0")/../scripts/common.sh"
module=$1 library=$2
zubhost=("${@:3}")

if [[ $module == *32 ]]; then
    version=5200229 zeros=6 period=0.003928117065721906 twice=0.007856234131443813
else
    version=8480229 zeros=8 period=0.004814532612506797 twice=0.009629065225013594
fi

expect "help" "$("${zubhost[@]}" --help)" '.*sizes MODULE.*simulate MODULE.*'

expect "sizes" "$("${zubhost[@]}" sizes "$module" | tr '\n' ' ')" \
    "8 0 1 1 0 0 2 (0 ){12}$version 2 0 0 8192 (0 ){6}1 2 (0 ){$zeros}"

# The stop time is a hit, and so has its row.
y='[-0-9.e]+'
expect "simulate" \
    "$("${zubhost[@]}" simulate --input -0.10 "$module" --stop-time="$twice" | tr '\n' ' ')" \
    "time,u,y 0,-0.1,$y $period,-0.1,$y $twice,-0.1,$y "

# The working folder's name is outside the ANSI code page.
mkdir "$scratch/日本"
cd "$scratch/日本"
renamed=other.${module##*.}
cp "$module" "$renamed"
echo "no code in here" >text.dll

refuses "cannot open absent" "${zubhost[@]}" sizes absent
refuses "text.dll is not a" "${zubhost[@]}" simulate text.dll
refuses "-bit module" "${zubhost[@]}" simulate "$library"
refuses 'MEX file is "other". The source needs to be updated' "${zubhost[@]}" simulate "$renamed"
refuses "expected sizes or simulate" "${zubhost[@]}" simulate
refuses "unknown option --plot" "${zubhost[@]}" simulate "$module" --plot
refuses "sizes takes no options" "${zubhost[@]}" sizes "$module" --input 1
refuses "--input needs a value" "${zubhost[@]}" simulate "$module" --input
refuses "must not be negative" "${zubhost[@]}" simulate "$module" --stop-time -1
for number in 1x "" nan 1e999; do
    refuses "needs a finite number" "${zubhost[@]}" simulate "$module" --input "$number"
done

# A short output fails only when it is flushed; an endless one must fail while it is written.
to_full_disk() { "${zubhost[@]}" "$@" >/dev/full; }
refuses "cannot write" to_full_disk sizes "$module"
refuses "cannot write" to_full_disk simulate "$module" --stop-time 1e300
