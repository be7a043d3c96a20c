// Encodes frames and samples that the game's own code made into an Ogg Theora and Vorbis clip.
//
//   dravelin-clip-encoder --size 1280x720 [--fps 30] [--quality 48] [--frames FILE] [--sound FILE --channels 2 --rate
//   48000]
//                --output OUT.ogv [PICTURE.png ...]
//
// --frames holds raw RGBA pictures one after the other, top row first ("-" reads standard input); the pictures named
// after the options follow them. --sound holds interleaved 32-bit float samples in the machine's byte order.
#include <stb_image.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "clip_encoder.h"

namespace {

using dravelin::ClipEncoder;
using dravelin::ClipFormat;

void AddRawFrames(ClipEncoder& encoder, const ClipFormat& format, const std::string& path) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " + path);
        in = &file;
    }
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(format.width) * format.height * 4);
    // A read that comes up short fails the condition, so only whole frames reach the encoder. At
    // 1280 x 720 a frame is 3686400 bytes.
    while (in->read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        encoder.AddFrame(frame);
    }
    // After the failed read, gcount tells what it still got: 0 means that the input ended just
    // after a frame, anything else that a frame was cut.
    if (in->gcount() != 0) throw std::runtime_error(path + " ends inside a frame");
}

void AddPicture(ClipEncoder& encoder, const ClipFormat& format, const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the buffer has width x height x 4 bytes.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read the picture " + path);
    // The pixels are copied and freed at once, so the throw below leaks nothing.
    std::vector<std::uint8_t> frame(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    // AddFrame compares only the number of bytes, so a 720 x 1280 picture would pass there for a
    // 1280 x 720 clip.
    if (width != format.width || height != format.height) {
        throw std::runtime_error(path + " is not of the clip's size");
    }
    encoder.AddFrame(frame);
}

void AddSound(ClipEncoder& encoder, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Bytes that do not fill a float are left out: 10 bytes give 2 samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    encoder.AddSamples(samples);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Encodes frames and samples into an Ogg Theora and Vorbis clip"};
    ClipFormat format;
    std::string size, frames, sound, output;
    std::vector<std::string> pictures;
    app.add_option("--size", size, "WIDTHxHEIGHT of every frame")->required();
    app.add_option("--fps", format.framesPerSecond, "frames a second");
    app.add_option("--quality", format.pictureQuality, "picture quality, 0..63");
    app.add_option("--frames", frames, "raw RGBA frames, top row first; - for standard input");
    app.add_option("--sound", sound, "interleaved float samples");
    app.add_option("--channels", format.channels, "channels of the sound, 1 or 2");
    app.add_option("--rate", format.sampleRate, "samples a second");
    app.add_option("--output,-o", output, "the clip to write")->required();
    app.add_option("pictures", pictures, "PNG pictures, after the raw frames");
    // Returns from main by itself on a wrong option or on --help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Both numbers must be read before the encoder is made, since its constructor works from
        // the finished format.
        if (std::sscanf(size.c_str(), "%dx%d", &format.width, &format.height) != 2) {
            throw std::invalid_argument("--size is WIDTHxHEIGHT");
        }
        // The format starts with two channels; without a sound file they must go to 0, or the clip
        // would get a sound stream with nothing in it.
        if (sound.empty()) format.channels = 0;
        ClipEncoder encoder(format);
        // The order of these calls is the order of the frames in the clip. The sound may come
        // after them, because FinishInto sorts the pages by time.
        if (!frames.empty()) AddRawFrames(encoder, format, frames);
        for (const std::string& picture : pictures) AddPicture(encoder, format, picture);
        if (!sound.empty()) AddSound(encoder, sound);
        encoder.FinishInto(output);
    } catch (const std::exception& error) {
        std::cerr << "dravelin-clip-encoder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
