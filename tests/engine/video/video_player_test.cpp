/*
 * Plays small generated clips through a VideoPlayer and checks frames, sound, events and the
 * texture against the clock. EncodeClip draws pictures and a tone and encodes them, WriteClip
 * stores the bytes in the data folder, and the player gets the path. Time moves only when a test
 * runs frames, after which the frame index and pixels tell how far playback came. The fixture
 * counts the Prepared and Finished events for all tests. Colours are compared with a margin, since
 * the encoding does not keep them exactly.
 */
#include "engine/video/video_player.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "clip_encoder.h"
#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/host/data_folder.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin {
namespace {

// Ten frames at ten a second make a clip of one second, so the expected frame is the playback time
// times ten, rounded down: 0.55 s is frame 5.
constexpr int kFramesPerSecond = 10;
constexpr int kFrames = 10;
constexpr int kRate = 22050;

// Frame i is grey of brightness 20 + 20 i, with a red top half: each frame and its orientation can be told apart.
std::vector<std::uint8_t> Picture(int index, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Frame 9 reaches 200. An index above 11 would no longer fit a byte: 12 gives 260, which wraps
    // to 4.
    const auto grey = static_cast<std::uint8_t>(20 + 20 * index);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Rows run from the top here. With an odd height the red part is the smaller one: 10
            // of 21 rows.
            const bool top = y < height / 2;
            p[0] = top ? 255 : grey;
            p[1] = top ? 0 : grey;
            p[2] = top ? 0 : grey;
            p[3] = 255;
        }
    }
    return rgba;
}

std::string EncodeClip(int width = 48, int height = 32) {
    ClipEncoder encoder(
        {.width = width, .height = height, .framesPerSecond = kFramesPerSecond, .channels = 1, .sampleRate = kRate});
    for (int frame = 0; frame < kFrames; ++frame) encoder.AddFrame(Picture(frame, width, height));
    // As many samples as the pictures last: 22050 x 10 / 10 = 22050, one second of mono sound.
    std::vector<float> tone(kRate * kFrames / kFramesPerSecond);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2 * std::numbers::pi * 440 * i / kRate);
    encoder.AddSamples(tone);
    return encoder.Finish();
}

std::string WriteClip(const std::string& name, std::string_view bytes) {
    const std::string path = DataFolder::File(name);
    // A failed write marks the test as failed but still returns the path.
    EXPECT_TRUE(WritePrivateFile(path, bytes));
    return path;
}

// Red, green and blue of the pixel at column x of row y, counted from the top.
std::array<int, 3> PixelAt(const VideoPlayer& player, int x, int yFromTop) {
    const auto pixels = player.FramePixels();
    // FramePixels holds its rows from the bottom up, so the row is mirrored: 2 from the top of 32
    // is row 29 in memory.
    const int row = player.Height() - 1 - yFromTop;
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * player.Width() + x) * 4];
    return {p[0], p[1], p[2]};
}

// What the graphics card holds, rows from the bottom up.
std::vector<std::uint8_t> ReadBack(const Texture& texture) {
    // A texture cannot be read directly in GLES, so it is attached to a temporary framebuffer and
    // read through that. This needs a current drawing context. Rows of four-byte pixels fit the
    // default pack alignment at any width.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.NativeHandle(), 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height() * 4);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Deleting the bound framebuffer also puts the binding back to the default one.
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

// Source and player share one object, which owns both; the pointers below merely refer to them.
// The counters are fed by the player's events and start at 0 for each test, as the fixture is
// built anew.
class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        AudioDevice::OpenNone();
        SceneObject& object = SceneObject::Create("Screen");
        sound = &object.Add<AudioSource>();
        player = &object.Add<VideoPlayer>();
        player->Prepared.Subscribe([this] { ++prepared; });
        player->Finished.Subscribe([this] { ++finished; });
    }

    VideoPlayer* player = nullptr;
    AudioSource* sound = nullptr;
    int prepared = 0;
    int finished = 0;
};

