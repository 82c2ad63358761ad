/*
 * Holds the single registered ThemeApplier, or null before any registration.
 */
#include "ThemeApplier.h"

namespace {
ThemeApplier *s_applier = nullptr;
}

ThemeApplier *ThemeApplier::instance()
{
    return s_applier;
}

void ThemeApplier::setInstance(ThemeApplier *applier)
{
    s_applier = applier;
}
