#pragma once

// Pictures saved as PNG files (8-bit RGBA), written here with zlib, so the
// game needs no image library to save a frame.

#include <SDL.h>

#include <string>

namespace sdl {

// The surface as a PNG file's bytes; empty if it cannot be read.
std::string pngFile(SDL_Surface* surface);

// Writes the surface as a PNG file; returns an error text, empty on success.
// The file is written whole or reported: a full disk shows as it closes.
std::string savePng(SDL_Surface* surface, const std::string& file);

}  // namespace sdl
