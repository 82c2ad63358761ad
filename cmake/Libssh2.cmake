# libssh2 is built from Debian's newer source package, which scripts/fetch-libssh2.sh unpacks and
# patches: the release's own 1.10 cannot sign with rsa-sha2-256/512. Built apart as a static library
# (OpenSSL, zlib) so its options and install rules stay out of our build; nothing may use the system's.
include(ExternalProject)
set(LIBSSH2_SOURCE_DIR "${CMAKE_SOURCE_DIR}/.deps/libssh2-1.11.1-1+deb13u2"
    CACHE PATH "Unpacked and patched libssh2 source tree")
if(NOT EXISTS "${LIBSSH2_SOURCE_DIR}/.patched")
  message(FATAL_ERROR "libssh2 source not found in ${LIBSSH2_SOURCE_DIR}; run scripts/setup.sh (make run or make test do)")
endif()
file(GLOB _libssh2_own_patches "${CMAKE_SOURCE_DIR}/scripts/patches/libssh2/*.patch")
set(_libssh2_applied "")
if(EXISTS "${LIBSSH2_SOURCE_DIR}/.own-patches")
  file(STRINGS "${LIBSSH2_SOURCE_DIR}/.own-patches" _libssh2_applied)
endif()
foreach(_patch IN LISTS _libssh2_own_patches)
  get_filename_component(_patch_name "${_patch}" NAME)
  if(NOT _patch_name IN_LIST _libssh2_applied)
    message(FATAL_ERROR "libssh2 in ${LIBSSH2_SOURCE_DIR} lacks ${_patch_name}; run scripts/setup.sh (make run or make test do)")
  endif()
endforeach()

set(_libssh2_build_dir "${CMAKE_BINARY_DIR}/libssh2")
# The fuzz build looks into libssh2 too: a fault in its parsers must show there.
set(_libssh2_c_flags "")
if(VELMO_FUZZ)
  set(_libssh2_c_flags "-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer")
endif()
set(_libssh2_archive "${_libssh2_build_dir}/src/libssh2.a")
# Only the static library is built and nothing installed (no tools, manual pages or examples).
ExternalProject_Add(libssh2_build
  SOURCE_DIR "${LIBSSH2_SOURCE_DIR}"
  BINARY_DIR "${_libssh2_build_dir}"
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
    -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}
    "-DCMAKE_C_FLAGS=${_libssh2_c_flags}"
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON
    -DBUILD_STATIC_LIBS=ON
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_EXAMPLES=OFF
    -DBUILD_TESTING=OFF
    -DCRYPTO_BACKEND=OpenSSL
    -DENABLE_ZLIB_COMPRESSION=ON
    -DENABLE_DEBUG_LOGGING=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target libssh2_static
  BUILD_BYPRODUCTS "${_libssh2_archive}"
  UPDATE_COMMAND ""
  INSTALL_COMMAND ""
  # a patch applied in place later must reach the library
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD OFF)

# Headers straight from the source tree (they need nothing generated), so they exist at configure
# time and come before the system include directory.
add_library(libssh2 STATIC IMPORTED GLOBAL)
add_dependencies(libssh2 libssh2_build)
set_target_properties(libssh2 PROPERTIES
  IMPORTED_LOCATION "${_libssh2_archive}"
  INTERFACE_INCLUDE_DIRECTORIES "${LIBSSH2_SOURCE_DIR}/include"
  INTERFACE_LINK_LIBRARIES "OpenSSL::Crypto;ZLIB::ZLIB")
