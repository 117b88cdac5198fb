# SPDX-License-Identifier: GPL-3.0-or-later
# The facts of a build that the program, its desktop files, its manual pages,
# its package and its tests all state: the version (the project's VERSION,
# the release's date YY.MM.DD), the application's name (the project's name:
# the window's class, the data and settings folders), the command's name and
# the application id, which names the desktop entry, the icon and the
# metadata. Set here only; the code reads them from the generated header
# quorvane_version.h in QUORVANE_BUILD_FACTS_DIR, the other files have them
# written in by configure_file, the test scripts take them as arguments.
set(QUORVANE_ID com.example.Quorvane)
set(QUORVANE_COMMAND quorvane)
set(QUORVANE_RELEASE_DATE
  "20${PROJECT_VERSION_MAJOR}-${PROJECT_VERSION_MINOR}-${PROJECT_VERSION_PATCH}")

set(QUORVANE_BUILD_FACTS_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane_version.h.in
  ${QUORVANE_BUILD_FACTS_DIR}/quorvane_version.h @ONLY)
