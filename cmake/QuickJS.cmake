# QuickJS is compiled from Debian's source package, which scripts/fetch-quickjs.sh unpacks.
set(QUICKJS_SOURCE_DIR "${CMAKE_SOURCE_DIR}/.deps/quickjs-2025.04.26"
    CACHE PATH "Unpacked QuickJS source tree")
if(NOT EXISTS "${QUICKJS_SOURCE_DIR}/quickjs.c")
  message(FATAL_ERROR "QuickJS source not found in ${QUICKJS_SOURCE_DIR}; run scripts/setup.sh (make run or make test do)")
endif()
file(READ "${QUICKJS_SOURCE_DIR}/VERSION" _qjs_version)
string(STRIP "${_qjs_version}" _qjs_version)

add_library(quickjs STATIC
  ${QUICKJS_SOURCE_DIR}/quickjs.c
  ${QUICKJS_SOURCE_DIR}/quickjs-libc.c
  ${QUICKJS_SOURCE_DIR}/libregexp.c
  ${QUICKJS_SOURCE_DIR}/libunicode.c
  ${QUICKJS_SOURCE_DIR}/cutils.c
  ${QUICKJS_SOURCE_DIR}/dtoa.c)
set_target_properties(quickjs PROPERTIES C_STANDARD 11 C_EXTENSIONS ON POSITION_INDEPENDENT_CODE ON)
target_compile_definitions(quickjs PRIVATE _GNU_SOURCE CONFIG_VERSION="${_qjs_version}")
# Optimised in every build type: the engine parses all terminal output, and at -O0 it is
# too slow for a usable terminal in Debug builds and tests.
target_compile_options(quickjs PRIVATE -w -fwrapv -O2)
if(VELMO_SANITIZE OR VELMO_FUZZ)
  # the engine is not ours to fix; AddressSanitizer still covers it
  target_compile_options(quickjs PRIVATE -fno-sanitize=undefined)
endif()
target_include_directories(quickjs SYSTEM PUBLIC "${QUICKJS_SOURCE_DIR}")
find_package(Threads REQUIRED)
target_link_libraries(quickjs PUBLIC m dl Threads::Threads)

# The build step that compiles the terminal scripts to bytecode (resources/CMakeLists.txt).
add_executable(velmo_jsc "${CMAKE_SOURCE_DIR}/tools/velmo_jsc.cpp")
target_link_libraries(velmo_jsc PRIVATE velmo_common quickjs Qt6::Core)
