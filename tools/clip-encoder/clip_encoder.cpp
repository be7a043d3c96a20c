/*
 * Compresses RGBA frames to Theora and float samples to Vorbis, and interleaves their Ogg pages
 * into one file. The constructor sets up the encoders that the format asks for and puts their
 * header pages aside; AddFrame and AddSamples then feed them, and Finish ends both streams and
 * merges the pages by time. A frame is encoded only when the next one or Finish arrives, because
 * the encoder has to be told which frame is the last. All of this works on one shared State, whose
 * destructor frees the library objects.
 */
#include "clip_encoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace dravelin {
namespace {

constexpr int kTheoraBlock = 16;
// Small pages keep the two streams close together in the file, so a file cut short keeps both up to the cut.
constexpr int kSoundPageBytes = 1024;
constexpr int kMaxPictureQuality = 63;

// A complete Ogg page with the time in seconds at which its content ends; Finish merges the two
// streams by that time.
struct Page {
    std::string bytes;
    double endSeconds;
};

// An ogg_page only points into buffers of its stream, which later calls may overwrite, so header
// and body are copied out at once.
std::string BytesOf(const ogg_page& page) {
    std::string bytes(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    return bytes;
}

// Studio-range Y'CbCr of BT.601, which is what Theora players assume when a file names no colour space.
std::uint8_t Luma(float r, float g, float b) {
    // Channels run 0..1, so the result lies in 16..235: black gives 16, and white gives 16 +
    // 65.481 + 128.553 + 24.966 = 235.
    return static_cast<std::uint8_t>(std::lround(16 + 65.481f * r + 128.553f * g + 24.966f * b));
}
std::uint8_t BlueDifference(float r, float g, float b) {
    // The three weights sum to zero, so any grey gives 128; pure blue gives 240 and pure yellow
    // 16.
    return static_cast<std::uint8_t>(std::lround(128 - 37.797f * r - 74.203f * g + 112.0f * b));
}
std::uint8_t RedDifference(float r, float g, float b) {
    return static_cast<std::uint8_t>(std::lround(128 + 112.0f * r - 93.786f * g - 18.214f * b));
}

}  // namespace

struct ClipEncoder::State {
    ClipFormat format;
    th_info info{};
    // Null until StartPicture allocates it; the destructor tests it for that reason.
    th_enc_ctx* picture = nullptr;
    ogg_stream_state pictureStream{};
    std::vector<Page> pictureHeaders;
    std::vector<Page> picturePages;
    // Planes of the frame waiting to be encoded: the last one is marked as the end of the stream.
    std::vector<std::uint8_t> y, cb, cr;
    bool hasPicture = false;
    bool framePending = false;
    long frames = 0;

    // True only once the Vorbis objects exist. AddSamples, Finish and the destructor go by this
    // flag, not by the channel count.
    bool sound = false;
    vorbis_info soundInfo{};
    vorbis_comment soundComment{};
    vorbis_dsp_state soundDsp{};
    vorbis_block soundBlock{};
    ogg_stream_state soundStream{};
    std::vector<Page> soundHeaders;
    std::vector<Page> soundPages;
    bool finished = false;

    int FrameWidth() const { return static_cast<int>(info.frame_width); }
    int FrameHeight() const { return static_cast<int>(info.frame_height); }

    void FlushPicturePages() {
        ogg_page page;
        // Flushing gives out a page however little it holds, so no packet stays behind in the
        // stream.
        while (ogg_stream_flush(&pictureStream, &page)) {
            picturePages.push_back({BytesOf(page), th_granule_time(picture, ogg_page_granulepos(&page))});
        }
    }

    void TakeSoundPages(bool flush) {
        ogg_page page;
        // Without `flush` a page comes out only when about kSoundPageBytes have gathered; with it,
        // whatever is left comes out too, which suits only the headers and the end of the sound.
        while (flush ? ogg_stream_flush(&soundStream, &page)
                     : ogg_stream_pageout_fill(&soundStream, &page, kSoundPageBytes)) {
            soundPages.push_back({BytesOf(page), vorbis_granule_time(&soundDsp, ogg_page_granulepos(&page))});
        }
    }

