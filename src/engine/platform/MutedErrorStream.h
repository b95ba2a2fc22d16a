#pragma once

namespace engine {

/// While it lives, whatever is written to the standard error stream is dropped. System libraries print
/// there of every device that they fail to find, which would bury our one line about it.
class MutedErrorStream {
public:
    MutedErrorStream();
    ~MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int original;  ///< A descriptor of the stream; negative when the process has none.
};

}  // namespace engine
