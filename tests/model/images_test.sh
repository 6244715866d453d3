#!/usr/bin/env bash
# What the Windows loader sees in the sixteen files of one preset, and that a second build, made
# at another time from another folder, gives the same bytes.
#
#     images_test.sh PRESET MODULE_DIR OBJDUMP
root=$(dirname "$(readlink -f "$0")")/../..
# shellcheck source=tests/scripts/common.sh
source "$root/tests/scripts/common.sh"
preset=$1 modules=$2 objdump=$3
bits=${preset#win}

declare -A formats=([64]='PE32\+' [32]='PE32')
platform='mx(Calloc|CreateDoubleMatrix_700|CreateString|Get(ClassID|M|N|Pr|Scalar)|Is(Complex|Numeric|Sparse))'
platform+='|mex(CallMATLAB|ErrMsgTxt|WarnMsgTxt)'

cp -r "$root"/{CMakeLists.txt,CMakePresets.json,cmake,sfunction,model} "$scratch"
# With the packages hidden, this also shows that the modules build without them.
cmake -S "$scratch" --preset "$preset" -DCMAKE_FIND_ROOT_PATH="$scratch/nothing" \
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
cmake --build "$scratch/build/$preset"

for file in "$modules"/*; do
    expect "a file among the modules" "${file##*/}" 'zub_(0[1-9]|1[0-6])_sf\.mexw(64|32)'
done

for name in zub_{01..16}_sf.mexw"$bits"; do
    file=$modules/$name
    cmp "$file" "$scratch/dist/$name"
    (($(stat --format=%s "$file") <= 64 * 1024)) || fail "$name is larger than 64 KiB"

    dump=$("$objdump" --private-headers "$file")
    expect "$name: format" "$(awk '/^Magic/ { print $3 }' <<<"$dump")" "\(${formats[$bits]}\)"
    grep -qx $'\tDLL' <<<"$dump" || fail "$name is not a DLL"
    expect "$name: own name" "$(awk '/^Name/ { print $3 }' <<<"$dump")" "$name"
    expect "$name: exports" \
        "$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$dump")" mexFunction

    imports=$(awk '/DLL Name:/ { dll = $3 } /^$/ { dll = "" }
                   dll && $2 ~ /^[0-9]+$/ { print dll, $3 }' <<<"$dump")
    while read -r import; do
        expect "$name: import" "$import" "(KERNEL32|msvcrt)\.dll .*|libme?x\.dll ($platform)"
    done <<<"$imports"
    for function in sin log; do
        grep -qx "msvcrt.dll $function" <<<"$imports" || fail "$name has its own $function"
    done
done
