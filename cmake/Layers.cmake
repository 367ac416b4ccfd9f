# The layers of the source: each is a library of one folder's sources that links only
# layers below it. The README's table of folders lists them lowest first.
#
#   tonmira_layer(<name> <folder> [BACKEND] [<layer below>...] [PRIVATE <library>...]
#                 [EXCLUDE <file in folder>...])
#
# A BACKEND stands behind an interface of a layer below it (the SDL host behind the host
# interface): no layer links it, and only the programs that link it (the program's entry,
# its own tests) include it.
#
# Classes register themselves through static objects in their own sources that nothing
# calls, so a program that links a layer takes every object of it (whole-archive), not
# only those it refers to. <name> is the layer to link; <name>_archive holds its objects.
function(tonmira_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BACKEND" "" "PRIVATE;EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${file})
  endforeach()
  add_library(${name}_archive STATIC ${sources})
  target_include_directories(${name}_archive PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_archive PUBLIC ${arg_UNPARSED_ARGUMENTS} PRIVATE ${arg_PRIVATE})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
  set_property(GLOBAL APPEND PROPERTY TONMIRA_LAYER_ARCHIVES ${name}_archive)
  set(kind layer)
  if(arg_BACKEND)
    set(kind backend)
  endif()
  set_property(GLOBAL APPEND PROPERTY TONMIRA_LAYERS "${kind} ${name} ${folder}")
endfunction()

# Every target defined in `dir` and below it.
function(_tonmira_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tonmira_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets of this build that `target` links, PUBLIC, PRIVATE or INTERFACE, with the
# generator expressions that wrap them ($<LINK_LIBRARY:WHOLE_ARCHIVE,x>, $<LINK_ONLY:x>)
# taken off.
function(_tonmira_linked_targets target out)
  get_target_property(type ${target} TYPE)
  set(items "")
  if(NOT type STREQUAL INTERFACE_LIBRARY)
    get_target_property(items ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  list(APPEND items ${interface})
  set(linked "")
  foreach(item IN LISTS items)
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" item "${item}")
    string(REGEX REPLACE "^[A-Z_]+," "" item "${item}")
    if(TARGET "${item}")
      get_target_property(imported ${item} IMPORTED)
      if(NOT imported)
        list(APPEND linked ${item})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES linked)
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# Writes, once the whole project is configured, the build's graph for
# scripts/check-layers.sh to hold every include to: in build-graph.txt in the build
# folder, one fact a line,
#
#   layer <name> <folder>       a tonmira_layer; <name>_archive compiles its sources
#   backend <name> <folder>     the same, for a BACKEND
#   source <target> <file>      a file of the source tree that <target> compiles
#   link <target> <target>      a target of this build that the first one links
function(_tonmira_write_build_graph)
  get_property(layers GLOBAL PROPERTY TONMIRA_LAYERS)
  set(graph "")
  foreach(layer IN LISTS layers)
    string(APPEND graph "${layer}\n")
  endforeach()
  _tonmira_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source OR source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${source} inTree)
      if(inTree AND NOT generated)
        file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
        string(APPEND graph "source ${target} ${source}\n")
      endif()
    endforeach()
    _tonmira_linked_targets(${target} linked)
    foreach(other IN LISTS linked)
      string(APPEND graph "link ${target} ${other}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/build-graph.txt CONTENT "${graph}" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _tonmira_write_build_graph)