TEST_F(VideoPlayerTest, PlaysEachFrameInTimeWithItsSoundAndFinishesOnce) {
    player->SetClip(WriteClip("clip.ogv", EncodeClip()));
    player->Prepare();
    ASSERT_TRUE(player->IsPrepared());
    ASSERT_FALSE(player->HasFailed());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->Width(), 48);
    EXPECT_EQ(player->Height(), 32);
    EXPECT_DOUBLE_EQ(player->LengthSeconds(), 1.0);
    ASSERT_NE(player->SoundClip(), nullptr);
    EXPECT_NEAR(player->SoundClip()->Length(), 1.0, 0.02);

    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(player->FrameIndex(), 0);
    test::RunSeconds(0.55);
    EXPECT_EQ(player->FrameIndex(), 5);
    const auto top = PixelAt(*player, 10, 2);
    const auto bottom = PixelAt(*player, 10, 29);
    EXPECT_GT(top[0], 220);
    EXPECT_LT(top[1], 40);
    // Frame 5 has grey 120. Its neighbours have 100 and 140, so a margin of 12 allows for coding
    // loss without accepting the wrong frame.
    for (int channel : bottom) EXPECT_NEAR(channel, 20 + 20 * 5, 12);
    EXPECT_NEAR(sound->TimeSeconds(), player->TimeSeconds(), 1e-3);

    // This brings the clock to 1.05 s, just past the end. The player stops by itself and keeps
    // showing the last frame.
    test::RunSeconds(0.5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(player->FrameIndex(), kFrames - 1);
    // More time after the end, to show that Finished is not raised again.
    test::RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoPlayerTest, LoopsPausesAndKeepsToItsClock) {
    // Neither side is a multiple of the codec's 16 pixel blocks; the player must report the
    // picture's size, not the padded one.
    player->SetClip(WriteClip("clip.ogv", EncodeClip(37, 21)));
    player->loop = true;
    player->Play();
    EXPECT_EQ(prepared, 1) << "Play prepares first";
    EXPECT_EQ(player->Width(), 37);
    test::RunSeconds(2.35);
    EXPECT_TRUE(player->IsPlaying());
    // A looping clip raises Finished at the end of each pass. 2.35 s hold two full passes, and the
    // remaining 0.35 s lead to frame 3.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(player->FrameIndex(), 3);

    player->Pause();
    test::RunSeconds(1);
    EXPECT_EQ(player->FrameIndex(), 3);
    player->Play();
    // With game time stopped, Play resumes from the pause but the frame cannot move on.
    Time::SetScale(0);
    test::RunSeconds(1);
    EXPECT_EQ(player->FrameIndex(), 3) << "game time stands still";

    // Stop takes the clip back to its start, so 0.45 s later it shows frame 4; going on from 0.35
    // s would have given frame 8. The time scale is still 0, so any progress here comes from the
    // real-time clock.
    player->Stop();
    player->timeSource = VideoPlayer::TimeSource::RealTime;
    player->Play();
    test::RunSeconds(0.45);
    EXPECT_EQ(player->FrameIndex(), 4) << "real time runs on";
    EXPECT_TRUE(sound->ignoreListenerPause);
}

