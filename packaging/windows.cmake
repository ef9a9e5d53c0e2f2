# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: the program and its console calculator with the licence and
# README, as an installer (NSIS) and as a portable zip, both made by `cpack`
# in the Windows tree.
install(TARGETS Tavelin tavelin-calc RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Tavelin)
set(CPACK_PACKAGE_VENDOR "The Tavelin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact coil and LC resonance calculator")
set(CPACK_PACKAGE_FILE_NAME Tavelin-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tavelin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tavelin)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start menu entry "Tavelin" and the entry under "Apps & features".
set(CPACK_PACKAGE_EXECUTABLES Tavelin Tavelin)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# And "Tavelin Entwurf", which opens the design window.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Tavelin Entwurf.lnk' '$INSTDIR\\\\Tavelin.exe' '--entwurf'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Tavelin Entwurf.lnk'")
set(CPACK_NSIS_DISPLAY_NAME Tavelin)
set(CPACK_NSIS_PACKAGE_NAME Tavelin)
set(CPACK_NSIS_INSTALLED_ICON_NAME Tavelin.exe)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/app/resources/Tavelin.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/app/resources/Tavelin.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program: it writes to the 64-bit registry
# and Program Files, and runs where 32-bit programs cannot.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# CPack keeps the install folder under Software\<vendor>\<key> and removes
# only the key; the uninstaller removes the vendor's key too, once empty.
set(registry_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX '${registry_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${registry_key}'")
set(CPACK_STRIP_FILES ON)
include(CPack)