    void StartPicture();

    // Hands the waiting frame to Theora. `last` marks its packet as the end of the stream, so only
    // Finish may pass true. With no frame waiting it does nothing, which covers the first AddFrame
    // and a clip of sound alone.
    void EncodePending(bool last) {
        if (!framePending) return;
        th_ycbcr_buffer planes;
        // In 4:2:0 the two colour planes have half the width and height. Frame sides are multiples
        // of 16, so the halves are exact: 1088 gives 544.
        const int widths[] = {FrameWidth(), FrameWidth() / 2, FrameWidth() / 2};
        const int heights[] = {FrameHeight(), FrameHeight() / 2, FrameHeight() / 2};
        std::uint8_t* data[] = {y.data(), cb.data(), cr.data()};
        for (int plane = 0; plane < 3; ++plane) {
            planes[plane].width = widths[plane];
            planes[plane].height = heights[plane];
            planes[plane].stride = widths[plane];
            planes[plane].data = data[plane];
        }
        if (th_encode_ycbcr_in(picture, planes) != 0) throw std::runtime_error("the picture encoder refused a frame");
        ogg_packet packet;
        while (th_encode_packetout(picture, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&pictureStream, &packet);
        FlushPicturePages();  // A page a frame.
        framePending = false;
    }

    void DrainSound(bool flush) {
        // Vorbis cuts its input into blocks. Each one is analysed and passes through the bitrate
        // manager, whose packets go to the Ogg stream. Samples that do not fill a block stay in
        // the encoder until more arrive or the end is signalled.
        while (vorbis_analysis_blockout(&soundDsp, &soundBlock) == 1) {
            vorbis_analysis(&soundBlock, nullptr);
            vorbis_bitrate_addblock(&soundBlock);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&soundDsp, &packet)) ogg_stream_packetin(&soundStream, &packet);
            TakeSoundPages(false);
        }
        if (flush) TakeSoundPages(true);
    }

    // Runs also when the constructor of ClipEncoder throws halfway, because state_ is already
    // built by then; hence the tests of `picture` and `sound`. The block and the DSP state go
    // before the vorbis_info they were set up from.
    ~State() {
        if (picture) th_encode_free(picture);
        th_info_clear(&info);
        ogg_stream_clear(&pictureStream);
        if (sound) {
            vorbis_block_clear(&soundBlock);
            vorbis_dsp_clear(&soundDsp);
            ogg_stream_clear(&soundStream);
        }
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
    }
};

