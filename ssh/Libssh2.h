#pragma once

// The one way into libssh2: the library is built from the source in .deps (cmake/Libssh2.cmake).
// An older system copy of the headers must never stand in for it: 1.10 cannot sign with
// rsa-sha2-256/512, and its structures would not match the library we link.
#include <libssh2.h>

static_assert(LIBSSH2_VERSION_NUM >= 0x010b01, "libssh2 headers older than 1.11.1: the system copy was picked up");
