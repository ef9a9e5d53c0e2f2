# SPDX-License-Identifier: GPL-3.0-or-later
# Linux: installation into a desktop (program, menu entry, icons, AppStream
# data) and the Debian package made from it by `cpack -G DEB`.
include(GNUInstallDirs)

set(TAVELIN_APP_ID org.tavelin.Tavelin)

qt_add_executable(export_icon export_icon.cpp)
target_link_libraries(export_icon PRIVATE tavelin_artwork)

set(icon_sizes 48 128)
set(icon_files)
set(icon_arguments)
foreach(size IN LISTS icon_sizes)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TAVELIN_APP_ID}.png)
  list(APPEND icon_files ${file})
  list(APPEND icon_arguments ${size} ${file})
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/48
          ${CMAKE_CURRENT_BINARY_DIR}/icons/128
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:export_icon>
          ${icon_arguments}
  DEPENDS export_icon
  COMMENT "Painting the program icon as PNG")
add_custom_target(icon_pngs ALL DEPENDS ${icon_files})

install(TARGETS Tavelin tavelin-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVELIN_CALC_COMPLETION}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tavelin-calc)
install(FILES ${TAVELIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVELIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVELIN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TAVELIN_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the changelog are installed compressed, as Debian
# wants them: gzip -9n stores no file name and no time.
find_program(GZIP gzip REQUIRED)
set(compressed_documents)
foreach(document ${CMAKE_CURRENT_SOURCE_DIR}/Tavelin.1
                 ${TAVELIN_CALC_MANUAL} ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
  get_filename_component(name ${document} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${GZIP} -9nc ${document} > ${compressed}
    DEPENDS ${document} $<$<STREQUAL:${name},tavelin-calc.1>:command_texts>
    COMMENT "Compressing ${name}")
  list(APPEND compressed_documents ${compressed})
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed_documents})
add_dependencies(compressed_documents command_texts)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Tavelin.1.gz ${CMAKE_CURRENT_BINARY_DIR}/tavelin-calc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavelin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavelin)
set(CPACK_PACKAGE_VENDOR "Tavelin")
set(CPACK_PACKAGE_CONTACT "The Tavelin developers <developers@tavelin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact coil and LC resonance calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavelin computes the inductance of a cylindrical coil and the resonance\nfrequency of an LC tank, with metric prefix letters and exact digits.\ntavelin-calc solves the same formulas on the command line for C, L,\nturns or length, with Nagaoka's model for short coils and standard\npart values.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Library dependencies come from the binary; the fonts the window asks for
# by name are added here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Qt's Wayland plugin, so that a Wayland session runs the window natively
# instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
