#!/usr/bin/env bash
# The commit-msg hook against a table of messages, each with the hook's answer: 0 takes
# it, 1 refuses it.
set -euo pipefail
hook=$(cd "$(dirname "$0")/../../scripts" && pwd)/commit-msg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
long=$(printf 'x%.0s' {1..73})
at72=$(printf 'x%.0s' {1..72})
# 72 letters that take two bytes each in UTF-8: counted as characters, not bytes.
wide=$(printf 'é%.0s' {1..72})

failed=0
check() {
  local expected=$1 name=$2 message=$3 got=0
  printf '%b' "$message" >"$work/message"
  # Outside any repository and with none of the user's configuration, so that nobody's
  # comment character changes the answers.
  (cd "$work" && HOME="$work" GIT_CONFIG_NOSYSTEM=1 "$hook" message) >/dev/null 2>&1 || got=$?
  if [ "$got" -ne "$expected" ]; then
    echo "FAILED: $name: the hook answered $got, expected $expected" >&2
    failed=1
  fi
}

check 0 "a subject, a blank line and a body" "Split the painter\n\nWhy it was split.\n"
check 0 "a subject alone" "Split the painter\n"
check 0 "a subject of 72 characters" "$at72\n\nbody\n"
check 0 "72 characters of two bytes each" "$wide\n\nbody\n"
check 1 "a subject of 73 characters" "$long\n\nbody\n"
check 1 "no blank line after the subject" "Split the painter\nWhy it was split.\n"
check 0 "a line of spaces after the subject counts as blank" "Split the painter\n   \nbody\n"
check 0 "comment lines and leading blank lines go first" "\n# Please enter...\n\nSplit\n\nbody\n# on branch x\n"
check 1 "a long subject after the comments" "# comment\n$long\n"
check 0 "below the scissors line nothing counts" \
  "# ------------------------ >8 ------------------------\n$long\nno blank\n"
check 0 "a fixup subject folds away" "fixup! $long\n"
check 0 "an empty message is git's to refuse" "# only a comment\n\n"
exit $failed
