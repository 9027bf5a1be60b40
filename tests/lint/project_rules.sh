#!/bin/sh
# Project rules that the compiler does not check.
root="$1"
status=0

# The engine never includes Qt (paths relative to the tree, whatever folder holds it).
if (cd "$root" && grep -rnE '#include *<Q|#include *<qt|#include *"Q[A-Z]' src --include='*.h' --include='*.cpp') \
        | grep -vE '^src/[^/]+/ui/|^src/app/'; then
    echo "engine files include Qt"
    status=1
fi

# Code, tests and data never refer to the requirement documents.
if grep -rniE '\bspec(ification)?s?\b|\bPart [0-9]+\.[0-9]+' "$root/src" "$root/tests" "$root/bench" "$root/tools" \
        --include='*.h' --include='*.cpp' --include='*.txt' --include='*.sh' 2>/dev/null | grep -v 'lint/project_rules.sh'; then
    echo "sources refer to the requirement documents"
    status=1
fi
# Every window class of the interface joins the all-windows test: a line of a
# tests/<subsystem>/ui source names it in a RegistroVentanaPrueba
# (tests/support/VentanasPrueba.h tells how).
registered=$(cd "$root" && grep -rhoE 'RegistroVentanaPrueba[^"]*"[A-Za-z0-9_]+' tests --include='*.cpp' | sed 's/.*"//')
windows=$(cd "$root" && grep -rhoE '^class T[Ff]orm[A-Za-z0-9_]*( final)? *[:{]' src/*/ui --include='*.h' | sed -E 's/^class ([A-Za-z0-9_]*).*/\1/')
for window in $windows; do
    if ! printf '%s\n' "$registered" | grep -qE "^${window}(_|\$)"; then
        echo "$window is not in the all-windows test: add a RegistroVentanaPrueba line for it to its" \
             "subsystem's tests/<subsystem>/ui sources (see tests/support/VentanasPrueba.h)"
        status=1
    fi
done

# The data core (model, formula, study, platform, shell, interfaces included)
# never includes a later subsystem's folder.
core="model formula study platform shell"
later=""
for dir in "$root"/src/*/; do
    name=$(basename "$dir")
    case " $core app " in
        *" $name "*) ;;
        *) later="$later${later:+|}$name" ;;
    esac
done
if [ -n "$later" ]; then
    dirs=""
    for c in $core; do [ -d "$root/src/$c" ] && dirs="$dirs $root/src/$c"; done
    if grep -rnE "#include *\"($later)/" $dirs --include='*.h' --include='*.cpp'; then
        echo "the data core includes a later subsystem"
        status=1
    fi
fi

# Engine code never includes an interface folder.
if grep -rnE '#include *"[A-Za-z_]+/ui/' "$root/src" --include='*.h' --include='*.cpp' \
        | grep -v '^[^:]*/ui/' | grep -v '^[^:]*/app/'; then
    echo "engine files include an interface folder"
    status=1
fi

# A test whose reference data is missing skips through OMITIR_SIN_FIXTURE
# (tests/support/FixturesPrueba.h), which fails it under CI instead.
if grep -rnE 'GTEST_SKIP.*([Ff]ixture|reference data|Disponible\(\))' "$root/tests" --include='*.cpp' --include='*.h' \
        | grep -v '/support/FixturesPrueba.h:'; then
    echo "tests skip on missing reference data without OMITIR_SIN_FIXTURE"
    status=1
fi
exit $status
