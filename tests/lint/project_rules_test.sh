#!/bin/sh
# The layer rules of project_rules.sh catch what they are meant to catch: each
# case is a small tree that must fail, and a clean one must pass.
rules="$(dirname "$0")/project_rules.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

tree() {
    rm -rf "$tmp/t"
    mkdir -p "$tmp/t/src/model" "$tmp/t/src/shell/ui" "$tmp/t/src/variables/ui" "$tmp/t/src/app" "$tmp/t/tests"
    printf '#include "model/Lists.h"\n' > "$tmp/t/src/model/A.cpp"
    printf '#include "shell/ui/ComandosMenu.h"\n' > "$tmp/t/src/variables/ui/V.cpp"
    printf '#include "variables/TablaVariables.h"\n' > "$tmp/t/src/variables/B.cpp"
    printf '#include "shell/ui/FRPrinc.h"\n' > "$tmp/t/src/app/main.cpp"
}

expect() {
    if sh "$rules" "$tmp/t" > /dev/null; then result=pass; else result=fail; fi
    if [ "$result" != "$1" ]; then
        echo "expected $1: $2"
        status=1
    fi
}

tree
expect pass "a clean tree"

tree
printf '#include "variables/TablaVariables.h"\n' > "$tmp/t/src/model/C.cpp"
expect fail "the model includes a later subsystem"

tree
printf '#include "variables/ui/FRInfEst.h"\n' > "$tmp/t/src/shell/ui/FRPrinc.cpp"
expect fail "the shell's interface includes a later subsystem's"

tree
printf '#include "shell/ui/ComandosMenu.h"\n' > "$tmp/t/src/variables/D.cpp"
expect fail "an engine file includes an interface folder"

tree
printf 'if (!Disponible()) GTEST_SKIP() << "fixture missing";\n' > "$tmp/t/tests/F.cpp"
expect fail "a test skips on missing reference data without its helper"

exit $status
