/*
 * Ties the settings of the picture's treatment to text keys; the effects themselves are not worked
 * out here.
 */
#include "engine/render/PostProcessing.h"

#include "engine/scene/ClassTable.h"

namespace engine {

// A new setting needs a line of its own here, or the table does not know of it.
void PostProcessing::Register(ClassTable<PostProcessing>& table) {
    table.Field("BloomIntensity", &PostProcessing::BloomIntensity);
    table.Field("Exposure", &PostProcessing::Exposure);
    table.Field("Contrast", &PostProcessing::Contrast);
    table.Field("Saturation", &PostProcessing::Saturation);
    table.Field("Filter", &PostProcessing::Filter);
    table.Field("Vignette", &PostProcessing::Vignette);
    table.Field("ChromaticAberration", &PostProcessing::ChromaticAberration);
    table.Field("AmbientOcclusion", &PostProcessing::AmbientOcclusion);
}
ENGINE_REGISTER(PostProcessing);

} // namespace engine
