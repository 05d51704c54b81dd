// The game's typeface through SDL_ttf, opened on the first text and kept at every
// size asked for.

#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "platform/regular_file.h"

namespace sdl {

Fonts::Fonts(std::string path, std::ostream& err) : err_(err) {
    if (path.empty()) {
        regular_ = kDefaultFont;
        bold_ = kDefaultBoldFont;
    } else {
        regular_ = bold_ = std::move(path);
    }
}

void Fonts::start() {
    if (started_) return;
    started_ = true;
    if (TTF_Init() != 0) {
        err_ << "carpark: cannot start the font library (" << TTF_GetError()
             << "); text will not be drawn\n";
        return;
    }
    ttf_ = true;
    // Opening one size proves the file is a usable font.
    std::string problem;
    if (TTF_Font* probe = open(regular_, 12, problem)) {
        TTF_CloseFont(probe);
        available_ = true;
    } else {
        err_ << "carpark: cannot open the font " << regular_ << " (" << problem
             << "); text will not be drawn. Install fonts-dejavu-core or pass --font FILE\n";
    }
}

bool Fonts::available() {
    start();
    return available_;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit. Sizes that failed to open are stored as null and
    // skipped.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

// Only a regular file is opened: a fifo named as the font is refused, not
// waited on.
TTF_Font* Fonts::open(const std::string& path, int pixels, std::string& problem) {
    std::FILE* f = platform::openRegularForReading(path, problem);
    if (!f) return nullptr;
    SDL_RWops* in = SDL_RWFromFP(f, SDL_TRUE);
    if (!in) {
        std::fclose(f);
        problem = SDL_GetError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontRW(in, 1, pixels);  // closes `in` either way
    if (!font) problem = TTF_GetError();
    return font;
}

TTF_Font* Fonts::get(int pixels, bool bold) {
    if (!available()) return nullptr;
    pixels = std::clamp(pixels, 4, 400);
    const auto key = std::make_pair(pixels, bold);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    std::string problem;
    TTF_Font* font = bold && bold_ != regular_ ? open(bold_, pixels, problem) : nullptr;
    const bool fromRegular = !font;
    if (!font) font = open(regular_, pixels, problem);
    // Without a bold face of its own, the regular one is emboldened.
    if (font && bold && fromRegular) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_[key] = font;
    return font;
}

}  // namespace sdl
