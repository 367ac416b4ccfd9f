# The thirty scale files, written beside the program by tools/make_scales from the key
# table. Their names hold "#", which CMake refuses in a rule's outputs, so the tool runs
# on every build instead and rewrites only a file whose bytes have changed: a deleted or
# damaged file comes back, and an unchanged one keeps its time.

set(_scale_tools ${CMAKE_SOURCE_DIR}/tools)
add_executable(make_scales ${_scale_tools}/make_scales.cpp ${_scale_tools}/ScalePitches.cpp
                           ${_scale_tools}/ScaleMidiFile.cpp)
target_include_directories(make_scales PRIVATE ${CMAKE_SOURCE_DIR})

add_custom_target(
  scale_files
  COMMAND make_scales ${TONMIRA_OUTPUT_DIR}
  COMMENT "Writing the scale files beside the program"
  VERBATIM)
add_dependencies(tonmira scale_files)
foreach(suites tonmira_tests tonmira_audio_tests)
  if(TARGET ${suites})
    add_dependencies(${suites} scale_files)
  endif()
endforeach()
