# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its template: the list of every file
# in the site, and a cache name made of the hash of all their contents, so
# that any new version of any file makes a new cache that replaces the old.
#   cmake -DSITE=... -DTEMPLATE=sw.js.in -P write_service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(TAVELIN_SITE_FILES "  './',\n")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND TAVELIN_SITE_FILES "  './${name}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 TAVELIN_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