TEST_F(VideoPlayerTest, FramesReadBackFromTheCardKeepTheirTopUp) {
    constexpr int kWidth = 32, kHeight = 16;
    const std::vector<std::uint8_t> topDown = Picture(0, kWidth, kHeight);
    std::vector<std::uint8_t> bottomUp;
    // Rows are copied from the last to the first, the order in which glReadPixels delivers them.
    // RowOrder::BottomUp tells the encoder to turn them back.
    for (int row = kHeight - 1; row >= 0; --row) {
        const auto start = topDown.begin() + static_cast<std::ptrdiff_t>(row) * kWidth * 4;
        bottomUp.insert(bottomUp.end(), start, start + kWidth * 4);
    }
    ClipEncoder encoder({.width = kWidth, .height = kHeight, .channels = 0});
    encoder.AddFrame(bottomUp, RowOrder::BottomUp);
    player->SetClip(WriteClip("flipped.ogv", encoder.Finish()));
    player->Play();
    EXPECT_GT(PixelAt(*player, 5, 2)[0], 220);
    // Row 13 from the top lies in the grey half, with red at about 20; had the picture been upside
    // down, it would be 255.
    EXPECT_LT(PixelAt(*player, 5, kHeight - 3)[0], 40);
    // The clip was encoded with no channels, so there is no sound to offer.
    EXPECT_EQ(player->SoundClip(), nullptr);
}

TEST_F(VideoPlayerTest, ItsTextureFollowsTheFrames) {
    // Comes before Play, because both the texture and ReadBack need a drawing context.
    test::OffscreenContext context(8, 8);
    player->SetClip(WriteClip("clip.ogv", EncodeClip()));
    player->Play();
    const std::shared_ptr<Texture> texture = player->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 48);
    EXPECT_EQ(texture->Height(), 32);
    // Both sides list their rows from the bottom up, so they compare byte for byte without
    // turning.
    EXPECT_EQ(ReadBack(*texture),
              std::vector<std::uint8_t>(player->FramePixels().begin(), player->FramePixels().end()));

    // The texture fetched before is kept, not asked for again: later frames must be uploaded into
    // that same object. 0.75 s leads to frame 7.
    test::RunSeconds(0.75);
    ASSERT_EQ(player->FrameIndex(), 7);
    EXPECT_EQ(ReadBack(*texture),
              std::vector<std::uint8_t>(player->FramePixels().begin(), player->FramePixels().end()));
}

TEST_F(VideoPlayerTest, AMissingOrDamagedClipCountsAsPreparedAndFinished) {
    const std::string whole = EncodeClip();
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"missing", DataFolder::File("nowhere.ogv")},
        {"not a clip", WriteClip("noise.ogv", std::string(5000, 'x'))},
        {"cut in its headers", WriteClip("headers.ogv", whole.substr(0, 60))},
    };
    for (const auto& [what, path] : broken) {
        // One player goes through all the cases, so the counts of the last one must be cleared.
        prepared = finished = 0;
        player->SetClip(path);
        player->Prepare();
        EXPECT_TRUE(player->IsPrepared()) << what;
        EXPECT_TRUE(player->HasFailed()) << what;
        EXPECT_EQ(player->GetTexture(), nullptr) << what;
        // Playing a failed clip raises Finished at once instead of starting, so code that waits
        // for the end of a video is not left waiting.
        player->Play();
        EXPECT_FALSE(player->IsPlaying()) << what;
        EXPECT_EQ(prepared, 1) << what;
        EXPECT_EQ(finished, 1) << what;
    }
}

TEST_F(VideoPlayerTest, AClipCutShortPlaysWhatItHasAndFinishes) {
    const std::string whole = EncodeClip();
    std::vector<std::size_t> pages;
    // An Ogg page begins with "OggS", so these are the places where pages start.
    for (std::size_t at = whole.find("OggS"); at != std::string::npos; at = whole.find("OggS", at + 1)) {
        pages.push_back(at);
    }
    // The cut falls 10 bytes into the page three quarters of the way along, inside its 27 byte
    // header. With 8 pages that would be page index 6: the ones before it stay whole and this one
    // is unusable.
    player->SetClip(WriteClip("cut.ogv", whole.substr(0, pages[pages.size() * 3 / 4] + 10)));
    player->Play();
    ASSERT_FALSE(player->HasFailed());
    EXPECT_LT(player->LengthSeconds(), 1.0);
    // The end must come from what is left of the clip, as the missing pages never arrive.
    EXPECT_TRUE(test::RunUntil([&] { return finished == 1; }, 2));
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace dravelin
