#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/Assets.h"

namespace engine {
namespace {

/// The last page of a stream carries a mark, so a file that was cut short shows without decoding it.
bool EndsProperly(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bytes.copy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    bool ended = false;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) ended = ogg_page_eos(&page) != 0;
    ogg_sync_clear(&sync);
    return ended;
}

}  // namespace

AudioClip AudioClip::Load(Assets& assets, const std::string& name) {
    AudioClip clip{.name = name, .encoded = assets.Read(name)};
    const std::string path = assets.PathOf(name);
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw AssetError(path, "it is not an Ogg Vorbis sound");
    clip.length = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);
    if (!EndsProperly(clip.encoded)) throw AssetError(path, "the sound is damaged or cut short");
    return clip;
}

}  // namespace engine
