# Builds the diskette folder afresh: cmake -D DISKETTE=... -D INSTALLER=... -D PROGRAM=...
# -D COMPANION=... -D HISTORY_YEARS=... -D HISTORY_DATA=... -D DOS_TEXT=... -D DIST=...
# -D DOCUMENTS=a;b;c -P make_diskette.cmake
file(REMOVE_RECURSE ${DISKETTE})
set(program_dir ${DISKETTE}/quintob2)
file(MAKE_DIRECTORY ${program_dir}/samstag ${program_dir}/mittwa ${program_dir}/mittwb
                    ${program_dir}/erfindung)

# The installer is built as quintob2-installieren (its name in the package); on the diskette it
# is the installer.
file(COPY_FILE ${INSTALLER} ${DISKETTE}/installer)
file(COPY ${PROGRAM} ${COMPANION} DESTINATION ${program_dir})

foreach(document ${DOCUMENTS})
  execute_process(COMMAND ${DOS_TEXT} ${DIST}/${document} ${program_dir}/${document}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${document} could not be converted")
  endif()
endforeach()

# The history years up to 1995 from the project's draw record: samstag 1955-1995, and the
# Wednesday draws A and B of mittwa and mittwb 1986-1995 (from 4 June 1986).
execute_process(COMMAND ${HISTORY_YEARS} ${HISTORY_DATA} ${program_dir} 1995 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the history years could not be written from ${HISTORY_DATA}")
endif()
