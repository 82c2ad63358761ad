# Compiler settings shared by every target of ours; third-party code does not link this.
add_library(velmo_common INTERFACE)
target_compile_features(velmo_common INTERFACE cxx_std_17)
target_compile_options(velmo_common INTERFACE -Wall -Wextra -Wno-unused-parameter)


if(VELMO_SANITIZE)
  set(_velmo_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_velmo_san})
  add_link_options(${_velmo_san})
endif()
