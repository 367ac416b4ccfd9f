# The program's translations: each catalogue po/<language>.po of the languages in
# po/LINGUAS compiled by msgfmt into share/locale/<language>/LC_MESSAGES/tonmira.mo,
# beside the program's folder as it is installed (../share/locale from bin/), so the
# program finds them in the build tree as it does once installed.
#
# Included from the root CMakeLists.txt before the layers, which are told the languages
# and where the catalogues lie.

include(GNUInstallDirs)
find_program(MSGFMT msgfmt REQUIRED)

file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS TONMIRA_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(TONMIRA_LOCALEDIR ${CMAKE_INSTALL_DATADIR}/locale)
file(RELATIVE_PATH TONMIRA_LOCALE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/locale)
# Where the build puts the catalogues, as seen from the program's folder.
cmake_path(ABSOLUTE_PATH TONMIRA_LOCALE_FROM_PROGRAM BASE_DIRECTORY ${TONMIRA_OUTPUT_DIR}
           NORMALIZE OUTPUT_VARIABLE TONMIRA_BUILD_LOCALEDIR)

set(_tonmira_catalogues)
foreach(language IN LISTS TONMIRA_LANGUAGES)
  set(folder ${TONMIRA_BUILD_LOCALEDIR}/${language}/LC_MESSAGES)
  # The compiler checks the form of each translation; the tests check that it keeps the
  # blanks of its English text.
  add_custom_command(
    OUTPUT ${folder}/tonmira.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${MSGFMT} --check-format --check-domain -o ${folder}/tonmira.mo ${CMAKE_SOURCE_DIR}/po/${language}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
    COMMENT "Compiling the ${language} catalogue"
    VERBATIM)
  list(APPEND _tonmira_catalogues ${folder}/tonmira.mo)
  install(FILES ${folder}/tonmira.mo DESTINATION ${TONMIRA_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(translations ALL DEPENDS ${_tonmira_catalogues})

# The program is told its languages, and where their catalogues lie from its folder.
string(REPLACE ";" " " _tonmira_language_list "${TONMIRA_LANGUAGES}")
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/app/language.cpp
  PROPERTIES COMPILE_DEFINITIONS
             "TONMIRA_LANGUAGES=\"${_tonmira_language_list}\";TONMIRA_LOCALE_FROM_PROGRAM=\"${TONMIRA_LOCALE_FROM_PROGRAM}\"")

# The desktop entry and the AppStream metainfo with every language's texts beside the
# English, merged from the catalogues by msgfmt; Install.cmake installs these.
set(_tonmira_po_files ${TONMIRA_LANGUAGES})
list(TRANSFORM _tonmira_po_files REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/po/\\1.po")
set(TONMIRA_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/desktop/org.tonmira.Tonmira.desktop)
set(TONMIRA_METAINFO ${CMAKE_BINARY_DIR}/desktop/org.tonmira.Tonmira.metainfo.xml)
add_custom_command(
  OUTPUT ${TONMIRA_DESKTOP_ENTRY}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
  COMMAND ${MSGFMT} --desktop -d ${CMAKE_SOURCE_DIR}/po
          --template=${CMAKE_SOURCE_DIR}/app/desktop/org.tonmira.Tonmira.desktop
          -o ${TONMIRA_DESKTOP_ENTRY}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/desktop/org.tonmira.Tonmira.desktop ${_tonmira_po_files}
          ${CMAKE_SOURCE_DIR}/po/LINGUAS
  COMMENT "Translating the desktop entry"
  VERBATIM)
add_custom_command(
  OUTPUT ${TONMIRA_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
  COMMAND ${MSGFMT} --xml -d ${CMAKE_SOURCE_DIR}/po
          --template=${CMAKE_SOURCE_DIR}/app/desktop/org.tonmira.Tonmira.metainfo.xml
          -o ${TONMIRA_METAINFO}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/desktop/org.tonmira.Tonmira.metainfo.xml ${_tonmira_po_files}
          ${CMAKE_SOURCE_DIR}/po/LINGUAS
  COMMENT "Translating the metainfo"
  VERBATIM)
add_custom_target(translated_desktop_files ALL DEPENDS ${TONMIRA_DESKTOP_ENTRY}
                                                        ${TONMIRA_METAINFO})

# A manual page in each language, configured and compressed as the English one is, and
# installed where man looks for that language's pages.
set(_tonmira_translated_pages)
foreach(language IN LISTS TONMIRA_LANGUAGES)
  set(page ${CMAKE_BINARY_DIR}/man/${language}/tonmira.1)
  configure_file(${CMAKE_SOURCE_DIR}/app/desktop/tonmira.${language}.1.in ${page} @ONLY)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND gzip -9nc ${page} > ${page}.gz
    DEPENDS ${page}
    VERBATIM)
  list(APPEND _tonmira_translated_pages ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
add_custom_target(translated_manual_pages ALL DEPENDS ${_tonmira_translated_pages})
