#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelin::intro {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;
inline constexpr int kFramesPerSecond = 30;
inline constexpr double kLengthSeconds = 2.0;

// Draws the intro's pictures: a streak of light crosses the dark, the name appears behind it, a glint runs over the
// letters and the picture fades to black. Each frame is RGBA, top row first.
class IntroFrames {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit IntroFrames(const std::string& fontPath);

    std::vector<std::uint8_t> At(double seconds) const;

    struct Rgb {
        float r, g, b;
    };

private:
    struct Glyphs {
        int width = 0, height = 0;
        std::vector<float> coverage;  // 0..1, top row first.
    };
    static Glyphs Rasterise(const std::string& fontPath, const std::string& text, int pixelHeight);

    Glyphs title_;
    Glyphs subtitle_;
    std::vector<Rgb> background_;
};

}  // namespace dravelin::intro
