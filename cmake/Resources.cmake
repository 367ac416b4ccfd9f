# Named resources linked into the executable.
#
# tools/pack_resources turns a manifest (one "NAME TYPE path" line per resource) into a
# C++ source whose static objects register the data at start-up. Each manifest becomes
# an OBJECT library, so its registrations are linked even though nothing refers to them.

set(_tonmira_tools ${CMAKE_CURRENT_LIST_DIR}/../tools)
add_executable(
  pack_resources
  ${_tonmira_tools}/pack_resources.cpp ${_tonmira_tools}/ResourceManifest.cpp
  ${_tonmira_tools}/ResourceSource.cpp ${_tonmira_tools}/SourceLines.cpp
  ${_tonmira_tools}/TextPicture.cpp)
target_link_libraries(pack_resources PRIVATE graphics)

# The files a manifest names, for the generated source's dependencies. Malformed lines
# are left to the tool, which reports them with their line number.
function(_tonmira_manifest_inputs manifest out_var)
  get_filename_component(dir ${manifest} DIRECTORY)
  file(STRINGS ${manifest} lines)
  set(inputs)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    separate_arguments(fields UNIX_COMMAND "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 3)
      continue()
    endif()
    list(GET fields 2 path)
    set(path ${dir}/${path})
    if(EXISTS ${path})
      list(APPEND inputs ${path})
    else()
      # Configure again once the file appears, so that its changes rebuild the source.
      file(GLOB appeared CONFIGURE_DEPENDS ${path})
    endif()
  endforeach()
  set(${out_var} ${inputs} PARENT_SCOPE)
endfunction()

function(tonmira_add_resources target manifest)
  set(generated ${CMAKE_BINARY_DIR}/generated/${target}.cpp)
  # Watching the manifest through a glob also notices when a missing one appears.
  file(GLOB present CONFIGURE_DEPENDS ${manifest})
  if(present)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    _tonmira_manifest_inputs(${manifest} inputs)
    add_custom_command(
      OUTPUT ${generated}
      COMMAND pack_resources ${manifest} ${generated}
      DEPENDS pack_resources ${manifest} ${inputs}
      COMMENT "Packing the resources of ${manifest}"
      VERBATIM)
  else()
    # A source generated before the manifest went away would look up to date when it
    # comes back, so it goes, and the empty stand-in has a name of its own.
    file(REMOVE ${generated})
    set(generated ${CMAKE_BINARY_DIR}/generated/${target}_empty.cpp)
    file(CONFIGURE OUTPUT ${generated} CONTENT "// ${manifest} does not exist: no resources.\n")
  endif()
  add_library(${target} OBJECT ${generated})
  target_link_libraries(${target} PUBLIC resources)
  # The tests run the tool from beside their own executable.
  add_dependencies(${target} pack_resources)
endfunction()
