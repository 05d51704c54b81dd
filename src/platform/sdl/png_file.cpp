// Frames as PNG files, encoded here with zlib and written only into regular
// files.

#include "platform/sdl/png_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/regular_file.h"

namespace sdl {

namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>(v >> shift & 0xFF));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t from = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + from);
    put32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - from))));
}

}  // namespace

std::string pngFile(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    const int w = rgba->w, h = rgba->h;
    // Each row: its filter (none), then its pixels as R, G, B, A.
    std::vector<Bytef> raw;
    raw.reserve(static_cast<std::size_t>(h) * (1 + 4 * static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        const auto* row = static_cast<const Bytef*>(rgba->pixels) + y * rgba->pitch;
        raw.insert(raw.end(), row, row + 4 * w);
    }
    SDL_FreeSurface(rgba);
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::string idat(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(idat.data()), &packed, raw.data(),
                  static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    idat.resize(packed);
    std::string header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string out = "\x89PNG\r\n\x1a\n";
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

std::string savePng(SDL_Surface* surface, const std::string& file) {
    const std::string bytes = pngFile(surface);
    if (bytes.empty()) return "cannot encode the picture";
    // Only a regular file is written: a fifo or a device named there is
    // refused, not waited on.
    std::string problem;
    std::FILE* out = platform::openRegularForWriting(file, problem);
    if (!out) return problem;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        problem = std::strerror(errno);
    // The last bytes reach the file only as it closes: a full disk shows there.
    if (std::fclose(out) != 0 && problem.empty()) problem = std::strerror(errno);
    return problem;
}

}  // namespace sdl
