# Read by ctest after the media tests are listed.
if(tonmira_media_tests_TESTS)
  set_tests_properties(${tonmira_media_tests_TESTS} PROPERTIES LABELS "headless;media")
endif()
