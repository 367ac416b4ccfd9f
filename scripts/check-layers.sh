#!/usr/bin/env bash
# Checks that the source's layers depend downwards only. The first table under "Layout
# of the source" in the README lists the layers, lowest first: a file in one of them may
# include files of its own layer and of those below it, and each CMake layer
# (tonmira_layer) may link only layers below it. Tests, benchmarks and tools stand
# outside the layers and may include anything. Names each fault by file and line.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=$(awk -F'`' '
  /^## / { section = ($0 == "## Layout of the source") }
  !section || done { next }
  /^\|/ { table = 1; if ($0 ~ /^\| `/) print $2; next }
  table { done = 1 }
' README.md)
if [ -z "$layers" ]; then
  echo "README.md: no table of folders under \"## Layout of the source\"" >&2
  exit 1
fi

mapfile -t tops < <(cut -d/ -f1 <<<"$layers" | sort -u)
mapfile -d '' sources < <(find "${tops[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
mapfile -t cmakes < <(find . -path './build*' -prune -o -name CMakeLists.txt -print | sed 's,^\./,,' | sort)

awk -v layers="$layers" '
  BEGIN { n = split(layers, folder, "\n") }

  # The index of the layer that holds a path: the longest layer folder that starts it.
  function LayerOf(path,    i, best) {
    best = 0
    for (i = 1; i <= n; i++)
      if (index(path, folder[i]) == 1 && (!best || length(folder[i]) > length(folder[best])))
        best = i
    return best
  }
  # Whether a path lies in a top folder that holds layers (platform/, controls/, app/).
  function InLayers(path,    i, top) {
    for (i = 1; i <= n; i++) {
      top = folder[i]
      sub(/\/.*$/, "/", top)
      if (index(path, top) == 1) return 1
    }
    return 0
  }
  function Fail(message) {
    print message > "/dev/stderr"
    failed = 1
  }

  # tonmira_layer(<name> <folder> <links>...), perhaps over several lines.
  FILENAME ~ /CMakeLists\.txt$/ {
    if (!inCall && $0 ~ /^[ \t]*tonmira_layer\(/) {
      inCall = 1
      call = ""
      where[ncalls + 1] = FILENAME ":" FNR
    }
    if (!inCall) next
    call = call " " $0
    if ($0 ~ /\)/) {
      inCall = 0
      sub(/^[ \t]*tonmira_layer\(/, "", call)
      sub(/\).*$/, "", call)
      calls[++ncalls] = call
    }
    next
  }

  FNR == 1 {
    own = LayerOf(FILENAME)
    if (!own) Fail(FILENAME ":1: its folder is not a row of the README'"'"'s table of folders")
  }
  own && /^[ \t]*#[ \t]*include[ \t]*"/ {
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    if (!InLayers(included)) next
    theirs = LayerOf(included)
    if (!theirs)
      Fail(FILENAME ":" FNR ": includes " included \
           ", whose folder is not a row of the README'"'"'s table of folders")
    else if (theirs > own)
      Fail(FILENAME ":" FNR ": includes " included " from " folder[theirs] \
           ", a layer above its own, " folder[own])
  }

  END {
    for (c = 1; c <= ncalls; c++) {
      count[c] = split(calls[c], words, /[ \t]+/)
      m = 0
      for (w = 1; w <= count[c]; w++)
        if (words[w] != "") arg[c, ++m] = words[w]
      count[c] = m
      layerOfTarget[arg[c, 1]] = LayerOf(arg[c, 2] "/")
      if (!layerOfTarget[arg[c, 1]])
        Fail(where[c] ": layer " arg[c, 1] " builds " arg[c, 2] \
             "/, which is not a row of the README'"'"'s table of folders")
    }
    for (c = 1; c <= ncalls; c++) {
      own = layerOfTarget[arg[c, 1]]
      for (a = 3; a <= count[c]; a++)
        if (own && (arg[c, a] in layerOfTarget) && layerOfTarget[arg[c, a]] >= own)
          Fail(where[c] ": layer " arg[c, 1] " (" folder[own] ") links " arg[c, a] " (" \
               folder[layerOfTarget[arg[c, a]]] "), which is not below it")
    }
    exit failed
  }
' "${cmakes[@]}" "${sources[@]}"
