/*
 * Cuts an Ogg file in memory into packets, feeding it whole to libogg and collecting until a page
 * is marked as the stream's last; input that runs out or breaks before then throws.
 */
#include "engine/audio/OggPackets.h"

#include <ogg/ogg.h>

#include "engine/core/Assets.h"

namespace engine {

std::vector<std::string> OggPackets(const std::string& bytes, const std::string& path) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bytes.copy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));

    std::vector<std::string> packets;
    ogg_stream_state stream{};
    bool ended = false;
    for (ogg_page page; !ended && ogg_sync_pageout(&sync, &page) == 1;) {
        // The zeroed state fails the check, so the first page's serial number fixes the stream;
        // pages with another number are refused below and skipped.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        if (ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        ended = ogg_page_eos(&page) != 0;
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);

    if (!ended) throw AssetError(path, "it is damaged, cut short or not an Ogg file");
    return packets;
}

}  // namespace engine
