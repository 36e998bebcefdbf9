# Signs a Windows program in place with osslsigncode (Authenticode, SHA-256):
#   cmake -DFILE=exe -DPKCS12=p12 -DPASSWORD_FILE=file [-DTIMESTAMP_URL=url]
#         -DOSSLSIGNCODE=tool -P sign-file.cmake
# osslsigncode reads the password from the file (-readpass): it is never on a
# command line, in the log or in the CMake cache. A file signed before has its
# signature removed first, so signing again replaces it.
foreach(required FILE PKCS12 PASSWORD_FILE OSSLSIGNCODE)
  if(NOT ${required})
    message(FATAL_ERROR "sign-file.cmake: ${required} is not set")
  endif()
endforeach()
foreach(input ${FILE} ${PKCS12} ${PASSWORD_FILE})
  if(NOT EXISTS ${input})
    message(FATAL_ERROR "sign-file.cmake: no such file: ${input}")
  endif()
endforeach()

set(unsigned ${FILE}.unsigned)
set(signed ${FILE}.signed)
file(REMOVE ${unsigned} ${signed})
execute_process(COMMAND ${OSSLSIGNCODE} remove-signature -in ${FILE} -out ${unsigned}
  RESULT_VARIABLE removed OUTPUT_QUIET ERROR_QUIET)
if(NOT removed EQUAL 0)
  file(COPY_FILE ${FILE} ${unsigned})
endif()

set(timestamp "")
if(TIMESTAMP_URL)
  set(timestamp -ts ${TIMESTAMP_URL})
endif()
execute_process(
  COMMAND ${OSSLSIGNCODE} sign -pkcs12 ${PKCS12} -readpass ${PASSWORD_FILE} -h sha256
          -n "VarloSetup" ${timestamp} -in ${unsigned} -out ${signed}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE ${unsigned})
if(NOT status EQUAL 0)
  file(REMOVE ${signed})
  message(FATAL_ERROR "Signing ${FILE} failed:\n${output}")
endif()
file(RENAME ${signed} ${FILE})
message(STATUS "Signed ${FILE}")
