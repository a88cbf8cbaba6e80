/*
 * Weighs the colour channels into one grey; the weights total 1000, keeping white white.
 */
#include "engine/render/GreyScale.h"

namespace engine {

Color GreyScale::Of(const Color& color) {
    const float grey = (kRed * color.r + kGreen * color.g + kBlue * color.b) / 1000.0f;
    return {grey, grey, grey, color.a};
}

}  // namespace engine
