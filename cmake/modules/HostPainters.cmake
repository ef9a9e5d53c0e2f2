# SPDX-License-Identifier: GPL-3.0-or-later
# Debian has Qt neither for Windows nor for WebAssembly: those trees take
# the artwork and the icon from the painters of a native build of this
# tree, the same pixels the Qt window shows. Sets TAVELIN_EXPORT_ARTWORK
# and TAVELIN_EXPORT_ICON.
set(TAVELIN_HOST_BUILD "" CACHE PATH
    "A native build of this tree whose tools paint the artwork and the icon")
find_program(TAVELIN_EXPORT_ARTWORK export_artwork PATHS ${TAVELIN_HOST_BUILD}/ui/artwork
             NO_DEFAULT_PATH REQUIRED)
find_program(TAVELIN_EXPORT_ICON export_icon PATHS ${TAVELIN_HOST_BUILD}/packaging
             NO_DEFAULT_PATH REQUIRED)
