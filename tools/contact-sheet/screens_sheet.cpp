/*
 * Builds one PNG out of many screenshots. Each path is read and shrunk to the cell width before
 * the next is opened, so one full-size picture at a time is held in memory. Only when all the
 * cells exist are the row heights known, and from them the sheet's size. The sheet is then filled
 * with the ground colour and the cells are copied over it. A screenshot that cannot be read ends
 * the run before anything is written.
 */
#include "screens_sheet.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/image.h"

namespace dravelin {
namespace {

constexpr int kGap = 12;
constexpr std::uint8_t kGround[4] = {18, 20, 24, 255};

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // Top row first.
};

bool Read(const std::string& path, Shot& shot) {
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the rest of the code
    // can count on RGBA; channels receives the file's own number and is not used.
    stbi_uc* pixels = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 4);
    if (!pixels) return false;
    shot.rgba.assign(pixels, pixels + static_cast<std::size_t>(shot.width) * shot.height * 4);
    stbi_image_free(pixels);
    return true;
}

// The average of the source pixels under each target pixel, so that thin lines and text stay legible.
Shot Shrink(const Shot& from, int width) {
    Shot to;
    // A shot is never enlarged: one 300 wide in a 480 cell stays 300, and the ground shows to its
    // right.
    to.width = std::min(width, from.width);
    // A 1920x1080 shot at width 480 gets 1080 * 480 / 1920 = 270 rows. A very flat one, such as
    // 2000x2, would round down to none, so one row is the least.
    to.height = std::max(1, from.height * to.width / from.width);
    to.rgba.resize(static_cast<std::size_t>(to.width) * to.height * 4);
    for (int y = 0; y < to.height; ++y) {
        // From 1080 rows to 270, target row 1 averages source rows 4 to 7. At least one row is
        // taken, which keeps count above zero for the division below.
        const int y0 = y * from.height / to.height, y1 = std::max(y0 + 1, (y + 1) * from.height / to.height);
        for (int x = 0; x < to.width; ++x) {
            const int x0 = x * from.width / to.width, x1 = std::max(x0 + 1, (x + 1) * from.width / to.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = &from.rgba[(static_cast<std::size_t>(sy) * from.width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* q = &to.rgba[(static_cast<std::size_t>(y) * to.width + x) * 4];
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return to;
}

}  // namespace

int WriteScreensSheet(int columns, int cellWidth, const std::string& out, const std::vector<std::string>& shots) {
    // Status 2 means unusable arguments, 1 a file that could not be read or written. The check
    // also guards the divisions by columns below.
    if (columns <= 0 || cellWidth <= 0 || shots.empty()) return 2;
    std::vector<Shot> cells;
    for (const std::string& path : shots) {
        Shot shot;
        if (!Read(path, shot)) {
            std::fprintf(stderr, "%s could not be read\n", path.c_str());
            return 1;
        }
        cells.push_back(Shrink(shot, cellWidth));
    }
    // Rounds up, so 7 shots in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    std::vector<int> rowHeight(rows, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        rowHeight[i / columns] = std::max(rowHeight[i / columns], cells[i].height);
    }
    Image sheet;
    // There is a gap before the first column and after each one: 3 columns of 480 make 12 + 3 *
    // 492 = 1488.
    sheet.width = kGap + columns * (cellWidth + kGap);
    sheet.height = kGap;
    for (const int height : rowHeight) sheet.height += height + kGap;
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (std::size_t i = 0; i < sheet.rgba.size(); ++i) sheet.rgba[i] = kGround[i % 4];

    int top = kGap;  // From the top of the sheet.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row * columns + column);
            // The last row may be short; its empty places keep the ground.
            if (index >= cells.size()) break;
            const Shot& cell = cells[index];
            const int left = kGap + column * (cellWidth + kGap);
            for (int y = 0; y < cell.height; ++y) {
                // The image's rows run from the bottom up.
                const int sheetRow = sheet.height - 1 - (top + y);
                // Pixels replace the ground, alpha included, without blending. Shrink keeps a cell
                // within cellWidth, so a row cannot run into the next column.
                std::copy_n(&cell.rgba[static_cast<std::size_t>(y) * cell.width * 4], cell.width * 4,
                            &sheet.rgba[(static_cast<std::size_t>(sheetRow) * sheet.width + left) * 4]);
            }
        }
        top += rowHeight[row] + kGap;
    }
    return WritePng(out, sheet) ? 0 : 1;
}

}  // namespace dravelin
