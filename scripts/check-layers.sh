#!/usr/bin/env bash
# Checks that the source's layers depend downwards only, against the build's own graph,
# which CMake writes when it configures (build-graph.txt in the build folder, from
# cmake/Layers.cmake): every layer (tonmira_layer), each target's sources, and what each
# target links.
#
# - A file of a layer may include headers of its own layer and of the layers its target
#   links, directly or through what those link; a header counts as its layer's.
# - Beside the layers (tests/, bench/, tools/) a file may include any layer but a
#   backend, which only the files of targets that link it include (a header there counts
#   as its folder's targets').
# - No layer links a backend or a target that is no layer.
# - The first table under "Layout of the source" in the README lists exactly the layers'
#   folders, lowest first: no layer before one it links.
# - Every source file lies in a folder of the README's two tables, and each source in a
#   layer's folder is compiled by some target.
#
# Each fault is named by file and line.
#
#   scripts/check-layers.sh [build folder, build/ unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
graph=$build/build-graph.txt

mapfile -t cmakes < <(find . \( -path './build*' -o -path ./.git \) -prune -o \
  -name CMakeLists.txt -print | sed 's,^\./,,' | sort)
mapfile -t sources < <(find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune \
  -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's,^\./,,' | sort)

awk -v graph="$graph" '
  function Fail(message) {
    print message > "/dev/stderr"
    failed = 1
  }
  function Folder(path) {
    sub(/\/[^\/]*$/, "", path)
    return path
  }
  function Has(set, name) {
    return index(set, " " name " ") > 0
  }
  # The layer whose folder holds `path`, the deepest one; "" when none does.
  function LayerOf(path,    name, best) {
    best = ""
    for (name in layerFolder)
      if (index(path, layerFolder[name] "/") == 1 &&
          (best == "" || length(layerFolder[name]) > length(layerFolder[best])))
        best = name
    return best
  }
  function Shown(layer) {
    return (layer in backend ? "the backend " : "") layerFolder[layer] "/"
  }
  # Every target that `target` links, directly or through what those link, as " a b ".
  function Reach(target,    n, linked, i, below, m, names, k, out) {
    if (target in reach) return reach[target]
    reach[target] = " "
    out = " "
    n = split(links[target], linked, " ")
    for (i = 1; i <= n; i++) {
      below = linked[i] Reach(linked[i])
      m = split(below, names, " ")
      for (k = 1; k <= m; k++)
        if (!Has(out, names[k])) out = out names[k] " "
    }
    reach[target] = out
    return out
  }
  # The layers that the targets in `targets` link, with their own, as " a b ".
  function LayersOf(targets,    n, t, i, all, m, names, k, out) {
    out = " "
    n = split(targets, t, " ")
    for (i = 1; i <= n; i++) {
      all = t[i] Reach(t[i])
      m = split(all, names, " ")
      for (k = 1; k <= m; k++)
        if ((names[k] in targetLayer) && !Has(out, targetLayer[names[k]]))
          out = out targetLayer[names[k]] " "
    }
    return out
  }

  # The README: the table of layers and the table of what stands beside them.
  FILENAME == "README.md" {
    if (/^## /) {
      section = ($0 == "## Layout of the source")
      next
    }
    if (!section) next
    if (!/^\|/) {
      inTable = 0
      next
    }
    if (!inTable) {
      inTable = 1
      table++
    }
    if (!/^\| `/) next
    split($0, cell, "`")
    folder = cell[2]
    sub(/\/$/, "", folder)
    if (table == 1) {
      rowIndex[folder] = ++rows
      rowLine[folder] = FNR
    } else if (table == 2) {
      beside[folder] = 1
    }
    next
  }

  FILENAME == graph {
    if ($1 == "layer" || $1 == "backend") {
      layerFolder[$2] = $3
      layerOfFolder[$3] = $2
      targetLayer[$2] = $2
      targetLayer[$2 "_archive"] = $2
      if ($1 == "backend") backend[$2] = 1
    } else if ($1 == "source") {
      fileTargets[$3] = fileTargets[$3] " " $2
      if (!Has(folderTargets[Folder($3)] " ", $2))
        folderTargets[Folder($3)] = folderTargets[Folder($3)] " " $2
    } else if ($1 == "link") {
      if ($2 != $3) links[$2] = links[$2] " " $3
    }
    next
  }

  FILENAME ~ /CMakeLists\.txt$/ {
    if (match($0, /^[ \t]*tonmira_layer\([A-Za-z0-9_]+/)) {
      name = substr($0, RSTART, RLENGTH)
      sub(/^[ \t]*tonmira_layer\(/, "", name)
      calledAt[name] = FILENAME ":" FNR
    }
    next
  }

  # Once the README, the graph and the CMake files are read: the layers as a whole.
  function CheckLayers(    folder, name, where, n, linked, i, other) {
    checkedLayers = 1
    if (!rows) Fail("README.md: no table of folders under \"## Layout of the source\"")
    for (folder in rowIndex)
      if (!(folder in layerOfFolder))
        Fail("README.md:" rowLine[folder] ": the table of folders lists " folder \
             "/, which no tonmira_layer builds")
    for (name in layerFolder) {
      where = (name in calledAt) ? calledAt[name] : "CMakeLists.txt"
      if (rows && !(layerFolder[name] in rowIndex))
        Fail(where ": layer " name " builds " layerFolder[name] \
             "/, which the README'"'"'s table of folders does not list")
      n = split(links[name "_archive"], linked, " ")
      for (i = 1; i <= n; i++) {
        other = linked[i]
        if (!(other in targetLayer)) {
          Fail(where ": layer " name " links " other ", which is no layer")
          continue
        }
        other = targetLayer[other]
        if (other in backend)
          Fail(where ": layer " name " links " Shown(other) ", which no layer may link")
        else if ((layerFolder[name] in rowIndex) && (layerFolder[other] in rowIndex) &&
                 rowIndex[layerFolder[other]] > rowIndex[layerFolder[name]])
          Fail("README.md:" rowLine[layerFolder[other]] ": the table of folders lists " \
               layerFolder[other] "/ after " layerFolder[name] "/, which links it; it " \
               "lists the layers lowest first")
      }
    }
  }
  !checkedLayers { CheckLayers() }

  FNR == 1 {
    own = LayerOf(FILENAME)
    top = FILENAME
    sub(/\/.*$/, "", top)
    targets = fileTargets[FILENAME]
    if (!own && !(top in beside))
      Fail(FILENAME ":1: its folder is in neither table of the README'"'"'s \"Layout of " \
           "the source\"")
    if (targets == "" && own) {
      if (FILENAME ~ /\.cpp$/) Fail(FILENAME ":1: no target of the build compiles it")
      targets = own "_archive"
    }
    if (targets == "") targets = folderTargets[Folder(FILENAME)]
    allowed = LayersOf(targets) own " "
  }

  /^[ \t]*#[ \t]*include[ \t]*"/ {
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    theirs = LayerOf(included)
    includedTop = included
    sub(/\/.*$/, "", includedTop)
    if (theirs == "") {
      if (own && (includedTop in beside))
        Fail(FILENAME ":" FNR ": includes " included ", which stands beside the layers: " \
             "no layer includes tests, benchmarks or tools")
      next
    }
    if (theirs == own || Has(allowed, theirs)) next
    if (own && Has(Reach(theirs "_archive"), own))
      Fail(FILENAME ":" FNR ": includes " included " of " Shown(theirs) ", which links " \
           Shown(own) ": the include closes a circle")
    else if (own)
      Fail(FILENAME ":" FNR ": includes " included " of " Shown(theirs) ", which" \
           (theirs in backend ? " no layer may link or include" : " " Shown(own) " does not link"))
    else if (theirs in backend) {
      n = split(targets, named, " ")
      Fail(FILENAME ":" FNR ": includes " included " of " Shown(theirs) ", which only " \
           "the targets that link it may include, and this file'"'"'s target" \
           (n == 1 ? "" : "s") targets (n == 1 ? " does" : " do") " not")
    }
  }

  END {
    if (!checkedLayers) CheckLayers()
    exit failed
  }
' README.md "$graph" "${cmakes[@]}" "${sources[@]}"
