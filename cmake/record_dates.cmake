# The dates of the public draw record, per draw type, as a table in the core library: the draw
# calendar counts the weeks of every year up to the record's last draw by them.
set(RECORD_DATES_SOURCE ${CMAKE_BINARY_DIR}/generated/record_dates.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HISTORY_DATA})
foreach(kind samstag mittwa mittwb)
  file(STRINGS ${HISTORY_DATA} lines REGEX "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9];${kind};")
  list(TRANSFORM lines REPLACE "^([0-9]+)-([0-9]+)-([0-9]+);.*$" "\\1\\2\\3")
  list(SORT lines)
  list(JOIN lines ",\n    " RECORD_DATES_${kind})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/record_dates.cpp.in ${RECORD_DATES_SOURCE} @ONLY)
