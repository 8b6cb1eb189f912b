/*
 * Checks what the engine draws, from loading a model file to the finished pixels. The Drawing
 * fixture runs a game with a small hand-made model and a camera that looks straight down; its
 * tests build objects from text, step the game, and then inspect either the draw list or a
 * rendered picture. The Renderer tests feed draw lists to an offscreen display, compare two ways
 * of drawing the world, or check which textures are held. The last test goes through the shipped
 * models without a game.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Error.h"
#include "engine/draw/Texture.h"
#include "engine/model/Model.h"
#include "engine/model/ModelAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteRenderer.h"
#include "harness/Game.h"
#include "harness/OffscreenDisplay.h"
#include "harness/Records.h"
#include "harness/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

// Copies the values as they lie in memory. Binary glTF is little-endian, so the result is right
// only on a little-endian machine.
template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// A grey square of side 4 that faces up from the node "Top", 5 above the ground, with the node "Tip" on it. In the
/// clip "Slide" it travels 100 along x in 2 s while it makes a quarter turn; in "Vanish" it is scaled away after 1 s.
std::string PlateFile(int cornerCount = 4) {
    // The offsets noted here are repeated as byteOffset in the accessors, and the total of 168
    // bytes as byteLength; a change to one block moves all that follow it. A cornerCount of 15
    // claims 15 * 12 = 180 bytes and so runs past the buffer, while 14 would still fit.
    const std::string data = BytesOf<float>({-2, 0, -2, -2, 0, 2, 2, 0, 2, 2, 0, -2}) + // 0: corners
                             BytesOf<std::uint32_t>({0, 1, 2, 0, 2, 3}) +               // 48: indices
                             BytesOf<float>({0, 2, 0, 1}) +                             // 72 and 80: times
                             BytesOf<float>({0, 5, 2, 100, 5, 2}) +                     // 88: places
                             BytesOf<float>({0, 0, 0, 1, 0, 0.70711F, 0, 0.70711F}) +   // 112: turns
                             BytesOf<float>({1, 1, 1, 0, 0, 0});                        // 144: scales
    // The colour factor is linear: 0.21586 comes out as 128 of 255 in sRGB, the grey that the
    // picture tests look for.
    std::string text = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}],
      "nodes": [{"name": "Tip", "translation": [0, 0, 1]},
                {"name": "Top", "translation": [0, 5, 2], "mesh": 0, "children": [0]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
      "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.21586, 0.21586, 0.21586, 1]}}],
      "animations": [
        {"name": "Slide", "extras": {"next": "Vanish", "events": [{"time": 1, "name": "PlaySound", "argument": "Cut"}]},
         "samplers": [{"input": 2, "output": 4}, {"input": 2, "output": 5}],
         "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                      {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]},
        {"name": "Vanish", "samplers": [{"input": 3, "output": 6, "interpolation": "STEP"}],
         "channels": [{"sampler": 0, "target": {"node": 1, "path": "scale"}}]}],
      "buffers": [{"byteLength": 168}], "bufferViews": [{"buffer": 0, "byteLength": 168}],
      "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                       std::to_string(cornerCount) + R"(},
        {"bufferView": 0, "byteOffset": 48, "componentType": 5125, "type": "SCALAR", "count": 6},
        {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "type": "SCALAR", "count": 2},
        {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "type": "SCALAR", "count": 2},
        {"bufferView": 0, "byteOffset": 88, "componentType": 5126, "type": "VEC3", "count": 2},
        {"bufferView": 0, "byteOffset": 112, "componentType": 5126, "type": "VEC4", "count": 2},
        {"bufferView": 0, "byteOffset": 144, "componentType": 5126, "type": "VEC3", "count": 2}]})";
    // Chunks of a binary glTF file must be multiples of four bytes long, and the JSON chunk is
    // padded with spaces. The 168 bytes of data need no padding.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t number) { return BytesOf({static_cast<std::uint32_t>(number)}); };
    // The length 4 is given because the tag ends in a zero byte, at which a plain literal would be
    // cut short.
    const std::string chunks = word(text.size()) + "JSON" + text + word(data.size()) + std::string("BIN\0", 4) + data;
    // The total length counts the header's own 12 bytes: the magic, the version and this number.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Compares places to within 0.01 and byte colours to within 3, and ignores a colour's alpha. The
// unary plus in the message turns bytes into ints, which are printed as numbers and not as
// characters.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", +arg.x, +arg.y, +arg.z);
    return glm::distance(Vec3(arg), Vec3(x, y, z)) < (std::is_same_v<std::decay_t<decltype(arg)>, Vec3> ? 0.01F : 3);
}

/// An empty white world, seen from straight above: 20 units and 200 pixels each way, with +x to the right.
std::string WhitePng() {
    const TemporaryFolder folder;
    // SavePng writes to a path, so the picture takes a detour through a file and is read back
    // while the folder is still in scope.
    Bitmap{{1, 1}, std::vector<std::uint8_t>(Bitmap::Channels, 255)}.SavePng(folder.Path() / "White.png");
    return folder.Get("White.png");
}

class Drawing : public testing::Test {
protected:
    // Builds the list anew from the current scene, so a moved object or camera shows up without a
    // step of the game.
    static const DrawList& List() { return App().Get<DrawSystem>().BuildList(); }

    glm::u8vec4 ColorAt(const Bitmap& picture, const Vec3& world) const {
        // Screen y counts up from the bottom but picture rows count down from the top: in a
        // picture 200 high, y = 0 is row 199. Going through the camera keeps world points valid at
        // any zoom.
        const glm::ivec2 pixel = camera.WorldToScreen(world);
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }

    // Must be declared before the camera, which is built in this game's scene. Plate is whole,
    // Short is cut off after 99 bytes, and Overrun is complete but claims more corners than it
    // holds.
    Game game{{.scene = "",
               .screen = {200, 200},
               .assetFiles = {{"Model/Plate.glb", PlateFile()},
                              {"Model/Short.glb", PlateFile().substr(0, 99)},
                              {"Model/Overrun.glb", PlateFile(15)},
                              {"Picture/White.png", WhitePng()},
                              {"Picture/Words.png", "no picture"}}}};
    Camera& camera = Game::Build("{position: [0, 50, 0], rotation: [90, 0, 0], Camera: {size: 10, background: FFFFFF}}")
                         .Require<Camera>();
};

TEST_F(Drawing, ASocketFollowsItsNodeInOurSpaceThoughNothingIsDrawn) {
    SceneObject& plate = Game::Build(R"(
        {position: [1000, 0, 0], scale: 2, Model: {file: Plate}, Animator: , children: {Seat: {ModelSocket: {node: Tip}}}})");
    const SceneObject& seat = *plate.Find("Seat");
    std::vector<std::string> heard;
    Animator& animator = plate.Require<Animator>();
    animator.eventRaised.Add([&](const ClipEvent& event) { heard.push_back(event.name + " " + event.argument); });
    // The file's z is mirrored on loading. The tip lies at (0, 5, 2) + (0, 0, 1) in the file, so
    // at (0, 5, -3) here; scale 2 and the plate's x of 1000 make it (1000, 10, -6). That is far
    // outside the camera's 20 units, yet the socket has to follow.
    EXPECT_THAT(seat.Position(), IsNear(1000, 10, -6));

    // Half way, the file's turn has swung the tip, which starts at our -z, an eighth of a circle toward +x.
    game.Run(1, 0.25);
    // After 1 s the node has moved 50 along x and turned by 45 degrees, which puts the tip 0.707
    // to the side: 1000 + 2 * 50.707 = 1101.414 and 2 * -2.707 = -5.414.
    EXPECT_THAT(seat.Position(), IsNear(1101.414, 10, -5.414));
    EXPECT_THAT(seat.Rotation() * -AxisForward, IsNear(0.707, 0, -0.707));

    // This takes the clip past its 2 s and into the one named as next. The event lies exactly on
    // the border between the two runs and must be raised once, not by both.
    game.Run(1.25, 0.25);
    EXPECT_THAT(heard, ElementsAre("PlaySound Cut"));
    EXPECT_EQ(animator.CurrentState(), "Vanish");
}

TEST_F(Drawing, WhatIsBrokenIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Model: {file: Short}", "Model/Short.glb"},
        {"Model: {file: Overrun}", "Model/Overrun.glb: not a usable model (accessor 0"},
        {"Model: {file: Absent}", "file: there is no Model/Absent.glb"},
        {"ModelSocket: {node: Tip}", "no Model above"},
        {"{Model: {file: Plate}, children: {Seat: {ModelSocket: {node: Toe}}}}", "no node \"Toe\""},
        {"SpriteRenderer: {sprite: Picture/Words.png}", "Picture/Words.png: not a picture"},
        {"SpriteRenderer: {sprite: Nothing}", "no sprite \"Nothing\""},
    };
    // Each fault must surface while the object is built, with a message that names the file, node
    // or sprite concerned.
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Game::Build(broken.first); }, ThrowsMessage<Error>(HasSubstr(broken.second)));
    }
}

TEST_F(Drawing, OnlyWhatCanShowIsListed) {
    SceneObject& plate = Game::Build("{position: [-50, 0, 0], Model: {file: Plate}, Animator: }");
    EXPECT_THAT(List().Meshes(), IsEmpty());

    // The clip carries the plate 50 units in this second, from x = -50 to the middle of the view.
    game.Run(1, 0.25);
    EXPECT_THAT(List().Meshes(), SizeIs(1)) << "its clip has carried it into view";

    // The plate is now at x = -36 + 50 = 14. Turned by 45 degrees it reaches 2.83 to each side, so
    // its edge at 11.17 stays outside the view, which ends at 10.
    plate.SetPosition({-36, 0, 0});
    ASSERT_THAT(List().Meshes(), SizeIs(1));
    EXPECT_FALSE(List().Meshes().front().showsBody) << "only its shadow reaches in";

    plate.SetPosition({0, 0, 0});
    plate.Require<Animator>().Play("Vanish");
    // Vanish does not move the node, so the plate has to be back at its resting place; the 50
    // units left over from Slide would keep it out of view. Its scale drops to zero only at 1 s,
    // which the second run passes.
    game.Run(0.75, 0.25);
    EXPECT_THAT(List().Meshes(), SizeIs(1));
    game.Run(0.5, 0.25);
    EXPECT_THAT(List().Meshes(), IsEmpty());
}

TEST_F(Drawing, SceneryIsCulledByAreaAndMergedAnewWhenAPieceGoesOrTheCameraTurns) {
    // A plate has two triangles. Faces are counted over whole areas, so the sum tells which areas
    // are listed and what was merged into them.
    const auto facesInView = [] {
        std::size_t faces = 0;
        for (const Triangles* area : List().SceneryAreas()) {
            faces += area->solid.faces.size();
        }
        return faces;
    };
    SceneObject& first = Game::Build("Model: {file: Plate, static: true}");
    Game::Build("{position: [5, 0, 0], Model: {file: Plate, static: true}}");
    Game::Build("{position: [60, 0, 0], Model: {file: Plate, static: true}}");
    EXPECT_EQ(facesInView(), 4);

    TheScene().Destroy(first);
    game.Step();
    EXPECT_EQ(facesInView(), 2);

    // The camera still looks down, now from below the third plate. Its two faces are expected all
    // the same, so what lies behind the camera is not dropped here; only the turn that follows
    // removes them.
    camera.Object().SetPosition({60, -50, 0});
    EXPECT_EQ(facesInView(), 2);
    camera.Object().SetRotation(Euler({-90, 0, 0}));
    EXPECT_EQ(facesInView(), 0) << "from below there are only back faces";
}

TEST_F(Drawing, AnUpwardFaceKeepsItsColourAndOverlappingShadowsDarkenOnce) {
    Game::Build("{position: [3, 0, 2], Model: {file: Plate, static: true}}");
    // The mirrored scale reverses the order of the corners, yet the plate must still count as
    // facing up. It hangs one unit above the static one, so its shadow falls a little farther
    // toward -x.
    Game::Build("{position: [3, 1, 2], scale: [-1, 1, 1], Model: {file: Plate}}");
    for (const float size : {10.0F, 30.0F}) {
        camera.SetOrthographicSize(size);
        const Bitmap picture = game.Picture();
        EXPECT_THAT(ColorAt(picture, {3, 0, 0}), IsNear(128, 128, 128));
        // Where both shadows overlap, the colour must equal that of a single shadow; blending them
        // one after the other would come out darker.
        EXPECT_THAT(ColorAt(picture, {-1, 0, 1}), IsNear(184, 191, 212)) << "both shadows";
        EXPECT_THAT(ColorAt(picture, {-3.2, 0, 1}), IsNear(184, 191, 212)) << "the higher plate's alone";
        EXPECT_THAT(ColorAt(picture, {-5, 0, 1}), IsNear(255, 255, 255));
    }
}

TEST_F(Drawing, LayersAndOrdersDecideWhatIsInFrontAndOnlyTheWorldHasDepth) {
    // The quarter turn lays a sprite flat to face the camera. At size 10 it reaches 5 units each
    // way, so it covers both test points, while the plate covers only the first.
    const auto addSprite = [](const std::string& fields) {
        Game::Build("{rotation: [90, 0, 0], SpriteRenderer: {sprite: Picture/White.png, size: 10, " + fields + "}}");
    };
    const Vec3 onPlate{0, 0, -2};
    const Vec3 besidePlate{4, 0, 4};
    Model& plate = Game::Build("Model: {file: Plate}").Require<Model>();
    addSprite("color: FFFF00, sortingLayer: World");
    // The plate floats 5 above the sprite in the same layer, so depth decides and grey wins,
    // although the sprite was added later.
    EXPECT_THAT(ColorAt(game.Picture(), onPlate), IsNear(128, 128, 128));
    EXPECT_THAT(ColorAt(game.Picture(), besidePlate), IsNear(255, 255, 0));

    // Green must end up on top of the sprites: it equals blue in layer and order but came later,
    // red has a lower order, and magenta's order of 9 does not help because its layer lies further
    // back.
    addSprite("color: 0000FF, sortingLayer: Popup, order: 1");
    addSprite("color: 00FF00, sortingLayer: Popup, order: 1");
    addSprite("color: FF0000, sortingLayer: Popup");
    addSprite("color: FF00FF, sortingLayer: Info, order: 9");
    EXPECT_THAT(List().Batches(), SizeIs(2)) << "one texture, so only the world's sprite needs a call of its own";

    // Moving the plate between layers overrides its height: in FlyObject it is behind the popups,
    // in Loading in front of them.
    plate.SetSortingLayer(eSortingLayer::FlyObject);
    EXPECT_THAT(ColorAt(game.Picture(), onPlate), IsNear(0, 255, 0));
    plate.SetSortingLayer(eSortingLayer::Loading);
    EXPECT_THAT(ColorAt(game.Picture(), onPlate), IsNear(128, 128, 128));
}

TEST_F(Drawing, ARadialFillEmptiesClockwiseFromTheTop) {
    auto& dial =
        Game::Build("{rotation: [90, 0, 0], SpriteRenderer: {sprite: Picture/White.png, size: 16, color: '000000'}}")
            .Require<SpriteRenderer>();
    EXPECT_EQ(Shader::Find("Custom/Other"), nullptr);
    dial.SetMaterial(Material(Shader::Find("Custom/RadialFill")));
    dial.GetMaterial().SetFloat("_Angle", 270);

    // The four corners, clockwise from the upper right.
    const std::pair<float, const char*> cases[] = {
        {360, "####"}, {300, ".###"}, {180, "..##"}, {60, "...#"}, {0, "...."}};
    for (const auto& [degrees, expected] : cases) {
        dial.GetMaterial().SetFloat("_Arc2", degrees);
        const Bitmap picture = game.Picture();
        std::string filled;
        for (const Vec3& corner : {Vec3(7, 0, 7), Vec3(7, 0, -7), Vec3(-7, 0, -7), Vec3(-7, 0, 7)}) {
            filled += ColorAt(picture, corner).r == 0 ? '#' : '.';
        }
        EXPECT_EQ(filled, expected) << degrees;
    }
}

TEST(Renderer, FollowsATextureThatChangesAndGrowsAndKeepsToTheClip) {
    OffscreenDisplay display({32, 16});
    Texture field = Texture::BlankField({8, 8});
    const auto paintRow = [&](const std::optional<Box2>& clip) {
        DrawList list;
        list.Start(View(display.Size()));
        list.SetClip(clip);
        // Eight texels are stretched over 32 pixels, so each of the four samples stands for two
        // texels.
        list.PaintGlyph(field, Quad::Of(Mat4(1), {{0, 0}, {32, 16}}, {{0, 0}, {8, 4}}, Color::White()), {});
        list.Finish();
        display.Gl().Draw(list);
        const Bitmap picture = display.Gl().ReadPicture();
        std::string row;
        for (int x = 4; x < picture.size.x; x += 8) {
            row += picture.At(x, 8).r > 128 ? '#' : '.';
        }
        return row;
    };
    EXPECT_EQ(paintRow({}), "....");

    // Texels 2 to 5 are filled, which are the second and third samples. The blank texture was
    // already drawn once, so the renderer has to notice the new content as well as the new size.
    field.Write({2, 0}, {4, 4}, std::vector<std::uint8_t>(16, 255));
    field.Grow({32, 16});
    EXPECT_EQ(paintRow({}), ".##.");
    // The clip leaves only the right half, so of the two bright samples the one at x = 20 remains.
    EXPECT_EQ(paintRow(Box2{{16, 0}, {32, 16}}), "..#.");
    EXPECT_EQ(display.Gl().LastFrame().drawCalls, 1);
    EXPECT_EQ(display.Gl().LastFrame().triangles, 2);
    // 30 + 4 goes past the width of 32. The 16 bytes fit the 4 by 4 area, so the place alone is at
    // fault.
    EXPECT_THROW(field.Write({30, 0}, {4, 4}, std::vector<std::uint8_t>(16)), Error);
}

TEST(Renderer, TheProcessorDrawsTheCampAsTheDeviceDoes) {
    const OffscreenDisplay display({181, 323});
    GlRenderer device(GlRenderer::eWorldDrawer::Device);
    GlRenderer processor(GlRenderer::eWorldDrawer::Processor);
    Game game({.record = Records::AllUnlocked(), .screen = display.Size()});
    game.Run(30, 0.25);

    for (const float zoom : {10.0F, 75.0F}) {
        Camera::Main()->SetOrthographicSize(zoom);
        game.Step();
        const auto pictureBy = [](GlRenderer& renderer) {
            renderer.Draw(App().Get<DrawSystem>().BuildList());
            return renderer.ReadPicture().bytes;
        };
        const auto wanted = pictureBy(device);
        const auto differs = [](int one, int other) { return std::abs(one - other) > 2 ? 1 : 0; };
        // Counts the colour bytes, not pixels, that differ by more than 2. The second picture is a
        // temporary and lives until this statement ends, long enough for the comparison.
        const int misses =
            std::inner_product(wanted.begin(), wanted.end(), pictureBy(processor).begin(), 0, std::plus{}, differs);
        // A sample that lies on an edge may fall to either side of it.
        EXPECT_LT(misses, std::ssize(wanted) / 100) << "at zoom " << zoom;
        EXPECT_EQ(processor.LastFrame().triangles, device.LastFrame().triangles);
    }
}

TEST(Renderer, APictureThatWasKeptSmallIsSharpWhenItIsDrawnLarge) {
    OffscreenDisplay display({32, 32});
    const Game game({.scene = ""});
    const std::string file = App().Assets().ReadFile("Picture/WarMap.png");
    const Texture texture = Texture::FromPng(file, "WarMap");
    const auto paint = [&](const Box2& texels) {
        DrawList list;
        list.Start(View(display.Size()));
        list.PaintQuad(&texture, Quad::Of(Mat4(1), {{0, 0}, {32, 32}}, texels, Color::White()));
        list.Finish();
        display.Gl().Draw(list);
        return display.Gl().ReadPicture();
    };
    // The whole picture is squeezed into 32 by 32 pixels first, so that the renderer has met it
    // small before the close-up.
    paint({{0, 0}, texture.Size()});
    // 32 texels fall on 32 pixels, one to one, so the pixels must equal the decoded file exactly.
    const Bitmap shown = paint({{400, 600}, {432, 632}});
    const Bitmap source = Bitmap::Decode(file, "WarMap");
    for (int step = 0; step < 32; ++step) {
        EXPECT_EQ(shown.At(step, step), source.At(400 + step, 600 + step));
    }
}

TEST(Renderer, HoldsEveryPictureOnceTheGameHasStarted) {
    OffscreenDisplay display({54, 96});
    // No step is run: the pictures must be held as soon as the game is constructed.
    const Game game({.screen = display.Size(), .renderer = &display.Gl()});
    for (const char* folder : {"Picture/", "SpriteAtlas/"}) {
        for (const std::string& address : App().Assets().List(folder, ".png")) {
            EXPECT_TRUE(display.Gl().Holds(*Sprite::Find(App().Assets(), address)->texture)) << address;
        }
    }
}

TEST_F(Drawing, AnEffectStopsOnceReplaysWhenReactivatedAndLeavesTheDiceAlone) {
    // A copy, taken before the effect exists. If the effect drew its random lifetimes from the
    // game's dice, the two would give different numbers at the end.
    Random dice = App().Dice();
    SceneObject& object = Game::Build(R"(
        ParticleSystem: {bursts: [{sprite: Spark, count: 3, life: 0.5}, {sprite: Spark, delay: 0.5, life: [0.4, 0.5]}]})");
    int stops = 0;
    object.Require<ParticleSystem>().stopped.Add([&] { ++stops; });
    for (int play = 1; play <= 2; ++play) {
        game.Step(0.25);
        // Four vertices a spark. At 0.25 s the three of the first burst are alive; at 0.75 s they
        // are gone and only the late one is left, which started at 0.5 and lives at least until
        // 0.9.
        EXPECT_THAT(List().Vertices(), SizeIs(3 * 4));
        game.Run(0.5, 0.25);
        EXPECT_THAT(List().Vertices(), SizeIs(4));
        EXPECT_EQ(stops, play - 1);

        game.Run(2, 0.25);
        EXPECT_THAT(List().Vertices(), IsEmpty());
        EXPECT_EQ(stops, play);
        // Switching the object off and on starts the effect over, so the second round of the loop
        // must see the same counts and one more stop.
        object.SetActive(false);
        object.SetActive(true);
    }
    EXPECT_EQ(App().Dice().Range(0, 1'000'000), dice.Range(0, 1'000'000));
}

TEST_F(Drawing, AScreenSizedEffectIgnoresTheZoom) {
    Game::Build("ParticleSystem: {screenSized: true, bursts: [{sprite: Spark, size: 192}]}");
    Game::Build("ParticleSystem: {bursts: [{sprite: Spark, size: 2}]}");
    const auto widths = [] {
        const std::vector<PaintVertex>& corners = List().Vertices();
        // Corners 0 and 2 are opposite ends of the first effect's quad, 4 and 6 of the second's.
        // The widths are in pixels: 2 units at 10 pixels each are 20, and 10 once the view is
        // twice as high.
        return Vec3(corners.at(2).position.x - corners.at(0).position.x,
                    corners.at(6).position.x - corners.at(4).position.x, 0);
    };
    EXPECT_THAT(widths(), IsNear(20, 20, 0));
    camera.SetOrthographicSize(20);
    EXPECT_THAT(widths(), IsNear(20, 10, 0));
}

TEST(Models, EveryShippedFaceIsLedByAVertexWithItsOwnNormal) {
    AssetStore store({ProjectFolder() / "assets"});
    for (const std::string& address : store.List("Model/", ".glb")) {
        for (const Mesh& mesh : store.Load<ModelAsset>(address).meshes) {
            // Compares the normal given by the winding with the one stored at the face's third
            // corner. The cross product is not normalised, so its length stands on the right; with
            // a unit normal stored, 0.99 allows about 8 degrees. A face without area gives 0 on
            // both sides and passes.
            const auto isLedWell = [&vertices = mesh.lit.vertices](const Face& face) {
                const Vec3 a = vertices[face[0]].position;
                const Vec3 normal = glm::cross(vertices[face[1]].position - a, vertices[face[2]].position - a);
                return glm::dot(normal, vertices[face[2]].normal) >= 0.99F * glm::length(normal);
            };
            EXPECT_TRUE(std::ranges::all_of(mesh.lit.faces, isLedWell)) << address;
        }
    }
}

} // namespace
} // namespace tuskhold
