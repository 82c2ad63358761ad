# Compiler settings shared by every target of ours; third-party code does not link this.
add_library(velmo_common INTERFACE)
target_compile_features(velmo_common INTERFACE cxx_std_17)
target_compile_options(velmo_common INTERFACE -Wall -Wextra -Wno-unused-parameter)


if(VELMO_SANITIZE)
  set(_velmo_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_velmo_san})
  add_link_options(${_velmo_san})
endif()

# Coverage for libFuzzer in every object of ours and of libssh2 (cmake/Libssh2.cmake); only the
# fuzz targets link libFuzzer's main.
if(VELMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMO_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(_velmo_fuzz_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(-fsanitize=fuzzer-no-link ${_velmo_fuzz_san})
  add_link_options(${_velmo_fuzz_san})
endif()
