# Signing VarloSetup.exe when a vendor gives a key (README: signing). The
# cache keeps the paths of the key and of the password file, never the password.
if(VARLO_SIGN_PKCS12)
  if(NOT VARLO_SIGN_PASSWORD_FILE)
    message(FATAL_ERROR "VARLO_SIGN_PKCS12 needs VARLO_SIGN_PASSWORD_FILE, a file holding its password")
  endif()
  find_program(VARLO_OSSLSIGNCODE osslsigncode REQUIRED)
  set(signed_stamp ${CMAKE_BINARY_DIR}/VarloSetup.signed.stamp)
  add_custom_command(OUTPUT ${signed_stamp}
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:VarloSetup> -DPKCS12=${VARLO_SIGN_PKCS12}
            -DPASSWORD_FILE=${VARLO_SIGN_PASSWORD_FILE} -DTIMESTAMP_URL=${VARLO_SIGN_TIMESTAMP_URL}
            -DOSSLSIGNCODE=${VARLO_OSSLSIGNCODE} -P ${CMAKE_SOURCE_DIR}/cmake/sign-file.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${signed_stamp}
    DEPENDS VarloSetup ${VARLO_SIGN_PKCS12} ${VARLO_SIGN_PASSWORD_FILE} ${CMAKE_SOURCE_DIR}/cmake/sign-file.cmake
    COMMENT "Signing VarloSetup.exe"
    VERBATIM)
  add_custom_target(varlo_sign ALL DEPENDS ${signed_stamp})
endif()
