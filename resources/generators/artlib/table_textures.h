// Procedural table backgrounds: ten textures (baize, felt, wood, marble, silk, leather, linen,
// velvet, paper, damask) made from noise, fibres and woven or painted layers, first as a field
// of brightness and then coloured in any colour, darker towards the corners, with a little
// dither so that no band shows. Every texture looks the same at every size: its features are
// laid out in shares of the picture, only finer where the picture is larger.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <vector>

namespace falbrin::art {

enum class Texture { Baize, Felt, Wood, Marble, Silk, Leather, Linen, Velvet, Paper, Damask };
inline constexpr std::array<Texture, 10> kTextures{
    Texture::Baize,   Texture::Felt,  Texture::Wood,   Texture::Marble, Texture::Silk,
    Texture::Leather, Texture::Linen, Texture::Velvet, Texture::Paper,  Texture::Damask};

/// The brightness of a texture at every pixel (1 is the colour itself), and how far the
/// texture lightens its colour towards white (marble and paper are pale).
struct TextureField {
    int width = 0;
    int height = 0;
    double pale = 0;
    std::vector<float> light;
};

/// The brightness field of a texture at the given size.
TextureField MakeTextureField(Texture texture, int width, int height);

/// The ground colour of table background colour 0..6: green, red, orange-brown, olive-yellow,
/// teal, navy and violet (the program's window colours, lighter and livelier).
QColor BackgroundColour(int colour);

/// The field coloured in the given colour (RGB32).
QImage ColourTexture(const TextureField& field, const QColor& colour);

}  // namespace falbrin::art
