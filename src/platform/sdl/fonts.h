#pragma once

// The game's typeface through SDL_ttf: DejaVu Sans from Debian, or the player's
// own font, opened only from a regular file.

#include <iosfwd>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace sdl {

// Where Debian's fonts-dejavu-core puts the game's typeface.
inline const std::string kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The game's typeface at the pixel sizes asked for. With a font that cannot
// be opened it says so once on `err` and offers no text: the game still runs.
// The font library starts when text is first asked for, not before.
class Fonts {
public:
    // An empty path means DejaVu Sans (and its bold) at the Debian path; a
    // font of the player's choice serves for bold too, emboldened.
    Fonts(std::string path, std::ostream& err);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool available();
    // The font at `pixels` high, or null without a font.
    TTF_Font* get(int pixels, bool bold);

private:
    void start();
    // The font at `pixels` high, or null with the reason in `problem`.
    TTF_Font* open(const std::string& path, int pixels, std::string& problem);

    std::string regular_;
    std::string bold_;
    std::ostream& err_;
    bool started_ = false;
    bool available_ = false;
    bool ttf_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace sdl