// The picture stream's headers, and the planes of a frame.
void ClipEncoder::State::StartPicture() {
    // Rounds up to whole blocks: 1080 gives 1095 / 16 = 68 blocks, so 1088, while 1280 stays as it
    // is.
    const auto roundUp = [](int value) { return (value + kTheoraBlock - 1) / kTheoraBlock * kTheoraBlock; };
    info.frame_width = static_cast<ogg_uint32_t>(roundUp(format.width));
    info.frame_height = static_cast<ogg_uint32_t>(roundUp(format.height));
    // The picture keeps its true size inside the padded frame, so players crop the filling at the
    // right and bottom edges.
    info.pic_width = static_cast<ogg_uint32_t>(format.width);
    info.pic_height = static_cast<ogg_uint32_t>(format.height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(format.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    // A bitrate of 0 leaves the quality below in charge. A quality out of range is clamped, not
    // refused: 80 becomes 63.
    info.target_bitrate = 0;
    info.quality = std::clamp(format.pictureQuality, 0, kMaxPictureQuality);
    picture = th_encode_alloc(&info);
    if (!picture) throw std::invalid_argument("the picture encoder refused the format");
    // The serial number tells the streams of one file apart, so it must differ from the 2 of the
    // sound stream.
    ogg_stream_init(&pictureStream, 1);

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(picture, &comment, &packet) > 0) {
        ogg_stream_packetin(&pictureStream, &packet);
        // The first header has a page of its own, so that every stream's first page comes before any other.
        if (first) FlushPicturePages();
        first = false;
    }
    th_comment_clear(&comment);
    FlushPicturePages();
    // The pages so far hold only headers. They move to a list of their own, since Finish must
    // write them before any page of frames, and picturePages starts empty again.
    pictureHeaders = std::move(picturePages);
    picturePages.clear();

    // Each colour plane has a quarter of the luma samples: a 1280 x 720 frame needs 921600 and
    // 230400 bytes.
    const std::size_t lumaSize = static_cast<std::size_t>(FrameWidth()) * FrameHeight();
    y.resize(lumaSize);
    cb.resize(lumaSize / 4);
    cr.resize(lumaSize / 4);
}

ClipEncoder::ClipEncoder(const ClipFormat& format) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.format = format;
    // These come before the checks, because a throw from here on runs ~State, which clears the
    // same structures.
    th_info_init(&state.info);
    vorbis_info_init(&state.soundInfo);
    vorbis_comment_init(&state.soundComment);
    // One side other than 0 is enough to ask for a picture, so 1280 x 0 is refused below and not
    // taken for sound alone.
    state.hasPicture = format.width != 0 || format.height != 0;
    if (state.hasPicture && (format.width <= 0 || format.height <= 0 || format.framesPerSecond <= 0)) {
        throw std::invalid_argument("a clip's picture needs a size and a frame rate");
    }
    if (format.channels < 0 || format.channels > 2 || (format.channels > 0 && format.sampleRate <= 0)) {
        throw std::invalid_argument("a clip's sound has at most two channels and a positive rate");
    }
    if (!state.hasPicture && format.channels == 0) throw std::invalid_argument("a clip needs a picture or a sound");
    if (state.hasPicture) state.StartPicture();

    if (format.channels == 0) return;
    if (vorbis_encode_init_vbr(&state.soundInfo, format.channels, format.sampleRate, format.soundQuality) != 0) {
        throw std::invalid_argument("the sound encoder refused the format");
    }
    vorbis_analysis_init(&state.soundDsp, &state.soundInfo);
    vorbis_block_init(&state.soundDsp, &state.soundBlock);
    ogg_stream_init(&state.soundStream, 2);
    state.sound = true;
    // The identification header gets the first page to itself, as Ogg requires of Vorbis. The
    // other two are flushed together, so that the audio starts on a fresh page.
    ogg_packet identification, comments, books;
    vorbis_analysis_headerout(&state.soundDsp, &state.soundComment, &identification, &comments, &books);
    ogg_stream_packetin(&state.soundStream, &identification);
    state.TakeSoundPages(true);
    ogg_stream_packetin(&state.soundStream, &comments);
    ogg_stream_packetin(&state.soundStream, &books);
    state.TakeSoundPages(true);
    state.soundHeaders = std::move(state.soundPages);
    state.soundPages.clear();
}

ClipEncoder::~ClipEncoder() = default;

