/*
 * Makes sprites from data written in place or from a resource path. Wherever there is data it goes
 * through one reader, which checks its fields and finds the picture. A path without a sprite
 * document falls back to a bare picture with the default look, and gives null if there is none.
 */
#include "engine/canvas/Sprite.h"

#include "engine/Scene.h"

namespace engine {
namespace {

/// Empty when there is none.
std::string FindPicture(const Resources& resources, std::string_view path) {
    // An SVG wins over a PNG of the same path.
    const auto drawing = resources.FindResource(path, ".svg");
    return drawing ? *drawing : resources.FindResource(path, ".png").value_or("");
}

// Without a slash `rfind` gives npos, which wraps to 0 when 1 is added, so the whole path is kept.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::shared_ptr<Sprite> ReadSprite(const Data& data, std::string name) {
    data.AllowOnly({"Picture", "Tint", "Text", "TextColor", "Box", "Style", "Name"});
    auto sprite = std::make_shared<Sprite>();
    if (const Data* path = data.Find("Picture")) {
        sprite->Picture = FindPicture(Resources::Current(), path->Text());
        if (sprite->Picture.empty()) path->Fail("no such picture: " + path->Text());
        // Data written in place brings no name, so the picture lends its own; a "Name" field
        // overrides either.
        if (name.empty()) name = LastPart(path->Text());
    }
    sprite->SpriteName = DecodedOr(data, "Name", name);
    sprite->Tint = DecodedOr(data, "Tint", sprite->Tint);
    sprite->Caption = DecodedOr(data, "Text", sprite->Caption);
    sprite->CaptionColor = DecodedOr(data, "TextColor", sprite->CaptionColor);
    sprite->CaptionBox = DecodedOr(data, "Box", sprite->CaptionBox);
    sprite->Style = DecodedOr(data, "Style", sprite->Style);
    // Put as a negation so that NaN fails too. Painting a caption divides by the box's width.
    if (!(sprite->CaptionBox.x > 0 && sprite->CaptionBox.y > 0)) data.Fail("the box must have a size");
    return sprite;
}

} // namespace

std::shared_ptr<void> AssetKind<Sprite>::FromData(const Data& data) { return ReadSprite(data, {}); }

std::shared_ptr<void> AssetKind<Sprite>::FromPath(Resources& resources, std::string_view path) {
    if (const Document* document = resources.FindDocument(Format("resources/{}{}", path, Sprite::Extension))) {
        return ReadSprite(document->Root(), LastPart(path));
    }
    const Sprite sprite{.SpriteName = LastPart(path), .Picture = FindPicture(resources, path)};
    return sprite.Picture.empty() ? nullptr : std::make_shared<Sprite>(sprite);
}

} // namespace engine
