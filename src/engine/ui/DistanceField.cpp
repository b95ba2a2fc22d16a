#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFar = 1e6f;  ///< A squared distance beyond any glyph.

/// Lowers each squared distance along a line to the least that any other pixel of the line offers, by
/// finding the lower envelope of the parabolas that stand on the pixels.
class Envelope {
public:
    void Sweep(float* first, int length, int stride) {
        parabolas.clear();
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), first[i * stride], -kFar};
            if (next.height >= kFar) continue;
            for (; !parabolas.empty(); parabolas.pop_back()) {
                const Parabola& last = parabolas.back();
                next.start = (next.At(0) - last.At(0)) / (2 * (next.centre - last.centre));
                if (next.start > last.start) break;
            }
            parabolas.push_back(next);
        }
        if (parabolas.empty()) return;

        std::size_t lowest = 0;
        for (int i = 0; i < length; ++i) {
            const auto x = static_cast<float>(i);
            while (lowest + 1 < parabolas.size() && parabolas[lowest + 1].start < x) ++lowest;
            first[i * stride] = parabolas[lowest].At(x);
        }
    }

private:
    struct Parabola {
        float centre;
        float height;
        float start;  ///< Where it becomes the lowest.

        float At(float x) const { return height + (x - centre) * (x - centre); }
    };

    std::vector<Parabola> parabolas;
};

/// Squared distances to the shape, or to its surroundings. Partial coverage tells where in a pixel the
/// edge lies.
std::vector<float> SquaredDistances(std::vector<float> pixels, int width, bool toShape) {
    for (float& pixel : pixels) {
        const float covered = toShape ? pixel : 1 - pixel;
        const float gap = std::max(0.5f - covered, 0.0f);
        pixel = covered > 0 ? gap * gap : kFar;
    }
    const int height = static_cast<int>(pixels.size()) / width;
    Envelope envelope;
    for (int x = 0; x < width; ++x) envelope.Sweep(pixels.data() + x, height, width);
    for (int y = 0; y < height; ++y) envelope.Sweep(pixels.data() + y * width, width, 1);
    return pixels;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width) {
    std::vector<float> distances = SquaredDistances(coverage, width, true);
    const std::vector<float> inside = SquaredDistances(coverage, width, false);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] = std::sqrt(distances[i]) - std::sqrt(inside[i]);
    }
    return distances;
}

}  // namespace engine
