#pragma once

#include <QString>

// The application version; published releases are compared against it.
extern const QString version;
