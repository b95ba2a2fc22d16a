/*
 * Decodes Theora packets with libtheora and converts the result into a Bitmap. The constructor
 * reads the headers into a decoding context and sizes the picture. MoveTo then feeds packets in
 * order up to the wanted frame, and only that last one is converted. The clip is held by
 * reference, so it must outlive the decoder.
 */
#include "engine/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include "engine/core/Assets.h"
#include "engine/video/VideoClip.h"

namespace engine {
namespace {

// The packet borrows the string's bytes, so the string must outlive it. libtheora accepts the
// first header only from a packet marked b_o_s.
ogg_packet AsPacket(const std::string& bytes) {
    return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
            .bytes = std::ssize(bytes),
            .b_o_s = 1,
            .granulepos = -1};
}

/// From a sum with eight binary places.
std::uint8_t ToByte(int sum) {
    return static_cast<std::uint8_t>(std::clamp((sum + 128) >> 8, 0, 255));
}

const unsigned char* RowOf(const th_img_plane& plane, int y) {
    return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

}  // namespace

VideoDecoder::VideoDecoder(const VideoClip& clip) : clip(clip), context(nullptr, th_decode_free) {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    const bool understood = std::ranges::all_of(clip.headers, [&](const std::string& header) {
        ogg_packet packet = AsPacket(header);
        return th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    });
    if (understood) context.reset(th_decode_alloc(&info, setup));
    // Only th_decode_alloc needs the setup, so it is freed here on both paths, before the throw
    // below.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!context) throw AssetError(clip.path, "it is not a Theora film");

    framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    cropOffset = {info.pic_x, info.pic_y};
    picture = Bitmap::Filled(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height), kBlack);
}

std::size_t VideoDecoder::FrameCount() const {
    return clip.frames.size();
}

bool VideoDecoder::MoveTo(std::size_t index) {
    if (framesDecoded == index + 1) return false;
    // Frames build on earlier ones, so going back starts over: with five decoded, MoveTo(2) feeds
    // packets 0, 1 and 2 again.
    if (framesDecoded > index) framesDecoded = 0;
    while (framesDecoded <= index) {
        const ogg_packet packet = AsPacket(clip.frames.at(framesDecoded++));
        // Only negative results are errors; a repeated frame gives the positive TH_DUPFRAME.
        if (th_decode_packetin(context.get(), &packet, nullptr) < 0)
            throw AssetError(clip.path, "a frame is damaged");
    }
    ConvertPicture();
    return true;
}

/// From studio-range luma and chroma (BT.601); the chroma planes may be halved in either direction.
void VideoDecoder::ConvertPicture() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    // With a shift of 1, pixels 6 and 7 share chroma sample 3.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    const glm::ivec2 first = cropOffset;
    const glm::ivec2 end = first + glm::ivec2{picture.width, picture.height};

    std::uint8_t* pixel = picture.pixels.data();
    for (int y = first.y; y < end.y; ++y) {
        const unsigned char* lumaRow = RowOf(planes[0], y);
        const unsigned char* blueRow = RowOf(planes[1], y >> shiftY);
        const unsigned char* redRow = RowOf(planes[2], y >> shiftY);
        for (int x = first.x; x < end.x; ++x, pixel += Bitmap::kChannels) {
            // The factors are scaled by 256, and 298 stretches luma 16..235 to 0..255: 235 gives
            // 298 * 219 = 65262, which ToByte rounds to 255. Strong chroma can leave that range,
            // hence its clamp.
            const int luma = 298 * (lumaRow[x] - 16);
            const int blue = blueRow[x >> shiftX] - 128;
            const int red = redRow[x >> shiftX] - 128;
            pixel[0] = ToByte(luma + 409 * red);
            pixel[1] = ToByte(luma - 100 * blue - 208 * red);
            pixel[2] = ToByte(luma + 516 * blue);
        }
    }
}

}  // namespace engine
