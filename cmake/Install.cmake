# Installing the program: `cmake --install` and the Debian package that `cpack -G DEB`
# makes. The program goes into bin/; its data files (the help file and the thirty scale
# files) into share/tonmira/, where an installed program started from any folder finds
# them; the desktop entry, the icons of the hicolor theme, the AppStream metainfo and the
# manual page where the desktop and `man` look for them; the copyright file and the Debian
# changelog in share/doc/tonmira/.
#
# Included at the end of the root CMakeLists.txt, once the program and its data files
# are defined.

include(GNUInstallDirs)

# The program's name on the desktop: the desktop entry's, the metainfo's and the icon's.
set(TONMIRA_APP_ID org.tonmira.Tonmira)
set(_tonmira_desktop ${CMAKE_SOURCE_DIR}/app/desktop)
set(_tonmira_datadir ${CMAKE_INSTALL_DATADIR}/tonmira)

# An installed program finds its data files in share/tonmira beside its bin/ folder;
# the path between them is compiled in, so the installed tree works wherever it lands.
file(RELATIVE_PATH _tonmira_data_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tonmira)
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/platform/resources/DataFiles.cpp
  PROPERTIES COMPILE_DEFINITIONS TONMIRA_DATA_FROM_PROGRAM="${_tonmira_data_from_program}")

install(TARGETS tonmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/app/data/ DESTINATION ${_tonmira_datadir})

# The scale files' names hold "#", which CMake refuses in a rule's outputs, so their list
# is the tool's own: it writes them afresh into an empty folder, whose every file is
# installed.
install(
  CODE "
  set(_scales \"${CMAKE_CURRENT_BINARY_DIR}/install-scales\")
  file(REMOVE_RECURSE \"\${_scales}\")
  file(MAKE_DIRECTORY \"\${_scales}\")
  execute_process(COMMAND \"$<TARGET_FILE:make_scales>\" \"\${_scales}\" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB _scale_files \"\${_scales}/*\")
  file(INSTALL \${_scale_files} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${_tonmira_datadir}\")
")

# The icon at the hicolor theme's usual sizes, drawn from the window's own picture.
add_library(icon_tools STATIC ${CMAKE_SOURCE_DIR}/tools/PngEncoder.cpp)
target_include_directories(icon_tools PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(icon_tools PUBLIC graphics)
add_executable(
  make_icon ${CMAKE_SOURCE_DIR}/tools/make_icon.cpp ${CMAKE_SOURCE_DIR}/tools/TextPicture.cpp
            ${CMAKE_SOURCE_DIR}/tools/SourceLines.cpp)
target_link_libraries(make_icon PRIVATE icon_tools)
if(TARGET tonmira_tests)
  target_link_libraries(tonmira_tests PRIVATE icon_tools)
endif()
set(_tonmira_icons)
# The icon theme gets the window's own icon sizes, kIconSizes in the header below.
set(_tonmira_icon_header ${CMAKE_SOURCE_DIR}/platform/graphics/IconImage.h)
file(STRINGS ${_tonmira_icon_header} _tonmira_icon_line REGEX "kIconSizes\\[\\] = ")
string(REGEX MATCHALL "[0-9]+" _tonmira_icon_sizes "${_tonmira_icon_line}")
if(NOT _tonmira_icon_sizes)
  message(FATAL_ERROR "no icon sizes (kIconSizes) found in ${_tonmira_icon_header}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tonmira_icon_header})
foreach(size IN LISTS _tonmira_icon_sizes)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TONMIRA_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND make_icon ${CMAKE_SOURCE_DIR}/app/icon.pic ${size} ${icon}
    DEPENDS make_icon ${CMAKE_SOURCE_DIR}/app/icon.pic
    COMMENT "Drawing the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND _tonmira_icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${_tonmira_icons})

# Translated by the build (cmake/Translations.cmake).
install(FILES ${TONMIRA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TONMIRA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Who answers for the package, and its version: the program's, with the Debian revision
# of this packaging of it.
set(TONMIRA_MAINTAINER "The Tonmira developers <developers@tonmira.org>")
set(TONMIRA_DEBIAN_RELEASE 1)
set(TONMIRA_PACKAGE_VERSION ${PROJECT_VERSION}-${TONMIRA_DEBIAN_RELEASE})

# The copyright file in Debian's machine-readable form, with the licence's text from the
# LICENSE file, its paragraphs set off as that form wants: each line indented, and an
# empty line written as a lone full stop.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE _tonmira_license)
string(STRIP "${_tonmira_license}" _tonmira_license)
string(REPLACE "\n\n" "\n.\n" _tonmira_license "${_tonmira_license}")
string(REPLACE "\n" "\n " TONMIRA_LICENSE_TEXT " ${_tonmira_license}")
configure_file(${_tonmira_desktop}/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the Debian changelog are installed compressed, as Debian wants
# them; gzip -n leaves out the time, so the same text gives the same file.
configure_file(${_tonmira_desktop}/tonmira.1.in ${CMAKE_BINARY_DIR}/man/tonmira.1 @ONLY)
configure_file(${_tonmira_desktop}/changelog.Debian.in ${CMAKE_BINARY_DIR}/doc/changelog.Debian
               @ONLY)
set(_tonmira_compressed)
foreach(text man/tonmira.1 doc/changelog.Debian)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${text}.gz
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/${text} > ${CMAKE_BINARY_DIR}/${text}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${text}
    VERBATIM)
  list(APPEND _tonmira_compressed ${CMAKE_BINARY_DIR}/${text}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${_tonmira_compressed})
install(FILES ${CMAKE_BINARY_DIR}/man/tonmira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${_tonmira_desktop}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tonmira)

# The Debian package, installed under /usr whatever the build's own prefix. The
# libraries it links come from dpkg-shlibdeps; FluidSynth and fontconfig, which the
# program opens at run time, the fonts and the sound font are named here, since
# dpkg-shlibdeps cannot see them.
set(CPACK_PACKAGE_NAME tonmira)
set(CPACK_PACKAGE_VENDOR "The Tonmira developers")
set(CPACK_PACKAGE_CONTACT ${TONMIRA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn musical keys and scales on a circle of fifths")
# Lines as they stand in the package's control file, each within its 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tonmira is a small tool for learning musical keys and scales. Its window\n"
       "shows a circle of fifths of the fifteen major keys, each beside its\n"
       "relative minor.\n"
       "\n"
       "Double-click a key to see its key signature, its major scale and its\n"
       "relative minor scale, and tick one of the two play boxes to hear the major\n"
       "or the minor scale played. The help explains the circle of fifths, key\n"
       "signatures and relative minors.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TONMIRA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The staff is drawn with LilyPond's Emmentaler font, which the program opens from
# lilypond-fonts' own folder; translated names too wide for their places are drawn in
# Liberation Sans Narrow, which only fonts-liberation ships.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfluidsynth3, libfontconfig1, fonts-liberation2, fonts-liberation, lilypond-fonts, timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fluid-soundfont-gm")
include(CPack)
