/*
 * Defines the global zjistijazyk declared in jazyk.h, with an empty body.
 */
#include "texts/jazyk.h"

#include "texts/uitexty.h"

void zjistijazyk() {}
