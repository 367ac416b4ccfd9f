# Read by ctest after the sound engine's tests are listed.
if(tonmira_audio_tests_TESTS)
  set_tests_properties(${tonmira_audio_tests_TESTS} PROPERTIES LABELS "headless;media")
endif()
