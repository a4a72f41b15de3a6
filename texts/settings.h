#pragma once
// The settings store: the one registry object and the key of the program's settings.
#include "platform/registry.h"

inline const QString kSettingsKey = QStringLiteral("Software\\Vrok");

// The registry object the windows share (opened and closed around each use).
extern kx::Registry registr;

// Reads one value of Software\Vrok (empty when missing) / writes one.
QString nastaveni(const QString &name);
void zapisnastaveni(const QString &name, const QString &value);
