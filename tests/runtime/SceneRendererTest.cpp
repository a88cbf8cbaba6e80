/*
 * Draws small scenes with SceneRenderer into software targets and checks the pixels that come out,
 * singly, by counting, or by comparing whole frames. The fixture writes a small atlas, loads it
 * and joins a game, a target and a renderer; its tests add objects to the game, call Render and
 * read pixels back, mostly through At, which maps canvas points to target pixels. Changes to
 * objects show up at the next Render, but a destroyed object goes only when the game is stepped.
 * The last test works without the fixture and follows a wide frame into a PNG and back.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Pixel;

namespace {

// "pair" covers the same pixels as "red" and "blue" together. Its two halves differ in colour, so
// a test can see which way round it was drawn.
constexpr const char* kAtlas = R"({"image": "test.png", "sprites": [
    {"name": "red", "x": 0, "y": 0, "w": 4, "h": 4},
    {"name": "blue", "x": 4, "y": 0, "w": 4, "h": 4},
    {"name": "pair", "x": 0, "y": 0, "w": 8, "h": 4}]})";

// Writes an 8x4 atlas: left half red, right half blue.
void WriteAtlasImage(const std::filesystem::path& file) {
    // RGBA32 means the bytes lie in the order R, G, B, A on every platform. The rectangles must
    // match the sprite positions in the atlas description.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 4, 4};
    SDL_Rect right{4, 0, 4, 4};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// Compares colour only; alpha is ignored. The slack applies to each channel separately and absorbs
// rounding in blending, such as a half-strength 255 coming out as 127 or 128.
bool Near(Pixel pixel, int r, int g, int b, int slack = 3) {
    return std::abs(pixel.r - r) <= slack && std::abs(pixel.g - g) <= slack &&
           std::abs(pixel.b - b) <= slack;
}

std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ", " + std::to_string(p.a) + ")";
}

// Types derived from drawn ones: drawn as their bases are.
class Badge : public engine::Image {};
class Viewport : public engine::RectMask {};

// A 360x800 target: the canvas is drawn at half size (360x640) between bars 80 pixels high.
class SceneRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // The description and the picture it names are both in place before LoadFolder reads the
        // folder, and the target exists before the renderer that is built on it.
        _assets.Write("sprites/test.json", kAtlas);
        WriteAtlasImage(engine::Resources::Root() / "sprites/test.png");
        _sprites.LoadFolder("sprites");
        _target = engine::RenderTarget::CreateSoftware(360, 800);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // missing target or renderer.
        ASSERT_NE(_target, nullptr);
        _renderer = std::make_unique<engine::SceneRenderer>(*_target, _sprites,
                                                            engine::FontLocator::FindDefault());
        // Black canvas and grey bars, so that a pixel tells whether it lies on an empty part of
        // the canvas or beside it.
        _renderer->backgroundColor = {0, 0, 0, 1};
        _renderer->barColor = {0.5f, 0.5f, 0.5f, 1};
    }

    // An image at a canvas rectangle given from the canvas's bottom-left corner.
    Image* AddImage(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    std::string sprite, Color color = {}) {
        // With a null parent the object becomes a root of the active scene, and its rectangle is
        // measured from the canvas. Otherwise it is measured from the parent's bottom-left corner.
        GameObject* object =
            parent ? parent->CreateChild(name) : _game.Scenes().Active().CreateObject(name);
        auto& rect = object->Transform();
        // Anchors and pivot all sit in the bottom-left corner, so the anchored position is simply
        // the lower-left corner and the size delta is the full size. Tests that turn an image move
        // the pivot to the middle afterwards and must then set the position again.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {w, h};
        auto* image = object->AddComponent<Image>();
        image->sprite = std::move(sprite);
        image->color = color;
        return image;
    }

    void Render() { _renderer->Render(_game.Scenes()); }
    // The target pixel over a canvas point (canvas units from the bottom-left).
    Pixel At(float canvasX, float canvasY) const {
        // Halves the coordinates, flips y and skips the upper bar. Canvas point (200, 200) becomes
        // pixel x 100 and y 80 + 1080 / 2 = 620.
        return _target->PixelAt(static_cast<int>(canvasX * 0.5f),
                                static_cast<int>(80 + (1280 - canvasY) * 0.5f));
    }

    // Members are destroyed in reverse order, so the renderer goes before the target and the
    // sprites it was given.
    zeph_test::TempAssets _assets;
    engine::SpriteLibrary _sprites;
    engine::Game _game;
    std::unique_ptr<engine::RenderTarget> _target;
    std::unique_ptr<engine::SceneRenderer> _renderer;
};

TEST_F(SceneRendererTest, LetterboxesTheCanvasAndDrawsImagesWhereTheirRectanglesAre) {
    AddImage(nullptr, "Plain", 100, 100, 200, 200, "", {0, 1, 0, 1});
    AddImage(nullptr, "Sprite", 400, 600, 100, 100, "red");
    Render();

    // The canvas takes rows 80 to 719 of the 800, so rows 40 and 760 lie in the bars. Bar colour
    // 0.5 comes out as about 128.
    EXPECT_TRUE(Near(_target->PixelAt(180, 40), 128, 128, 128)) << "bar above";
    EXPECT_TRUE(Near(_target->PixelAt(180, 760), 128, 128, 128)) << "bar below";
    EXPECT_TRUE(Near(At(600, 1000), 0, 0, 0)) << "canvas background";
    EXPECT_TRUE(Near(At(200, 200), 0, 255, 0)) << Describe(At(200, 200));
    EXPECT_TRUE(Near(At(450, 650), 255, 0, 0)) << Describe(At(450, 650));
    // The plain image ends at x 300 and the sprite at y 700, so both of these points lie 50 units
    // past an edge and must show the background.
    EXPECT_TRUE(Near(At(350, 200), 0, 0, 0)) << "right of the plain image";
    EXPECT_TRUE(Near(At(450, 750), 0, 0, 0)) << "above the sprite";
}

TEST_F(SceneRendererTest, LaterSiblingsDrawOnTopAndInactiveObjectsNotAtAll) {
    Image* below = AddImage(nullptr, "Below", 100, 100, 200, 200, "red");
    Image* above = AddImage(nullptr, "Above", 100, 100, 200, 200, "blue");
    // It has the same rectangle as the other two and comes last, so it would cover both in green
    // if it were drawn.
    Image* hidden = AddImage(nullptr, "Hidden", 100, 100, 200, 200, "", {0, 1, 0, 1});
    hidden->Object().SetActive(false);
    Render();
    EXPECT_TRUE(Near(At(200, 200), 0, 0, 255)) << Describe(At(200, 200));

    // Being first among its siblings now means being drawn first, so the red image covers it.
    above->Object().SetAsFirstSibling();
    Render();
    EXPECT_TRUE(Near(At(200, 200), 255, 0, 0)) << Describe(At(200, 200));

    // Disabling the component is enough to leave it out, with its object still active; the blue
    // image underneath shows again.
    below->SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(At(200, 200), 0, 0, 255)) << "a disabled image is not drawn";
}

TEST_F(SceneRendererTest, AppliesAlphaFillAndTheGreyMaterial) {
    // A green backdrop over the whole canvas. It gives the half-transparent image something to
    // blend with, and parts that a fill leaves out show as green rather than as the background.
    AddImage(nullptr, "Back", 0, 0, 720, 1280, "", {0, 1, 0, 1});
    AddImage(nullptr, "Half", 100, 100, 200, 200, "red", {1, 1, 1, 0.5f});
    Image* filled = AddImage(nullptr, "Filled", 400, 100, 200, 200, "red");
    // A quarter of 200 units fills x 400 to 450, starting from the left: 420 is inside and 520
    // beyond.
    filled->fillAmount = 0.25f;
    Image* vertical = AddImage(nullptr, "Vertical", 100, 600, 200, 200, "blue");
    vertical->fillMethod = engine::FillMethod::Vertical;
    // Half of 200 units fills y 600 to 700, starting from the bottom, so 640 is blue and 760 shows
    // the backdrop.
    vertical->fillAmount = 0.5f;
    Image* grey = AddImage(nullptr, "Grey", 400, 600, 200, 200, "red");
    grey->grey = true;
    Image* pie = AddImage(nullptr, "Pie", 100, 1000, 200, 200, "blue");
    // The pie's centre is at (200, 1100). A quarter of it must cover the part up and to the right
    // of the centre; the points checked to the upper left and lower right must stay green.
    pie->fillMethod = engine::FillMethod::Radial360;
    pie->fillAmount = 0.25f;
    Render();

    EXPECT_TRUE(Near(At(200, 200), 128, 128, 0))
        << "half red over green " << Describe(At(200, 200));
    EXPECT_TRUE(Near(At(420, 200), 255, 0, 0)) << "inside the filled quarter";
    EXPECT_TRUE(Near(At(520, 200), 0, 255, 0)) << "beyond the fill";
    EXPECT_TRUE(Near(At(200, 640), 0, 0, 255)) << "lower half of a vertical fill";
    EXPECT_TRUE(Near(At(200, 760), 0, 255, 0)) << "upper half of a vertical fill";
    // Grey keeps a colour's brightness rather than averaging its channels: pure red counts for
    // about 0.3, and 0.3 of 255 is about 76. An average would give 85.
    EXPECT_TRUE(Near(At(500, 700), 76, 76, 76)) << "grey red " << Describe(At(500, 700));
    EXPECT_TRUE(Near(At(250, 1150), 0, 0, 255)) << "the pie's top-right quarter";
    EXPECT_TRUE(Near(At(150, 1150), 0, 255, 0)) << "outside the pie";
    EXPECT_TRUE(Near(At(250, 1050), 0, 255, 0)) << "outside the pie";
}

TEST_F(SceneRendererTest, UnknownSpriteDrawsNothingAndIsLoggedOnce) {
    AddImage(nullptr, "Missing", 100, 100, 200, 200, "no_such_sprite");
    // The capture starts before the first frame, so it sees the errors of both. A count of one
    // shows that the second frame does not report the same name again.
    engine::LogCapture log;
    Render();
    Render();
    EXPECT_TRUE(Near(At(200, 200), 0, 0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_such_sprite"));
}

TEST_F(SceneRendererTest, MaskClipsDescendantsToItsRectangle) {
    // Fully transparent, so the viewport adds no colour of its own and the pixels checked come
    // from the content or the background.
    Image* viewport = AddImage(nullptr, "Viewport", 100, 100, 200, 200, "", {0, 0, 0, 0});
    viewport->Object().AddComponent<engine::RectMask>();
    // The content spans x 100 to 700 but its parent's mask ends at 300. The point at 450 is
    // therefore inside the content's own rectangle, and only the clipping can leave it black.
    AddImage(&viewport->Object(), "Content", 0, 0, 600, 200, "red");
    Render();
    EXPECT_TRUE(Near(At(250, 200), 255, 0, 0)) << "inside the mask";
    EXPECT_TRUE(Near(At(450, 200), 0, 0, 0)) << "outside the mask " << Describe(At(450, 200));
}

TEST_F(SceneRendererTest, ComponentsOfTypesDerivedFromDrawnOnesAreDrawnAsTheirBases) {
    // Two viewports of the same derived types, so the types are met more than once within a frame
    // as well as in the second frame.
    for (const float x : {100.0f, 400.0f}) {
        GameObject* viewport = _game.Scenes().Active().CreateObject("Viewport");
        viewport->Transform().anchorMin = viewport->Transform().anchorMax = {0, 0};
        viewport->Transform().pivot = {0, 0};
        viewport->Transform().anchoredPosition = {x, 100};
        viewport->Transform().sizeDelta = {200, 200};
        viewport->AddComponent<Viewport>();
        // 300 units wide in a viewport of 200, so the last 100 units must be cut off. The points
        // checked at x + 250 lie in that strip.
        Image* content = AddImage(viewport, "Content", 0, 0, 300, 200, "");
        // The plain image is switched off, so the red can only come from the Badge added to the
        // same object.
        content->SetEnabled(false);
        auto* badge = content->Object().AddComponent<Badge>();
        badge->sprite = "red";
    }
    Render();
    Render();  // the types' roles as they were learnt
    for (const float x : {100.0f, 400.0f}) {
        EXPECT_TRUE(Near(At(x + 50, 200), 255, 0, 0)) << "badge at " << x;
        EXPECT_TRUE(Near(At(x + 250, 150), 0, 0, 0))
            << "outside the viewport at " << x << " " << Describe(At(x + 250, 150));
    }
}

TEST_F(SceneRendererTest, DrawsRotatedImagesSkeletonBonesAndParticles) {
    Image* diamond = AddImage(nullptr, "Diamond", 100, 100, 200, 200, "red");
    // The centre stays at (200, 200) while the image turns about it. Its corners reach 100 * 1.414
    // = 141 units from the centre, so the point 130 above is red. The point (115, 115) lies 85
    // left and 85 down, a sum of 170, which is outside the diamond but inside the unturned square.
    diamond->Object().Transform().pivot = {0.5f, 0.5f};
    diamond->Object().Transform().anchoredPosition = {200, 200};
    diamond->Object().Transform().localRotation = 45;

    // Load is given the name without its extension, after the file has been written. The arm hangs
    // 100 units to the right of the root, so its 40 by 40 sprite is centred on canvas (460, 940).
    // The root names no sprite.
    _assets.Write("Spine/test_SkeletonData.json", R"({"bones": [{"name": "root"},
        {"name": "arm", "parent": "root", "x": 100, "sprite": "blue", "width": 40, "height": 40}]})");
    engine::GameObject* body = _game.Scenes().Active().CreateObject("Body");
    body->Transform().anchoredPosition = {0, 300};  // pivot at canvas (360, 940)
    ASSERT_TRUE(body->AddComponent<engine::SkeletonAnimation>()->Load("Spine/test_SkeletonData"));

    engine::GameObject* sparks = _game.Scenes().Active().CreateObject("Sparks");
    sparks->Transform().anchoredPosition = {0, -300};  // pivot at canvas (360, 340)
    auto* effect = sparks->AddComponent<engine::ParticleEffect>();
    // Start and end values are equal, so colour and size do not depend on the particle's age, and
    // with zero speed it stays at the pivot. One particle of size 30 reaches 15 units each way,
    // well short of the point 40 above.
    effect->startColor = effect->endColor = {0, 1, 0, 1};
    effect->startSize = effect->endSize = 30;
    effect->speedMin = effect->speedMax = 0;
    effect->burst = 1;
    effect->Play();
    Render();

    EXPECT_TRUE(Near(At(200, 200), 255, 0, 0)) << "the diamond's centre";
    EXPECT_TRUE(Near(At(200, 330), 255, 0, 0)) << "its top corner reaches 141 units up";
    EXPECT_TRUE(Near(At(115, 115), 0, 0, 0)) << "an unrotated corner stays empty";
    EXPECT_TRUE(Near(At(460, 940), 0, 0, 255)) << "the bone's sprite 100 units right";
    EXPECT_TRUE(Near(At(360, 940), 0, 0, 0)) << "the root bone draws nothing";
    EXPECT_TRUE(Near(At(360, 340), 0, 255, 0)) << "the particle at the pivot";
    EXPECT_TRUE(Near(At(360, 380), 0, 0, 0)) << "beyond the particle's size";
}

TEST_F(SceneRendererTest, ImagesTurnedByAQuarterTurnAreDrawnTurned) {
    // "pair" is red on its left half and blue on its right half.
    struct Case {
        float rotation;  // degrees counter-clockwise
        bool blueOnTop;  // where its right half ends up
    };
    // -90 and 270 are the same turn written differently and must give the same picture.
    for (const Case c : {Case{90, true}, Case{-90, false}, Case{270, false}}) {
        SCOPED_TRACE(c.rotation);
        Image* image = AddImage(nullptr, "Pair", 0, 0, 200, 100, "pair");
        engine::RectTransform& rect = image->Object().Transform();
        rect.pivot = {0.5f, 0.5f};
        // Centred on (360, 640), the 200 by 100 image covers x 310 to 410 and y 540 to 740 once
        // turned. The points 60 above and below the centre fall into different halves, and x 440
        // would be covered only if the image were still lying flat.
        rect.anchoredPosition = {360, 640};
        rect.localRotation = c.rotation;
        Render();
        EXPECT_TRUE(Near(At(360, 700), c.blueOnTop ? 0 : 255, 0, c.blueOnTop ? 255 : 0))
            << Describe(At(360, 700));
        EXPECT_TRUE(Near(At(360, 580), c.blueOnTop ? 255 : 0, 0, c.blueOnTop ? 0 : 255))
            << Describe(At(360, 580));
        EXPECT_TRUE(Near(At(440, 640), 0, 0, 0)) << "nothing left or right of the turned image";
        image->Object().Destroy();
        // Destroy takes effect at the end of a frame, so the step is needed before the next case;
        // otherwise the old image would be drawn along with the new one.
        _game.Step(0);
    }
}

// Turned and mirrored images are drawn from pictures turned once; red and blue must land where
// the turn puts the left and right halves of "pair".
TEST_F(SceneRendererTest, TurnedAndMirroredImagesPutEachHalfWhereTheTurnTakesIt) {
    // Blue starts 50 units right of the centre. Mirroring moves it to the left first, and the turn
    // is applied after that. For 45 degrees mirrored, (-50, 0) turns into (-35.4, -35.4). For -30
    // degrees unmirrored, (50, 0) turns into (43.3, -25).
    struct Case {
        float rotation;  // degrees counter-clockwise
        bool mirrored;   // scale -1 across
        float blueX;     // canvas offset from the centre where blue must be
        float blueY;
    };
    const float d = 35.355f;  // 50 units at 45 degrees
    for (const Case c : {Case{0, true, -50, 0}, Case{90, true, 0, -50}, Case{180, true, 50, 0},
                         Case{45, false, d, d}, Case{45, true, -d, -d},
                         Case{-30, false, 43.3f, -25}, Case{135, true, d, -d}}) {
        SCOPED_TRACE(testing::Message() << c.rotation << (c.mirrored ? " mirrored" : ""));
        Image* image = AddImage(nullptr, "Pair", 0, 0, 200, 100, "pair");
        engine::RectTransform& rect = image->Object().Transform();
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {360, 640};
        rect.localRotation = c.rotation;
        rect.localScale = {c.mirrored ? -1.0f : 1.0f, 1};
        // Nothing changes between the two frames, so the second must show the same pixels as the
        // first.
        for (int frame = 0; frame < 2; ++frame) {  // made for one frame, then kept
            Render();
            EXPECT_TRUE(Near(At(360 + c.blueX, 640 + c.blueY), 0, 0, 255))
                << Describe(At(360 + c.blueX, 640 + c.blueY));
            EXPECT_TRUE(Near(At(360 - c.blueX, 640 - c.blueY), 255, 0, 0))
                << Describe(At(360 - c.blueX, 640 - c.blueY));
            // The offset to blue turned by a quarter and doubled: 100 units from the centre across
            // the image's short side, which reaches only 50. For an offset of (-50, 0) the point
            // is 100 units below the centre.
            EXPECT_TRUE(Near(At(360 - c.blueY * 2, 640 + c.blueX * 2), 0, 0, 0))
                << "nothing beyond the image's short sides";
        }
        image->Object().Destroy();
        _game.Step(0);
    }
}

// Turned images are drawn straight from their atlas: each turn lands where it should, and no
// picture is kept per turn or size.
TEST_F(SceneRendererTest, TurnsOfAnImageAreDrawnFromItsAtlasWithoutCopies) {
    Image* image = AddImage(nullptr, "Turned", 300, 300, 120, 60, "pair");
    engine::RectTransform& rect = image->Object().Transform();
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {360, 640};
    // 30 and 31.4 are close but distinct turns, and 30 comes back at the end. A picture kept for
    // each turn would make the count below grow.
    for (const float rotation : {30.0f, 31.4f, 90.0f, 200.0f, 30.0f}) {
        SCOPED_TRACE(rotation);
        rect.localRotation = rotation;
        // The width changes with the turn, from 123 at 30 degrees to 140 at 200, so sizes differ
        // as well. Half the width is always above 60, which keeps the points 30 units from the
        // centre well inside their halves.
        rect.sizeDelta = {120 + rotation / 10, 60};
        Render();
        // "pair" is red on its left half and blue on its right: 30 units along the turned axis.
        const float turn = rotation * 3.14159265f / 180;
        // At 90 degrees this is the point (360, 670), with red opposite it at (360, 610).
        const Pixel blue = At(360 + 30 * std::cos(turn), 640 + 30 * std::sin(turn));
        const Pixel red = At(360 - 30 * std::cos(turn), 640 - 30 * std::sin(turn));
        EXPECT_TRUE(Near(blue, 0, 0, 255)) << Describe(blue);
        EXPECT_TRUE(Near(red, 255, 0, 0)) << Describe(red);
        EXPECT_EQ(_renderer->Sprites().Size(), 1) << "one picture, the sprite in its atlas";
    }
}

TEST_F(SceneRendererTest, DrawsTextGlyphsInTheirColour) {
    GameObject* object = _game.Scenes().Active().CreateObject("Label");
    object->Transform().sizeDelta = {600, 200};
    auto* text = object->AddComponent<engine::Text>();
    text->text = "金币 888";
    text->fontSize = 120;
    text->color = {1, 1, 0, 1};
    Render();
    // Fatal, since the text cache is read through this pointer below.
    ASSERT_NE(_renderer->Texts(), nullptr);

    // Count yellow pixels over the label's rectangle (canvas 60..660 x 540..740).
    int yellow = 0;
    // Canvas heights 740 and 540 become rows 80 + 270 and 80 + 370, and x 60 to 660 becomes 30 to
    // 330. The small slack counts nearly pure yellow, leaving out the blended edges of the glyphs.
    for (int y = 80 + 270; y < 80 + 370; ++y) {
        for (int x = 30; x < 330; ++x) {
            yellow += Near(_target->PixelAt(x, y), 255, 255, 0, 10) ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 500);
    // The one text of the scene is rasterised once in the first frame. Drawing it again unchanged
    // must add a hit and no miss.
    EXPECT_EQ(_renderer->Texts()->Misses(), 1);
    Render();
    EXPECT_EQ(_renderer->Texts()->Misses(), 1) << "the second frame reuses the texture";
    EXPECT_EQ(_renderer->Texts()->Hits(), 1);
}

TEST_F(SceneRendererTest, TextAreaIsWhereTheGlyphsAreDrawn) {
    GameObject* object = _game.Scenes().Active().CreateObject("Label");
    object->Transform().sizeDelta = {600, 300};
    auto* text = object->AddComponent<engine::Text>();
    text->text = "第1章 888";
    text->fontSize = 80;
    text->color = {1, 1, 0, 1};
    // The alignments push the text into opposite corners and the middle, so an area that ignored
    // the alignment could match at most one of them.
    for (const engine::TextAnchor alignment :
         {engine::TextAnchor::UpperLeft, engine::TextAnchor::MiddleCenter,
          engine::TextAnchor::LowerRight}) {
        text->alignment = alignment;
        Render();
        const auto area = _renderer->TextArea(*text);
        ASSERT_TRUE(area.has_value());
        // The glyph pixels, in the label's local space (canvas units from its bottom-left:
        // the label spans canvas 60..660 x 490..790, drawn at half size).
        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (int y = 0; y < 800; ++y) {
            for (int x = 0; x < 360; ++x) {
                // The wide slack also takes in partly covered edge pixels, which belong to the
                // extent of the glyphs. The whole target is searched, so glyphs drawn outside the
                // label would be found too.
                if (Near(_target->PixelAt(x, y), 255, 255, 0, 60)) {
                    const float localX = static_cast<float>(x) * 2 - 60;
                    // The reverse of At, less the label's corner. Row 325 gives 1280 - 490 - 490 =
                    // 300, the label's top edge; column 30 gives x 0, its left edge.
                    const float localY = 1280 - (static_cast<float>(y) - 80) * 2 - 490;
                    left = std::min(left, localX);
                    right = std::max(right, localX);
                    low = std::min(low, localY);
                    high = std::max(high, localY);
                }
            }
        }
        ASSERT_LT(left, right) << "the text is drawn";
        const auto [min, max] = *area;
        // These four checks demand that the area encloses the glyphs, give or take one target
        // pixel. The next four keep it from being much larger, so an answer of the whole label
        // would fail.
        EXPECT_LE(min.x, left + 2);
        EXPECT_GE(max.x, right - 2);
        EXPECT_LE(min.y, low + 2);
        EXPECT_GE(max.y, high - 2);
        // Tight around the glyphs, within a pixel of the half-size target (two canvas units).
        EXPECT_GE(min.x, left - 4);
        EXPECT_LE(max.x, right + 4);
        EXPECT_GE(min.y, low - 4);
        EXPECT_LE(max.y, high + 4);
    }
    // The area follows the text's present state: the change of alpha counts without another
    // Render.
    text->color.a = 0;
    EXPECT_FALSE(_renderer->TextArea(*text).has_value()) << "an invisible text is not drawn";
}

// The software target keeps its pixels, so later frames draw only what changed: after each
// change the frame must equal a drawing of everything by a new renderer.
TEST_F(SceneRendererTest, RedrawingOnlyWhatChangedGivesTheFrameOfAFullDrawing) {
    AddImage(nullptr, "Back", 0, 0, 720, 1280, "", {0.2f, 0.3f, 0.4f, 1});
    // See-through and partly under the blue image, so a wrong order or a part drawn twice changes
    // the blended colour where they overlap.
    Image* red = AddImage(nullptr, "Red", 100, 100, 300, 300, "red", {1, 1, 1, 0.6f});
    Image* blue = AddImage(nullptr, "Blue", 250, 250, 300, 300, "blue");
    Image* bar = AddImage(nullptr, "Bar", 50, 900, 600, 80, "red");
    Image* turned = AddImage(nullptr, "Turned", 400, 600, 120, 120, "blue");
    turned->Object().Transform().localRotation = 30;
    GameObject* label = _game.Scenes().Active().CreateObject("Label");
    label->Transform().sizeDelta = {400, 100};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "金币 1";
    text->fontSize = 60;

    // The steps add up: each changes the scene as the one before left it. The first changes
    // nothing and yields the first full frame, on which the later partial drawings build.
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"nothing", [] {}},
        {"a sprite moves",
         [&] {
             // The moved image uncovers part of its old place, so what lies beneath it there has
             // to be drawn again as well as the new place.
             blue->Object().Transform().anchoredPosition = {300, 200};
         }},
        {"a sprite is hidden", [&] { red->Object().SetActive(false); }},
        {"it shows again", [&] { red->Object().SetActive(true); }},
        {"a tint changes",
         [&] {
             red->color = {1, 0.5f, 0.5f, 0.9f};
         }},
        {"the order changes", [&] { blue->Object().SetAsFirstSibling(); }},
        {"a fill shrinks", [&] { bar->fillAmount = 0.3f; }},
        {"a text changes", [&] { text->text = "金币 22"; }},
        {"a turned image turns", [&] { turned->Object().Transform().localRotation = 50; }},
        {"it turns back to a turn drawn before",
         [&] { turned->Object().Transform().localRotation = 30; }},
        {"a scaled image grows",
         [&] {
             red->Object().Transform().sizeDelta = {340, 310};
         }},
        {"an image turns grey", [&] { bar->grey = true; }},
    };
    for (const auto& step : steps) {
        step.apply();
        Render();
        // A new target and renderer have no earlier frame to build on, so everything is drawn. The
        // background and bar colours must be copied over, or the frames would differ for that
        // reason alone.
        auto fresh = engine::RenderTarget::CreateSoftware(360, 800);
        engine::SceneRenderer full(*fresh, _sprites, engine::FontLocator::FindDefault());
        full.backgroundColor = _renderer->backgroundColor;
        full.barColor = _renderer->barColor;
        full.Render(_game.Scenes());
        int different = 0;
        for (int y = 0; y < 800; ++y) {
            for (int x = 0; x < 360; ++x) {
                const Pixel a = _target->PixelAt(x, y);
                const Pixel b = fresh->PixelAt(x, y);
                // No slack here: one channel off by one counts as a difference. Alpha is left out
                // of the comparison.
                different += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << step.change;
    }
}

TEST_F(SceneRendererTest, ARetargetedRendererDrawsTheWholeFrameWithTheTextsItRasterised) {
    AddImage(nullptr, "Back", 0, 0, 720, 1280, "", {0.2f, 0.3f, 0.4f, 1});
    AddImage(nullptr, "Red", 100, 100, 300, 300, "red");
    GameObject* label = _game.Scenes().Active().CreateObject("Label");
    label->Transform().sizeDelta = {400, 100};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "金币 1";
    text->fontSize = 60;
    Render();  // the first frame, into the first target
    ASSERT_NE(_renderer->Texts(), nullptr);
    ASSERT_EQ(_renderer->Texts()->Misses(), 1);

    // The second target, of the same size: nothing changed, yet the whole frame is drawn there.
    auto second = engine::RenderTarget::CreateSoftware(360, 800);
    // The scene has not changed since the last frame, but the new target holds nothing of it.
    // Redrawing only changes would leave it empty, so a change of target must bring a full
    // drawing.
    _renderer->Retarget(*second);
    Render();
    EXPECT_EQ(_renderer->Texts()->Misses(), 1) << "the text rasterised before is reused";
    int different = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 360; ++x) {
            // The first target still holds the frame drawn before Retarget, as the second Render
            // went elsewhere, so it serves as the expected picture.
            const Pixel a = _target->PixelAt(x, y);
            const Pixel b = second->PixelAt(x, y);
            different += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
    // The red image over canvas point (250, 250).
    EXPECT_TRUE(Near(second->PixelAt(125, 595), 255, 0, 0)) << Describe(second->PixelAt(125, 595));
}

TEST(ScreenshotTest, WritesThePngOfAWideTargetWithBarsOnTheSides) {
    engine::Game game;
    engine::SpriteLibrary sprites;
    auto target = engine::RenderTarget::CreateSoftware(800, 400);
    ASSERT_NE(target, nullptr);
    // No font is given; the scene has no text to draw. The sprite library is empty as well, since
    // an image without a sprite name is drawn as a plain rectangle.
    engine::SceneRenderer renderer(*target, sprites, std::nullopt);
    renderer.barColor = {0, 0, 0, 1};
    GameObject* object = game.Scenes().Active().CreateObject("Full");
    // Anchors in opposite corners with a zero size delta stretch the object over the whole canvas,
    // so white marks exactly where the canvas lies.
    object->Transform().anchorMin = {0, 0};
    object->Transform().anchorMax = {1, 1};
    object->Transform().sizeDelta = {0, 0};
    object->AddComponent<Image>()->color = {1, 1, 1, 1};
    renderer.Render(game.Scenes());

    const zeph_test::TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    ASSERT_TRUE(target->SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader may return another pixel layout. After the conversion each pixel is four bytes in
    // the order R, G, B, A, which the lambda below relies on. The converted surface is a separate
    // one, so both have to be freed.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 800);
    EXPECT_EQ(image->h, 400);
    // The canvas is 225x400 in the middle (scale 400/1280), bars left and right.
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than the width times four, so the row
        // offset uses the pitch.
        const auto* p = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(pixel(400, 200), 255, 255, 255));
    EXPECT_TRUE(Near(pixel(100, 200), 0, 0, 0));
    EXPECT_TRUE(Near(pixel(700, 200), 0, 0, 0));
    // The left bar is (800 - 225) / 2 = 287.5 pixels wide. Columns 284 and 290 lie on either side
    // of that edge, clear of the column it cuts through.
    EXPECT_TRUE(Near(pixel(290, 200), 255, 255, 255)) << "left edge of the canvas";
    EXPECT_TRUE(Near(pixel(284, 200), 0, 0, 0)) << "just left of the canvas";
    SDL_FreeSurface(image);
}

}  // namespace
