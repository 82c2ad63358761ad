/*
 * Defines the release string declared in Version.h.
 */
#include "Version.h"

const QString version = QStringLiteral("1.2.2");
