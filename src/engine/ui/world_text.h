#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace dravelin {

class SpriteRenderer;
class Texture;

// A line of text that hangs in the world and faces the camera, such as a name over a car. It draws through a sprite
// on its object, so it is sorted and hazed with the scene; the picture is made again only when the text changes.
class WorldText : public Component {
public:
    FontStyle style = FontStyle::Bold;
    Color color = kWhite;
    float heightMetres = 0.4f;  // Of a line, from the lowest descender to the highest ascender.

    const std::string& Content() const { return text_; }
    void SetContent(std::string text);

    // The picture's size in pixels; zero while there is no text.
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

protected:
    void OnEnable() override;

private:
    void Refresh();

    std::string text_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::shared_ptr<Texture> picture_;
    Ref<SpriteRenderer> sprite_;
};

}  // namespace dravelin
