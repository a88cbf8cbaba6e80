/*
 * Draws a scene by walking its object trees, parents before children, and handing each enabled
 * image, text, skeleton and particle effect to a painter as textured quads or polygons. Drawing
 * works in three spaces: an object's local space, the canvas, and screen pixels, with the canvas
 * mapping set from the frame's size before anything is placed. The tree walk leaves the current
 * object's matrix in a shared member that the drawing methods read, so they only make sense while
 * that object is being visited. Pixels reach the target when the painter is flushed at the end of
 * the walk, and the areas it reports as changed are then presented.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/render/FillShape.h"
#include "engine/render/GreyScale.h"
#include "engine/render/QuadTurn.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TurnedPicture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Greys the colour only. A sprite's own pixels are greyed through the flag in its region, while
// text needs nothing more because this colour is what its texture is made with.
Color Tint(const Graphic& graphic) {
    return graphic.grey ? GreyScale::Of(graphic.color) : graphic.color;
}

// PlaceText uses the same numbers as multipliers for the free space, so 0, 1 and 2 must keep
// meaning left, centre and right in both places.
LineAlign LineAlignOf(const Text& text) {
    switch (text.HorizontalAlign()) {
        case 1:
            return LineAlign::Center;
        case 2:
            return LineAlign::Right;
        default:
            return LineAlign::Left;
    }
}

// The smallest pixel rectangle holding every corner, cut to `clip`.
SDL_Rect ClipOf(const std::array<Vec2, 4>& corners, const SDL_Rect& clip) {
    // Starting from a real corner, not from zero, keeps the box from stretching to the screen's
    // origin.
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // Rounds outwards so that partly covered pixels stay inside: edges at 10.4 and 20.2 give x 10
    // and width 21 - 10 = 11. A turned rectangle therefore clips to its upright bounds, not to its
    // slanted edges.
    const SDL_Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                       static_cast<int>(std::ceil(right) - std::floor(left)),
                       static_cast<int>(std::ceil(bottom) - std::floor(top))};
    // When the two do not overlap, the width or height ends up zero or less, which DrawTree takes
    // as nothing to draw.
    SDL_Rect cut{clip.x, clip.y, 0, 0};
    SDL_IntersectRect(&box, &clip, &cut);
    return cut;
}

// The corners (bottom-left, bottom-right, top-right, top-left) of an upright rectangle of whole
// pixels whose centre is nearest `centre`.
std::array<Vec2, 4> UprightCorners(Vec2 centre, int width, int height) {
    // Rounds the edge, not the centre, so both sides fall on whole pixels and the size stays
    // exact: centre 10 with width 5 gives 7.5, rounded to 8, and a right edge of 13. Screen y
    // grows downwards, so the bottom is the larger value.
    const float left = std::round(centre.x - static_cast<float>(width) * 0.5f);
    const float top = std::round(centre.y - static_cast<float>(height) * 0.5f);
    const float right = left + static_cast<float>(width);
    const float bottom = top + static_cast<float>(height);
    return {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
}

// The pixels of a picture `size` large drawn at `drawn` (nearest pixel) that can show its
// inked rectangle `inked`: the rectangle scaled, a pixel wider on each side for the rounding.
SDL_Rect ScaledInk(const SDL_Rect& inked, SDL_Point size, SDL_Point drawn) {
    // An empty rectangle must leave here unchanged, since the margin added below would give it
    // pixels. At an unchanged size there is no rounding to allow for.
    if (inked.w <= 0 || inked.h <= 0 || (size.x == drawn.x && size.y == drawn.y)) {
        return inked;
    }
    // Works on one axis. Ink from 10, 20 long, in a picture of 100 drawn at 50 has scale 0.5:
    // first is 5 - 1 = 4, end is 15 + 1 = 16, count is 12. Both ends are held within 0 and the
    // drawn size.
    const auto span = [](int start, int length, int from, int to, int& first, int& count) {
        const double scale = static_cast<double>(to) / from;
        first = std::max(0, static_cast<int>(std::floor(start * scale)) - 1);
        const int end = std::min(to, static_cast<int>(std::ceil((start + length) * scale)) + 1);
        count = std::max(0, end - first);
    };
    SDL_Rect scaled{};
    span(inked.x, inked.w, size.x, drawn.x, scaled.x, scaled.w);
    span(inked.y, inked.h, size.y, drawn.y, scaled.y, scaled.h);
    return scaled;
}

// Maps an object's pivot-centred local space (skeletons, particles) to the world, given the
// object's own local-to-world matrix.
Affine2 PivotMatrix(const Affine2& toWorld, const RectTransform& transform) {
    // The translation applies first, then the object's matrix. With a size of 100 by 50 and a
    // pivot of 0.5, 0.5, the local point 0, 0 lands at 50, 25 of the object's rectangle.
    return toWorld * Affine2::Translation(Vec2::Scale(transform.pivot, transform.Size()));
}

}  // namespace

// The target is kept by address, so it must outlive the renderer. Without a decoder passed in, one
// is made over the same sprites; without a font there is no text cache, and PlaceText then places
// no text at all.
SceneRenderer::SceneRenderer(RenderTarget& target, const SpriteLibrary& sprites,
                             std::optional<FontFile> font, std::unique_ptr<AtlasDecoder> atlases)
    : _target(&target),
      _sprites(sprites),
      _spriteTextures(atlases ? std::move(atlases) : std::make_unique<AtlasDecoder>(sprites)) {
    if (font) {
        _texts = std::make_unique<TextCache>(*font);
    }
}

SceneRenderer::~SceneRenderer() = default;

// Composes and shows one frame. A target that gives no pixels skips the drawing, but the text
// cache still has its frame ended.
void SceneRenderer::Render(const SceneManager& scenes) {
    bool kept = false;
    const FramePixels frame = _target->Frame(kept);
    if (frame.pixels) {
        // Must come before Offset and Scale are read, here and in the drawing methods, because
        // they follow from the window's size.
        _canvas.SetWindowSize(frame.width, frame.height);
        const Vec2 origin = _canvas.Offset();
        const SDL_Rect canvas{
            static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
            static_cast<int>(std::lround(RectTransform::kCanvasWidth * _canvas.Scale())),
            static_cast<int>(std::lround(RectTransform::kCanvasHeight * _canvas.Scale()))};
        const SDL_Rect whole{0, 0, frame.width, frame.height};
        Color bars = barColor;
        Color background = backgroundColor;
        // Forces both colours opaque, whatever alpha they were set to, so the two fills cover
        // every pixel of the frame.
        bars.a = background.a = 1;
        _painter.SetClip(whole);
        _painter.FillRect(whole, bars);
        // From here on drawing is held to the canvas area, so objects reaching past its edge
        // cannot paint over the bars.
        _painter.SetClip(canvas);
        _painter.FillRect(canvas, background);
        for (const GameObject* root : scenes.DrawOrder()) {
            DrawTree(*root, canvas, nullptr);
        }
        // The painter learns here whether the pixels still hold the last frame. Changed is read
        // only after this, as it describes the frame just flushed.
        _painter.Flush(frame, kept);
        _target->Present(_painter.Changed());
        if (!_presented && _target->Window()) {
            _presented = true;
            Log::Info("First frame presented");
        }
    }
    if (_texts) {
        _texts->EndFrame();
    }
}

// Runs the chain of casts once for each concrete component type and remembers the answer. Derived
// classes get the role of the base they match, and a type matching nothing stays cached as None,
// so it is not tried again.
SceneRenderer::Role SceneRenderer::RoleOf(const Component& component) {
    const auto [role, added] = _roles.try_emplace(&typeid(component), Role::None);
    if (added) {
        if (dynamic_cast<const Image*>(&component)) {
            role->second = Role::Image;
        } else if (dynamic_cast<const Text*>(&component)) {
            role->second = Role::Text;
        } else if (dynamic_cast<const SkeletonAnimation*>(&component)) {
            role->second = Role::Skeleton;
        } else if (dynamic_cast<const ParticleEffect*>(&component)) {
            role->second = Role::Particles;
        } else if (dynamic_cast<const RectMask*>(&component)) {
            role->second = Role::Mask;
        }
    }
    return role->second;
}

// Draws an object's own components, then its children over them, within the clip it is given. An
// inactive object ends the walk for its whole subtree. A null parent matrix marks a root, whose
// local matrix is already its world matrix.
void SceneRenderer::DrawTree(const GameObject& object, const SDL_Rect& clip,
                             const Affine2* parentToWorld) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // As RectTransform::WorldMatrix makes it, without going up the parents again for each object.
    const RectTransform& rect = object.Transform();
    const Affine2 toWorld =
        parentToWorld ? *parentToWorld * rect.LocalMatrix() : rect.LocalMatrix();
    // Each nested call overwrites this member, so the components must be drawn before the children
    // are visited. The local copy stays valid for the children's parent pointer.
    _toWorld = toWorld;
    SDL_Rect inner = clip;
    const auto& components = object.Components();
    // A mask cuts its own object's components as well as its children. Nested masks can only
    // shrink the area, because each is intersected with the clip from above.
    if (std::any_of(components.begin(), components.end(),
                    [this](const auto& c) { return RoleOf(*c) == Role::Mask; })) {
        inner = ClipOf(Corners(toWorld, {0, 0}, rect.Size()), clip);
    }
    // Nothing below can show either, since children inherit this clip, so the whole subtree is
    // dropped.
    if (inner.w <= 0 || inner.h <= 0) {
        return;
    }
    // Set for each object, because the sibling drawn before may have left a narrower clip in the
    // painter.
    _painter.SetClip(inner);
    for (const auto& component : components) {
        if (!component->Enabled()) {
            continue;
        }
        // The static casts below rely on RoleOf having confirmed the type with a dynamic cast.
        switch (RoleOf(*component)) {
            case Role::Image:
                DrawImage(static_cast<const Image&>(*component));
                break;
            case Role::Text:
                DrawText(static_cast<const Text&>(*component));
                break;
            case Role::Skeleton:
                DrawSkeleton(static_cast<const SkeletonAnimation&>(*component));
                break;
            case Role::Particles:
                DrawParticles(static_cast<const ParticleEffect&>(*component));
                break;
            case Role::None:
            case Role::Mask:
                break;
        }
    }
    for (const auto& child : object.Children()) {
        DrawTree(*child, inner, &toWorld);
    }
}

// Gives the corners in the order bottom-left, bottom-right, top-right, top-left of local space,
// the same order UprightCorners uses, so either result can be paired with a region.
std::array<Vec2, 4> SceneRenderer::Corners(const Affine2& toWorld, Vec2 min, Vec2 max) const {
    return {_canvas.CanvasToScreen(toWorld.Apply({min.x, min.y})),
            _canvas.CanvasToScreen(toWorld.Apply({max.x, min.y})),
            _canvas.CanvasToScreen(toWorld.Apply({max.x, max.y})),
            _canvas.CanvasToScreen(toWorld.Apply({min.x, max.y}))};
}

// Separates two cases that both return null: an empty name sets `found` to true and means a plain
// shape without a picture, while a name the library does not know sets it to false and callers
// draw nothing.
const Sprite* SceneRenderer::FindSprite(const std::string& name, bool& found) const {
    const Sprite* sprite = name.empty() ? nullptr : _sprites.Find(name);
    found = name.empty() || sprite;
    return sprite;
}

// Pairs a sprite with the corners it should be drawn at, which may differ from those passed in. No
// sprite gives an empty region on the same corners; nullopt means the picture could not be had or
// none of its ink would show.
std::optional<SceneRenderer::SpriteQuad> SceneRenderer::SpriteRegion(
    const Sprite* sprite, bool grey, const std::array<Vec2, 4>& corners, bool mayTurn) {
    if (!sprite) {
        return SpriteQuad{TextureRegion{}, corners};
    }
    // The picture drawn at `width` x `height`, all of it.
    const auto regionOf = [grey](const SpritePicture& picture, int width, int height) {
        const SDL_Rect& own = picture.picture;
        return TextureRegion{picture.image,
                             own,
                             width,
                             height,
                             0,
                             0,
                             static_cast<float>(width),
                             static_cast<float>(height),
                             picture.opaque,
                             ScaledInk(picture.inked, {own.w, own.h}, {width, height}),
                             grey,
                             picture.generation,
                             {}};
    };
    // An axis-aligned quad draws the sprite scaled to its size. A turned one (when allowed)
    // draws the sprite turned at that size into its turned bounds (TurnedPicture), upright with
    // their centre on the quad's to the nearest pixel; a turn that rounds to none makes it the
    // axis-aligned quad there. Anything else maps the sprite whole onto triangles.
    std::array<Vec2, 4> shown = corners;
    std::optional<QuadTurn> turn;
    if (mayTurn && !Painter::AlignedRect(corners)) {
        turn = QuadTurn::Of(corners);
    }
    if (turn && turn->turn == PictureTurn{}) {
        shown = UprightCorners(turn->centre, turn->width, turn->height);
    }
    const SpritePicture* picture = _spriteTextures.Upright(*sprite);
    if (!picture) {
        return std::nullopt;
    }
    // The region's width and height fields keep the size before the turn, while w and h take the
    // larger turned bounds, which are also the size of the upright quad returned.
    if (turn && turn->turn != PictureTurn{}) {
        const TurnedPicture turned(picture->picture, turn->width, turn->height, turn->turn);
        const SDL_Point bounds = turned.Bounds();
        TextureRegion region = regionOf(*picture, turn->width, turn->height);
        region.w = static_cast<float>(bounds.x);
        region.h = static_cast<float>(bounds.y);
        const SDL_Rect& own = picture->picture;
        const SDL_Rect& inked = picture->inked;
        // The inked rectangle is relative to the picture, but Covering is given image coordinates:
        // a picture at 64, 32 with ink at 3, 4 passes 67, 36.
        region.inked = turned.Covering({own.x + inked.x, own.y + inked.y, inked.w, inked.h});
        if (region.inked.w <= 0) {
            return std::nullopt;  // nothing of it shows
        }
        region.turn = turn->turn;
        return SpriteQuad{region, UprightCorners(turn->centre, bounds.x, bounds.y)};
    }
    // With no aligned rectangle the region keeps the sprite's own size, and the quad's corners do
    // the scaling and turning.
    const std::optional<SDL_Rect> drawn = Painter::AlignedRect(shown);
    return SpriteQuad{
        regionOf(*picture, drawn ? drawn->w : sprite->w, drawn ? drawn->h : sprite->h), shown};
}

// Draws a sprite or a plain colour over the object's rectangle, whole or cut to the filled part. A
// named sprite that is missing draws nothing, not a plain rectangle.
void SceneRenderer::DrawImage(const Image& image) {
    const Color tint = Tint(image);
    const float fill = image.ClampedFill();
    bool found = false;
    const Sprite* sprite = FindSprite(image.sprite, found);
    if (tint.a <= 0 || fill <= 0 || !found) {
        return;
    }
    const RectTransform& rect = image.Object().Transform();
    Vec2 min{0, 0};
    Vec2 max = rect.Size();
    if (image.preserveAspect && sprite) {
        // Takes the smaller ratio so the sprite fits both ways, then centres it: a 50 by 50 sprite
        // in 200 by 100 gets min(4, 2) = 2, is shown at 100 by 100, and spans x from 50 to 150.
        const float fit =
            std::min(max.x / static_cast<float>(sprite->w), max.y / static_cast<float>(sprite->h));
        const Vec2 shown{static_cast<float>(sprite->w) * fit, static_cast<float>(sprite->h) * fit};
        min = (max - shown) * 0.5f;
        max = min + shown;
    }
    const Affine2& toWorld = _toWorld;
    // Turned pictures are allowed only for a whole image. Their region covers the turned bounds,
    // so cutting it by fractions of the image's rectangle would pick the wrong part.
    const bool whole = fill >= 1;
    const auto drawn = SpriteRegion(sprite, image.grey, Corners(toWorld, min, max), whole);
    if (!drawn) {
        return;
    }
    if (whole) {
        _painter.DrawQuad(drawn->region, drawn->corners, tint);
        return;
    }
    const TextureRegion& region = drawn->region;
    const Vec2 span = max - min;
    if (image.fillMethod == FillMethod::Radial360) {
        std::vector<Vec2> points;
        // The pie's points are fractions of the rectangle. They are scaled into screen points here
        // and passed unscaled as the matching places in the picture, so both lists must keep the
        // same order and length.
        for (const Vec2& f : FillShape::Pie(fill)) {
            points.push_back(_canvas.CanvasToScreen(toWorld.Apply(min + Vec2::Scale(f, span))));
        }
        _painter.DrawPolygon(region, points, FillShape::Pie(fill), tint);
        return;
    }
    const auto [low, high] = FillShape::Box(image.fillMethod, fill);
    TextureRegion shown = region;
    shown.x += region.w * low.x;
    shown.w = region.w * (high.x - low.x);
    // Fractions count up from the bottom but picture rows run down, hence the flip. Filling the
    // bottom quarter of a region 80 high, low 0 and high 0.25, starts 60 rows down and takes 20.
    shown.y += region.h * (1 - high.y);
    shown.h = region.h * (high.y - low.y);
    _painter.DrawQuad(
        shown, Corners(toWorld, min + Vec2::Scale(low, span), min + Vec2::Scale(high, span)), tint);
}

// Finds the text's texture and where it sits in the object's local space. Both DrawText and
// TextArea go through it, so a measured area matches what is drawn. The canvas scale must already
// be set.
std::optional<SceneRenderer::PlacedText> SceneRenderer::PlaceText(const Text& text) {
    const Color tint = Tint(text);
    if (!_texts || tint.a <= 0 || text.text.empty()) {
        return std::nullopt;
    }
    const float scale = _canvas.Scale();
    const Vec2 size = text.Object().Transform().Size();
    // Text is made at screen resolution: size 24 at scale 1.5 asks for 36 pixels. A wrap width of
    // 0 means no wrapping, so a wrapped text gets at least 1. Alpha is left out of the key, so
    // fading a text keeps using the same texture.
    const TextKey key{text.text,
                      std::max(1, static_cast<int>(std::lround(text.fontSize * scale))),
                      text.wrap ? std::max(1, static_cast<int>(size.x * scale)) : 0,
                      LineAlignOf(text),
                      {Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b)}};
    const TextTexture* texture = _texts->Get(key);
    if (!texture) {
        return std::nullopt;
    }
    const Vec2 shown{texture->width / scale, texture->height / scale};
    // The alignment number times half the free space gives the offset: 300 wide with 100 shown
    // gives 0, 100 or 200. Vertically the number is reversed, as 0 is the top and local y runs up.
    // Text larger than its rectangle makes the free space negative and overhangs.
    const float x = (size.x - shown.x) * 0.5f * static_cast<float>(text.HorizontalAlign());
    const float y = (size.y - shown.y) * 0.5f * static_cast<float>(2 - text.VerticalAlign());
    return PlacedText{key, texture, {x, y}, Vec2{x, y} + shown};
}

// Measures the inked part of a text in its object's local space, as lowest and highest corner;
// nullopt when there is no text placed or no ink.
std::optional<std::pair<Vec2, Vec2>> SceneRenderer::TextArea(const Text& text) {
    // This can be called outside Render, so it sets the canvas from the target's current size
    // itself.
    _canvas.SetWindowSize(_target->Width(), _target->Height());
    const std::optional<PlacedText> placed = PlaceText(text);
    const std::optional<TextInk> ink = placed ? _texts->Ink(placed->key) : std::nullopt;
    if (!ink) {
        return std::nullopt;
    }
    // The texture's rows run down from its top edge, local space up from its bottom edge.
    const float scale = _canvas.Scale();
    // With scale 2, a top edge at 30 and ink 20 high starting 5 rows down, the lowest y is 30 - 25
    // / 2 = 17.5 and the highest is 27.5.
    const Vec2 min{placed->min.x + static_cast<float>(ink->x) / scale,
                   placed->max.y - static_cast<float>(ink->y + ink->height) / scale};
    const Vec2 size{static_cast<float>(ink->width) / scale,
                    static_cast<float>(ink->height) / scale};
    return std::pair{min, min + size};
}

void SceneRenderer::DrawText(const Text& text) {
    const std::optional<PlacedText> placed = PlaceText(text);
    if (!placed) {
        return;
    }
    const TextTexture& texture = *placed->texture;
    const TextureRegion region{&texture.image,
                               {0, 0, texture.width, texture.height},
                               texture.width,
                               texture.height,
                               0,
                               0,
                               static_cast<float>(texture.width),
                               static_cast<float>(texture.height),
                               false,
                               {},
                               false,
                               texture.generation,
                               {}};
    // The texture already holds the text's colour, so the tint is white and carries only the alpha
    // that the key leaves out.
    _painter.DrawQuad(region, Corners(_toWorld, placed->min, placed->max), {1, 1, 1, Tint(text).a});
}

// Draws the bones in list order, later ones over earlier ones. The same index picks a bone's
// record, its matrix and its pose, so the three must stay in step.
void SceneRenderer::DrawSkeleton(const SkeletonAnimation& animation) {
    const Skeleton* skeleton = animation.GetSkeleton();
    if (!skeleton || animation.color.a <= 0) {
        return;
    }
    const Affine2 base = PivotMatrix(_toWorld, animation.Object().Transform());
    const auto& bones = skeleton->Data().Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneRecord& setup = bones[i].setup;
        // Unlike images and particles, a bone with an empty sprite name draws nothing instead of a
        // plain quad.
        const Sprite* sprite = setup.sprite.empty() ? nullptr : _sprites.Find(setup.sprite);
        if (!sprite) {
            continue;
        }
        // A size of zero or less falls back to the sprite's own on that axis alone. The halves are
        // measured from the bone's origin, so the sprite is centred on it.
        const Vec2 half = Vec2{setup.width > 0 ? setup.width : static_cast<float>(sprite->w),
                               setup.height > 0 ? setup.height : static_cast<float>(sprite->h)} *
                          0.5f;
        const auto corners =
            Corners(base * skeleton->BoneMatrix(static_cast<int>(i)), Vec2{0, 0} - half, half);
        if (auto drawn = SpriteRegion(sprite, false, corners, true)) {
            Color tint = animation.color;
            tint.a *= skeleton->Pose()[i].alpha;
            _painter.DrawQuad(drawn->region, drawn->corners, tint);
        }
    }
}

// Draws each particle as a square centred on its position, in the space around the object's pivot.
// An empty sprite name gives plain coloured squares; an unknown one draws none of them.
void SceneRenderer::DrawParticles(const ParticleEffect& effect) {
    if (effect.Particles().empty()) {
        return;
    }
    bool found = false;
    const Sprite* sprite = FindSprite(effect.sprite, found);
    if (!found) {
        return;
    }
    const Affine2 base = PivotMatrix(_toWorld, effect.Object().Transform());
    for (const Particle& particle : effect.Particles()) {
        // SizeOf is the full side, so a size of 8 reaches 4 each way from the position. Particles
        // have no turn of their own here and follow the object's matrix.
        const Vec2 half = Vec2{1, 1} * (effect.SizeOf(particle) * 0.5f);
        const auto corners = Corners(base, particle.position - half, particle.position + half);
        if (auto drawn = SpriteRegion(sprite, false, corners, true)) {
            _painter.DrawQuad(drawn->region, drawn->corners, effect.ColorOf(particle));
        }
    }
}

}  // namespace engine
