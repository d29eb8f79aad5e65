# The distribution diskette: <build>/diskette with the installer at its root and quintob2/
# holding the program, the companion, the three documents (code page 437, CR LF) and the year
# files of the distributed history, written from the project's file of public draw records.
# `cmake --install` writes it to a folder; cpack packs it.
add_executable(dos_text tools/dos_text.cpp)
target_link_libraries(dos_text PRIVATE qcharset quintob2_flags)
set_target_properties(dos_text PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_executable(history_years tools/history_years.cpp)
target_link_libraries(history_years PRIVATE qcore quintob2_flags)
set_target_properties(history_years PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The record's cross-check against its sources (figures in dist/history/README.md):
# build/<preset>/tools/record_check dist/history
add_executable(record_check tools/record_check.cpp)
target_link_libraries(record_check PRIVATE qcore quintob2_flags)
set_target_properties(record_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(DISKETTE_DIR ${CMAKE_BINARY_DIR}/diskette)
set(DISKETTE_DOCUMENTS anleit1.txt Anleit2.txt Readme.txt)
list(TRANSFORM DISKETTE_DOCUMENTS PREPEND ${CMAKE_SOURCE_DIR}/dist/ OUTPUT_VARIABLE diskette_sources)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/diskette.stamp
  COMMAND ${CMAKE_COMMAND}
          -D DISKETTE=${DISKETTE_DIR}
          -D INSTALLER=$<TARGET_FILE:installer>
          -D PROGRAM=$<TARGET_FILE:quintob2>
          -D COMPANION=$<TARGET_FILE:quintob2-werkzeug>
          -D HISTORY_YEARS=$<TARGET_FILE:history_years>
          -D HISTORY_DATA=${HISTORY_DATA}
          -D DOS_TEXT=$<TARGET_FILE:dos_text>
          -D DIST=${CMAKE_SOURCE_DIR}/dist
          "-DDOCUMENTS=${DISKETTE_DOCUMENTS}"
          -P ${CMAKE_SOURCE_DIR}/cmake/make_diskette.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/diskette.stamp
  DEPENDS installer quintob2 quintob2-werkzeug dos_text history_years ${HISTORY_DATA} ${diskette_sources} ${CMAKE_SOURCE_DIR}/cmake/make_diskette.cmake
  COMMENT "Assembling the diskette in ${DISKETTE_DIR}"
  VERBATIM)
add_custom_target(diskette ALL DEPENDS ${CMAKE_BINARY_DIR}/diskette.stamp)

# A plain `cmake --install` and the archive write the diskette alone; the Debian package's
# parts (cmake/package.cmake) are left out of both.
install(DIRECTORY ${DISKETTE_DIR}/ DESTINATION . USE_SOURCE_PERMISSIONS COMPONENT diskette)
