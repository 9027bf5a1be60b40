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
exit $status
