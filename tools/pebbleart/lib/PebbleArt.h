#pragma once
// Writes Gravelon's rock content into a program folder: "3ds\<model>.3ds" for
// every rock model and "Textures\<name>.jpg" for every stone texture. The
// same folder gets the same bytes on every run.
#include <QString>

#include <stdexcept>

struct EPebbleArt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws EPebbleArt naming the file that could not be written.
void WritePebbleArt(const QString &programFolder);
