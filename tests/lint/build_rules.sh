#!/bin/sh
# Rules of the build: a copy of the tree under folders named "ui" and "app"
# configures, with the engine and the interface split as in the tree itself;
# `make run` builds only the program and what it links.
# Arguments: the source tree and the cmake program.
root="$1"
cmake="${2:-cmake}"
status=0

scratch=$(mktemp -d "${TMPDIR:-/tmp}/build-rules-XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
copy="$scratch/ui/app/celvane"
mkdir -p "$copy"
for part in CMakeLists.txt src tests bench tools data; do
    cp -R "$root/$part" "$copy/" || exit 1
done

if ! "$cmake" -S "$copy" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log"
    echo "a copy of the tree under folders named ui and app does not configure"
    exit 1
fi

# What building the program runs: the program's own sources, never a test,
# a benchmark or a tool.
commands=$(ninja -C "$scratch/build" -t commands celvane)
for expected in "src/app/main.cpp" "src/shell/ui/FRPrinc.cpp" "src/study/Estudi.cpp"; do
    if ! printf '%s\n' "$commands" | grep -q "$expected"; then
        echo "building the program does not compile $expected"
        status=1
    fi
done
if printf '%s\n' "$commands" | grep -E "celvane/(tests|bench|tools)/"; then
    echo "building the program compiles tests, benchmarks or tools"
    status=1
fi

# `make run` asks for the program alone.
build_lines=$(make -n -C "$root" run JOBS=1 | grep -E "cmake +--build")
if [ -z "$build_lines" ] || printf '%s\n' "$build_lines" | grep -vq -- "--target celvane"; then
    printf '%s\n' "$build_lines"
    echo "make run builds more than the program"
    status=1
fi
exit $status
