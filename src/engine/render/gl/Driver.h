#pragma once

namespace engine::gl {

/// False when the current context is drawn by the CPU, where every pixel is dear.
bool HasGpu();

}  // namespace engine::gl
