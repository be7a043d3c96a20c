/*
 * Draws packets from an Ogg file with libogg. The sync state cuts the bytes into pages, each page
 * goes to the stream state of its serial number, and that stream is emptied of whole packets
 * before the next page is read. Streams are set up when their first page appears and cleared with
 * the reader.
 */
#include "engine/audio/ogg_reader.h"

#include <ogg/ogg.h>

#include <cstring>
#include <map>

namespace dravelin {

struct OggReader::State {
    std::string_view bytes;
    ogg_sync_state sync{};
    // A map keeps its elements in place as others are added, so current stays valid.
    std::map<int, ogg_stream_state> streams;
    ogg_stream_state* current = nullptr;
    int currentSerial = 0;
    bool fed = false;
};

OggReader::OggReader(std::string_view bytes) : state_(std::make_unique<State>()) {
    state_->bytes = bytes;
    ogg_sync_init(&state_->sync);
}

OggReader::~OggReader() {
    for (auto& [serial, stream] : state_->streams) ogg_stream_clear(&stream);
    ogg_sync_clear(&state_->sync);
}

bool OggReader::Next(OggPacket& packet) {
    State& state = *state_;
    if (!state.fed) {
        // The whole file is in memory, so it is handed over at once.
        char* buffer = ogg_sync_buffer(&state.sync, static_cast<long>(state.bytes.size()));
        if (!buffer) return false;
        std::memcpy(buffer, state.bytes.data(), state.bytes.size());
        ogg_sync_wrote(&state.sync, static_cast<long>(state.bytes.size()));
        state.fed = true;
    }
    for (;;) {
        if (state.current) {
            ogg_packet raw;
            const int got = ogg_stream_packetout(state.current, &raw);
            if (got == 1) {
                // Points into libogg's own buffer without a copy, which is why the next call may
                // overwrite it.
                packet.bytes = {raw.packet, static_cast<std::size_t>(raw.bytes)};
                packet.serial = state.currentSerial;
                packet.beginsStream = raw.b_o_s != 0;
                packet.endsStream = raw.e_o_s != 0;
                packet.granule = raw.granulepos;
                packet.number = raw.packetno;
                return true;
            }
            // A gap (-1) means a page went missing; the packets after it are still good.
            if (got < 0) continue;
            // The stream has no whole packet left; the beginning of one that continues on a later
            // page waits in its stream state.
            state.current = nullptr;
        }
        ogg_page page;
        int result = ogg_sync_pageout(&state.sync, &page);
        while (result < 0) result = ogg_sync_pageout(&state.sync, &page);  // Skips bytes that are not a page.
        // 0 asks for more bytes, and since all were handed over at once, none will come.
        if (result == 0) return false;
        const int serial = ogg_page_serialno(&page);
        auto found = state.streams.find(serial);
        if (found == state.streams.end()) {
            found = state.streams.emplace(serial, ogg_stream_state{}).first;
            ogg_stream_init(&found->second, serial);
        }
        // A page that the stream state refuses is passed over, and the walk goes on with the next.
        if (ogg_stream_pagein(&found->second, &page) != 0) continue;
        state.current = &found->second;
        state.currentSerial = serial;
    }
}

}  // namespace dravelin
