#!/usr/bin/env bash
# The README's "Needed" list names exactly the packages of each group of
# setup/debian-packages.sh, so that the list people read and the one the
# commands install cannot drift apart.
set -euo pipefail
root=$1
source "$root/setup/debian-packages.sh"

# The README's item of a group: from "- to build:" (or another lead) to the
# next item or the end of the list, its package names in backticks.
# shellcheck disable=SC2016  # the backticks are searched for, not expanded
readme_item() {  # readme_item LEAD
  awk -v lead="$1" '
    index($0, lead) == 1 { on = 1 }
    on && $0 != "" && index($0, lead) != 1 && /^- / { exit }
    on && $0 == "" { exit }
    on { print }' "$root/README.md" |
    grep -o '`[^`]*`' | tr -d '`' | grep -v -e '^msr-report$' | sort
}

status=0
check_group() {  # check_group GROUP LEAD
  local -n packages="msr_packages_$1"
  local listed expected
  listed=$(readme_item "$2")
  expected=$(printf '%s\n' "${packages[@]}" | sort)
  if [[ $listed != "$expected" ]]; then
    echo "README item '$2' does not match msr_packages_$1:"
    diff <(echo "$expected") <(echo "$listed") || true
    status=1
  fi
}
check_group build "- to build:"
check_group test "- to test:"
check_group optional "- for the tests that are skipped"
check_group fuzz "- for the fuzz targets:"
exit $status
