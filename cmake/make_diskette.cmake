# Builds the diskette folder afresh: cmake -D DISKETTE=... -D INSTALLER=... -D PROGRAM=...
# -D DOS_TEXT=... -D DIST=... -D DOCUMENTS=a;b;c -P make_diskette.cmake
file(REMOVE_RECURSE ${DISKETTE})
set(program_dir ${DISKETTE}/quintob2)
file(MAKE_DIRECTORY ${program_dir}/samstag ${program_dir}/mittwa ${program_dir}/mittwb
                    ${program_dir}/erfindung)

file(COPY ${INSTALLER} DESTINATION ${DISKETTE})
file(COPY ${PROGRAM} DESTINATION ${program_dir})

foreach(document ${DOCUMENTS})
  execute_process(COMMAND ${DOS_TEXT} ${DIST}/${document} ${program_dir}/${document}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${document} could not be converted")
  endif()
endforeach()

# The history years; the player enters the draws with "Neue Ziehung".
foreach(year RANGE 1955 1995)
  file(WRITE ${program_dir}/samstag/${year} "")
endforeach()
foreach(year RANGE 1986 1995)
  file(WRITE ${program_dir}/mittwa/${year} "")
  file(WRITE ${program_dir}/mittwb/${year} "")
endforeach()
