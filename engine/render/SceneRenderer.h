#pragma once

#include "engine/render/AtlasDecoder.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/FrameRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine {

class Component;
class GameObject;
class Image;
class ParticleEffect;
class RenderTarget;
class SkeletonAnimation;
class Text;

// Draws the scenes into a render target: the 720x1280 canvas scaled uniformly to the target and
// centred between letterbox bars; the active objects in sibling order (a parent before its
// children, later siblings on top), each object's images, texts, skeletons and particles in the
// order its components were added; descendants of a RectMask clipped to its rectangle. Sprites
// are drawn straight from their atlases' pixels, scaled while drawing, turned ones from copies
// turned once (SpriteCache); what is hidden under opaque shapes drawn later, or outside its clip,
// is left out.
class SceneRenderer : public FrameRenderer {
public:
    // Draws into `target` with sprites of `sprites` (both must outlive the renderer), whose pixels
    // `atlases` decodes (nullptr: decoding starts now). Without a font, texts are not drawn.
    SceneRenderer(RenderTarget& target, const SpriteLibrary& sprites, std::optional<FontFile> font,
                  std::unique_ptr<AtlasDecoder> atlases = nullptr);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame of the scenes and shows it.
    void Render(const SceneManager& scenes) override;
    // Draws into `target` (which must outlive the renderer) from the next frame on, which is
    // drawn whole; the texts rasterised and the atlases decoded so far are kept. The game draws
    // its first frame off screen while its window opens, then turns to the window.
    void Retarget(RenderTarget& target) { _target = &target; }

    Color barColor{0, 0, 0, 1};                   // the letterbox bars
    Color backgroundColor{0.1f, 0.1f, 0.14f, 1};  // the canvas behind every object

    // The text pictures kept between frames; nullptr without a font.
    const TextCache* Texts() const { return _texts.get(); }
    // Where a text's glyphs are drawn: the lower-left and upper-right corners of the pixels its
    // glyphs cover, in the text object's own local space (canvas units, origin at its
    // rectangle's bottom-left), measured with the font the frames are drawn with. nullopt when
    // nothing would be drawn (no font, an empty or invisible text). The text is drawn once more
    // to measure it: for screen checks, not for frames.
    std::optional<std::pair<Vec2, Vec2>> TextArea(const Text& text);
    // Draw calls made so far.
    std::int64_t DrawCalls() const { return _painter.DrawCalls(); }
    // Shapes left out so far, being hidden or outside their clip.
    std::int64_t SkippedShapes() const { return _painter.Skipped(); }
    // The sprite pictures kept between frames.
    const SpriteCache& Sprites() const { return _spriteTextures; }

private:
    // What a component is to the renderer.
    enum class Role : std::uint8_t { None, Image, Text, Skeleton, Particles, Mask };
    // The role of a component, told once for each of its dynamic types: a dynamic_cast for each
    // component of each frame compares type names up the class tree.
    Role RoleOf(const Component& component);
    // Draws an active object and its descendants, clipped to `clip` (target pixels), under a
    // parent whose local-to-world matrix is `parentToWorld` (nullptr for a root).
    void DrawTree(const GameObject& object, const SDL_Rect& clip, const Affine2* parentToWorld);
    // Draws an image over its object's rectangle.
    void DrawImage(const Image& image);
    // Draws a text inside its object's rectangle.
    void DrawText(const Text& text);
    // A text's picture and its drawn corners in local space; nullopt when nothing is drawn.
    struct PlacedText {
        TextKey key;                 // what the picture is made of
        const TextTexture* texture;  // the glyphs
        Vec2 min;                    // lower-left corner in the text's local space
        Vec2 max;                    // upper-right corner
    };
    // Measures a text as DrawText draws it.
    std::optional<PlacedText> PlaceText(const Text& text);
    // Draws the bones' sprites of a skeleton.
    void DrawSkeleton(const SkeletonAnimation& skeleton);
    // Draws the live particles of an effect.
    void DrawParticles(const ParticleEffect& effect);
    // The target pixels of a local rectangle's corners (bottom-left, bottom-right, top-right,
    // top-left) through a local-to-world matrix.
    std::array<Vec2, 4> Corners(const Affine2& toWorld, Vec2 min, Vec2 max) const;
    // A picture region and the quad (target pixels) it is drawn onto.
    struct SpriteQuad {
        TextureRegion region;         // what is drawn
        std::array<Vec2, 4> corners;  // where: bottom-left, bottom-right, top-right, top-left
    };
    // The region to draw a sprite from onto a quad (a plain colour for no sprite), and the quad:
    // the one given, or for a turned quad (when `mayTurn`) the upright bounds of the sprite's
    // turned picture. nullopt when it cannot be drawn.
    std::optional<SpriteQuad> SpriteRegion(const Sprite* sprite, bool grey,
                                           const std::array<Vec2, 4>& corners, bool mayTurn);
    // The sprite of a name, with `found` false when a name is given that no atlas holds; nullptr
    // (and `found` true) for "".
    const Sprite* FindSprite(const std::string& name, bool& found) const;

    RenderTarget* _target;              // where frames are drawn
    const SpriteLibrary& _sprites;      // sprite names and rectangles
    SpriteCache _spriteTextures;        // the sprites' pictures
    Painter _painter;                   // draws the shapes
    std::unique_ptr<TextCache> _texts;  // text pictures; nullptr without a font
    CanvasScaler _canvas;               // canvas to target mapping of the frame being drawn
    Affine2 _toWorld;                   // local-to-world matrix of the object being drawn
    bool _presented = false;            // a frame was shown in the window (logged once)
    std::unordered_map<const std::type_info*, Role> _roles;  // the role of each type met
};

}  // namespace engine
