# The Ed25519 key that signs published releases. Its public half is compiled into VelmoShell and
# VelmoUpdater, which refuse release documents and packages it did not sign.
#
# -DVELMO_RELEASE_KEY=<public key, PEM> makes a release build. Without it the build is a test
# build: it makes a throwaway key pair of its own in the build folder (the tests sign with its
# private half), accepts plain http update addresses and lets tests name the folder of the
# package tools. A test build is never packaged.
set(VELMO_RELEASE_KEY "" CACHE FILEPATH "Public key (PEM) of the release signing key; empty makes a test build")

if(VELMO_RELEASE_KEY)
  set(VELMO_TEST_BUILD OFF)
  set(VELMO_RELEASE_PUBLIC_KEY "${VELMO_RELEASE_KEY}")
  if(VELMO_BUILD_TESTS)
    message(FATAL_ERROR "The tests sign releases with a test build's own key; configure a release build with -DVELMO_BUILD_TESTS=OFF")
  endif()
else()
  set(VELMO_TEST_BUILD ON)
  set(_key_dir "${CMAKE_BINARY_DIR}/test-release-key")
  set(VELMO_TEST_SIGNING_KEY "${_key_dir}/private.pem")
  set(VELMO_RELEASE_PUBLIC_KEY "${_key_dir}/public.pem")
  if(NOT EXISTS "${VELMO_RELEASE_PUBLIC_KEY}")
    find_program(VELMO_OPENSSL openssl REQUIRED)
    file(MAKE_DIRECTORY "${_key_dir}")
    execute_process(COMMAND "${VELMO_OPENSSL}" genpkey -algorithm ed25519 -out "${VELMO_TEST_SIGNING_KEY}"
                    RESULT_VARIABLE _genkey)
    execute_process(COMMAND "${VELMO_OPENSSL}" pkey -in "${VELMO_TEST_SIGNING_KEY}" -pubout
                            -out "${VELMO_RELEASE_PUBLIC_KEY}"
                    RESULT_VARIABLE _pubkey)
    if(NOT _genkey EQUAL 0 OR NOT _pubkey EQUAL 0)
      file(REMOVE "${VELMO_RELEASE_PUBLIC_KEY}")
      message(FATAL_ERROR "Could not make the test build's release key with ${VELMO_OPENSSL}")
    endif()
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VELMO_RELEASE_PUBLIC_KEY}")
