#pragma once

#include <QString>

// The files of a directory whose names the file system's encoding cannot
// spell (say CP932 bytes from an archive made on Windows, on a UTF-8
// system). Qt leaves such names out of its listings and could not open them
// by a decoded name anyway, so the chooser can only say how many there are.
// This is the one place that reads raw directory entries.
int unspellableFileNames(const QString &directory);
