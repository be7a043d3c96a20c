/*
 * Encodes a known tone into a file, decodes it again and checks length, pitch and loudness, then
 * repeats this with noise and with files cut short. Decode walks the Ogg packets and hands them to
 * the decoder, which gathers samples that the tests read afterwards.
 */
#include "engine/audio/vorbis_decoder.h"

#include <gmock/gmock.h>

#include "clip_encoder.h"
#include "tones.h"

namespace dravelin {
namespace {

constexpr int kRate = 44100;
constexpr double kTone = 440;

std::string EncodeVorbis(const std::vector<float>& samples, int channels) {
    ClipEncoder encoder({.width = 0, .height = 0, .channels = channels, .sampleRate = kRate});
    encoder.AddSamples(samples);
    return encoder.Finish();
}

// Feeds the decoder the packets of the file's Vorbis stream, up to the first damaged one.
void Decode(std::string_view file, VorbisDecoder& decoder) {
    OggReader reader(file);
    OggPacket packet;
    while (reader.Next(packet)) {
        // The first packet of a stream tells its codec; one that does not start Vorbis is passed
        // over without ending the walk.
        if (packet.beginsStream && !VorbisDecoder::BeginsVorbis(packet)) continue;
        if (!decoder.Feed(packet)) return;
    }
}

// Samples are interleaved, so half a second of stereo is 44100 floats: 44100 / 2 / 44100 = 0.5.
// The decoder must have read its headers, since the divisors come from them.
double Seconds(VorbisDecoder& decoder) {
    return static_cast<double>(decoder.Samples().size()) / decoder.Channels() / decoder.SampleRate();
}

TEST(VorbisDecoder, DecodesBackToTheTone) {
    VorbisDecoder decoder;
    Decode(EncodeVorbis(test::Sine(kTone, 0.5, kRate, 0.5f, 2), 2), decoder);
    ASSERT_TRUE(decoder.HasHeaders());
    EXPECT_EQ(decoder.Channels(), 2);
    EXPECT_EQ(decoder.SampleRate(), kRate);
    EXPECT_NEAR(Seconds(decoder), 0.5, 0.01);
    EXPECT_NEAR(test::AmplitudeAt(decoder.Samples(), kTone, kRate, 2, 1), 0.5, 0.05);
    // The octave above must be nearly silent, which rules out distortion or a wrong sample rate.
    EXPECT_LT(test::AmplitudeAt(decoder.Samples(), 2 * kTone, kRate, 2, 1), 0.02);
}

TEST(VorbisDecoder, DamagedDataGivesNothingAndACutFileGivesWhatCameBefore) {
    const std::string file = EncodeVorbis(test::Sine(kTone, 1, kRate), 1);
    VorbisDecoder noise;
    Decode(std::string(2000, 'x'), noise);
    EXPECT_FALSE(noise.HasHeaders());

    VorbisDecoder headersOnly;
    Decode(file.substr(0, 100), headersOnly);
    EXPECT_TRUE(headersOnly.Samples().empty());

    // Cut inside its last page.
    VorbisDecoder cut;
    // Ogg pages start with this mark, so the cut keeps the earlier pages whole and leaves the last
    // one incomplete. Its packets are lost, and the length must fall between 0.1 and 0.9 of the
    // full second.
    Decode(file.substr(0, file.rfind("OggS") + 100), cut);
    ASSERT_TRUE(cut.HasHeaders());
    EXPECT_GT(Seconds(cut), 0.1);
    EXPECT_LT(Seconds(cut), 0.9);
}

}  // namespace
}  // namespace dravelin
