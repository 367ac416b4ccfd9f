# The program's data files and its start-up benchmark.
#
# Included at the end of the root CMakeLists.txt, once the program, the tests and the
# benchmarks are defined.

# The program finds its data files (the help file, the MIDI files) by bare name in the
# current directory, and runs from the output folder: copy them there, the help file's
# translations in folders named by their languages' codes.
file(GLOB_RECURSE _tonmira_data CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/app/data
     ${CMAKE_SOURCE_DIR}/app/data/*)
set(_tonmira_data_copies)
foreach(name IN LISTS _tonmira_data)
  set(source ${CMAKE_SOURCE_DIR}/app/data/${name})
  set(copy ${TONMIRA_OUTPUT_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Copying ${name} beside the program"
    VERBATIM)
  list(APPEND _tonmira_data_copies ${copy})
endforeach()
add_custom_target(app_data DEPENDS ${_tonmira_data_copies})
add_dependencies(tonmira app_data)
if(TARGET tonmira_tests)
  add_dependencies(tonmira_tests app_data)
endif()

# The start-up benchmark times the real program and the bare SDL window under Xvfb, so
# it needs both built.
if(TARGET startup)
  target_compile_definitions(startup PRIVATE TONMIRA_PROGRAM="$<TARGET_FILE:tonmira>"
                                             BARE_SDL_WINDOW="$<TARGET_FILE:bare_sdl_window>")
  add_dependencies(startup tonmira bare_sdl_window)
endif()

# The playback benchmark starts the real program under Xvfb for its memory and CPU.
if(TARGET playback)
  target_compile_definitions(playback PRIVATE TONMIRA_PROGRAM="$<TARGET_FILE:tonmira>")
  add_dependencies(playback tonmira)
endif()
