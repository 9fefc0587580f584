#!/usr/bin/env bash
# The format library (every source outside a ui/ folder) links Qt Core alone,
# so a plain widget include there already fails to build; this also catches
# the module-qualified forms and includes of the Qt side's own headers.
set -euo pipefail
src=$1/src
status=0
while IFS= read -r file; do
    if grep -nE '#include[[:space:]]*[<"](Qt(Widgets|Gui|PrintSupport)/|[^">]*/ui/)' "$file"; then
        echo "format file includes the Qt side: ${file#"$src"/}"
        status=1
    fi
done < <(find "$src" \( -name '*.cpp' -o -name '*.h' \) -not -path '*/ui/*')
exit $status
