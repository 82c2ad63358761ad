#pragma once

#include <functional>

// Runs action inside QCoreApplication::exec() (quit() is ignored outside of it) and tells
// whether the action asked the application to quit. The quit request is swallowed, so the
// test process goes on either way.
bool quitRequestedBy(const std::function<void()> &action);