void ClipEncoder::AddFrame(std::span<const std::uint8_t> rgba, RowOrder order) {
    State& state = *state_;
    const int width = state.format.width;
    const int height = state.format.height;
    if (!state.hasPicture) throw std::invalid_argument("the clip has no picture");
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        throw std::invalid_argument("a frame has width x height RGBA pixels");
    }
    // Must come before the planes are overwritten, as they still hold the previous frame. That
    // frame is not the last, since this one follows it.
    state.EncodePending(false);

    // The frame is a whole number of blocks; the edge pixels fill what lies beyond the picture.
    const int frameWidth = state.FrameWidth();
    const int frameHeight = state.FrameHeight();
    // Takes coordinates counted from the top. BottomUp input is turned over here: at height 720, y
    // 0 reads row 719. The clamp comes before the turn, so the padding repeats the picture's
    // bottom line in either order.
    const auto pixel = [&](int x, int y) {
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        const int row = order == RowOrder::TopDown ? y : height - 1 - y;
        return rgba.data() + (static_cast<std::size_t>(row) * width + x) * 4;
    };
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            const std::uint8_t* p = pixel(x, y);
            state.y[static_cast<std::size_t>(y) * frameWidth + x] = Luma(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
        }
    }
    for (int y = 0; y < frameHeight / 2; ++y) {
        for (int x = 0; x < frameWidth / 2; ++x) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* p = pixel(2 * x + dx, 2 * y + dy);
                    // Dividing by 4 x 255 scales to 0..1 and averages the 2 x 2 pixels in one
                    // step: four white pixels add up to 1.
                    r += p[0] / (4 * 255.0f);
                    g += p[1] / (4 * 255.0f);
                    b += p[2] / (4 * 255.0f);
                }
            }
            const std::size_t at = static_cast<std::size_t>(y) * (frameWidth / 2) + x;
            state.cb[at] = BlueDifference(r, g, b);
            state.cr[at] = RedDifference(r, g, b);
        }
    }
    state.framePending = true;
    ++state.frames;
}

void ClipEncoder::AddSamples(std::span<const float> samples) {
    State& state = *state_;
    // An empty span has to leave here, because a count of 0 given to vorbis_analysis_wrote means
    // the end of the sound.
    if (!state.sound || samples.empty()) return;
    const int channels = state.format.channels;
    const int frames = static_cast<int>(samples.size() / channels);
    float** buffer = vorbis_analysis_buffer(&state.soundDsp, frames);
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // Vorbis takes one array per channel. In stereo, sample 7 is frame 3 of channel 1, as
            // 3 * 2 + 1 = 7.
            buffer[channel][frame] = samples[static_cast<std::size_t>(frame) * channels + channel];
        }
    }
    vorbis_analysis_wrote(&state.soundDsp, frames);
    state.DrainSound(false);
}

std::string ClipEncoder::Finish() {
    State& state = *state_;
    if (state.finished) throw std::logic_error("the clip is finished already");
    if (state.hasPicture && state.frames == 0) throw std::logic_error("a clip with a picture needs a frame");
    // Set before the encoding, so a Finish that throws on the way cannot be called again on
    // half-ended streams.
    state.finished = true;
    state.EncodePending(true);
    if (state.sound) {
        // A count of 0 ends the sound, so the drain below also gets the samples that the encoder
        // was still holding.
        vorbis_analysis_wrote(&state.soundDsp, 0);
        state.DrainSound(true);
    }

    // Each stream's first page, then the rest of the headers, then the pages of both streams as their times come.
    std::string file;
    if (state.hasPicture) file += state.pictureHeaders.front().bytes;
    if (state.sound) file += state.soundHeaders.front().bytes;
    for (std::size_t i = 1; i < state.pictureHeaders.size(); ++i) file += state.pictureHeaders[i].bytes;
    for (std::size_t i = 1; i < state.soundHeaders.size(); ++i) file += state.soundHeaders[i].bytes;
    std::size_t picture = 0, sound = 0;
    while (picture < state.picturePages.size() || sound < state.soundPages.size()) {
        // A merge of two lists that are each in time order. Sound ending at 0.5 s goes before a
        // picture page ending at 0.6 s; at equal times the picture goes first. The test for
        // used-up picture pages must stay in front, because the comparison reads
        // picturePages[picture].
        const bool takeSound = picture == state.picturePages.size() ||
                               (sound < state.soundPages.size() &&
                                state.soundPages[sound].endSeconds < state.picturePages[picture].endSeconds);
        file += takeSound ? state.soundPages[sound++].bytes : state.picturePages[picture++].bytes;
    }
    return file;
}

void ClipEncoder::FinishInto(const std::string& path) {
    // Finishing comes before the file is opened, so a clip that cannot be finished leaves an
    // existing file at that path untouched.
    const std::string file = Finish();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Closing writes out what is still buffered, so a full disk may show only now; the check has
    // to follow it.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace dravelin
