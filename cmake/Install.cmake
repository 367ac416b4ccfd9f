# Installing the program: `cmake --install` and the Debian package that cpack makes.
#
# Included at the end of the root CMakeLists.txt, once the program and its data files
# are defined.

include(GNUInstallDirs)

# An installed program finds its data files in share/tonmira beside its bin/ folder;
# the path between them is compiled in, so the installed tree works wherever it lands.
file(RELATIVE_PATH _tonmira_data_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tonmira)
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/platform/resources/DataFiles.cpp
  PROPERTIES COMPILE_DEFINITIONS TONMIRA_DATA_FROM_PROGRAM="${_tonmira_data_from_program}")
