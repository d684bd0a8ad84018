#pragma once

#include <QString>

// A texture's name in plain words, in the user's language: "WATER" is "water".
QString TextureName(const QString &imageName);
