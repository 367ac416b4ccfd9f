# The layers of the source: each is a library of one folder's sources that links only
# layers below it. Their order is the README's table of folders, which
# scripts/check-layers.sh holds every include, and every layer's links here, to.
#
#   tonmira_layer(<name> <folder> [<layer below>...] [PRIVATE <library>...]
#                 [EXCLUDE <file in folder>...])
#
# Classes register themselves through static objects in their own sources that nothing
# calls, so a program that links a layer takes every object of it (whole-archive), not
# only those it refers to. <name> is the layer to link; <name>_archive holds its objects.
function(tonmira_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PRIVATE;EXCLUDE")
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
endfunction()
