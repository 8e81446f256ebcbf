/*
 * Sets up a stage's two directional lights, ambient colour and bloom values from a lighting text,
 * and later blends the lights and the ambient colour between presets. `ReadParameters` does the
 * setup, and `OnStarted` records the state to return to. Other components then name presets or
 * animations and raise a flag, and `FrameTick` moves everything a share of the way toward the
 * chosen target or back to the recorded state. The stage's cube texture is handled apart from
 * this, set globally on creation and cleared on destruction.
 */
#include "game/effects/lighting/SceneParameters.h"

#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/effects/lighting/StringRead.h"

#include <charconv>

namespace game {
namespace {

constexpr float ChangeRate = 0.4f;    ///< of the light presets, per second
constexpr float AnimationRate = 2.5f; ///< of the light animations, per second
// `GetNewDir` squares this and so uses it as a length; `FrameTick` compares it with a squared
// length directly, which there means a length of about 0.003.
constexpr float ZeroTolerance = 1e-5f;

/// The separators of the lighting text, each skipped by its length, and the character that ends the value after it.
struct TextStep {
    std::string_view Separator;
    char End;
};
// The order is that of the values in `ReadParameters`: ambient colour, main colour and position,
// second colour and position, then three bloom numbers. Each separator after the first begins with
// the character that ended the value before it, so the reader has to stop in front of that
// character for the lengths to line up. Only the length of a separator is used, its wording is not
// compared with the text.
constexpr std::array<TextStep, 8> TextSteps{{
    {"Light = {Ambient = {Color = {", '}'},
    {"}}, Main = {Color = {", '}'},
    {"}, Direction_3dsmax = {Position = {", '}'},
    {"}, Target = {0, 0, 0}}}, Sub = {Color = {", '}'},
    {"}, Direction_3dsmax = {Position = {", '}'},
    {"}, Target = {0, 0, 0}}}}, Bloom = {MinThreshold = ", ','},
    {", MaxThreshold = ", ','},
    {", Scale = ", '}'},
}};

/// A number in the form "-1.5" or "2e3", whatever the locale, with spaces around it allowed.
std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // `std::from_chars` accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5x" is refused, and so are an empty text and a value
    // too large for a float.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The first `count` numbers of a list split at commas, spaces removed.
bool ParseNumbers(std::string_view text, std::span<float> numbers) {
    // Spaces go before the split, so they never separate numbers: "1 2, 3" reads as 12 and 3.
    std::string compact;
    for (const char c : text) {
        if (c != ' ') compact += c;
    }
    std::string_view rest = compact;
    for (float& number : numbers) {
        const std::size_t comma = rest.find(',');
        const auto parsed = ParseNumber(rest.substr(0, comma));
        if (!parsed) return false;
        number = *parsed;
        // After the last comma the rest is empty, so a list that is too short fails at the next
        // number: "1,2" does when three are wanted. Numbers beyond those wanted are ignored.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return true;
}

/// From the modelling tool's frame, where z is up, to the scene's.
Vector3 FromModellingFrame(Vector3 v) { return {v.x, -v.z, v.y}; }

// The fourth number of a colour in the text carries an intensity, which must not reach the light
// as its alpha.
Color WithOpaque(Color c) { return {c.r, c.g, c.b, 1}; }

Color Blend(Color from, Color to, float t) { return Lerp(from, to, t); }

} // namespace

ENGINE_REGISTER(SceneParameters);

void SceneParameters::Register(ClassTable<SceneParameters>& table) {
    table.Field("SceneFile", &SceneParameters::SceneFile);
    table.Field("LensFlare", &SceneParameters::LensFlare);
    table.Field("BloomThreshold", &SceneParameters::BloomThreshold);
    table.Field("BloomMaxThreshold", &SceneParameters::BloomMaxThreshold);
    table.Field("BloomSpread", &SceneParameters::BloomSpread);
    table.Field("UseShadows", &SceneParameters::UseShadows);
    table.Field("UseVolumetricLight", &SceneParameters::UseVolumetricLight);
    table.Field("VolumetricSetting", &SceneParameters::VolumetricSetting);
    table.Field("StageCubemap", &SceneParameters::StageCubemap);
    table.Field("LightPresets", &SceneParameters::LightPresets);
    table.Field("LightAnimationPresets", &SceneParameters::LightAnimationPresets);
    table.ReadOnly("LightChange", &SceneParameters::LightChange);
    table.ReadOnly("LightAnimationChange", &SceneParameters::LightAnimationChange);
    table.ReadOnly("MainAnimColor", &SceneParameters::MainAnimColor);
    table.ReadOnly("MainAnimSpeed", &SceneParameters::MainAnimSpeed);
    table.ReadOnly("SubAnimColor", &SceneParameters::SubAnimColor);
    table.ReadOnly("SubAnimSpeed", &SceneParameters::SubAnimSpeed);
    table.ReadOnly("AmbAnimColor", &SceneParameters::AmbAnimColor);
    table.ReadOnly("AmbAnimSpeed", &SceneParameters::AmbAnimSpeed);
}

// Numbers from the first unreadable one on stay 0. `ok` is overwritten by each call, so it has to
// be checked before the next one.
Color SceneParameters::StringToColor(std::string_view text, bool& ok) {
    std::array<float, 4> n{};
    ok = ParseNumbers(text, n);
    return {n[0], n[1], n[2], n[3]};
}

Vector3 SceneParameters::StringToVector3(std::string_view text, bool& ok) {
    std::array<float, 3> n{};
    ok = ParseNumbers(text, n);
    return {n[0], n[1], n[2]};
}

// Finds or makes the lights first, then reads the text, and gives the lights their colours and
// directions only when all eight values are good. On a failure it returns false; objects made by
// then remain, and so do the members already filled from earlier values.
bool SceneParameters::ReadParameters() {
    // The lights, found or made under "Stage/Lights".
    Ref<SceneObject> stage = FindObject("Stage");
    Ref<SceneObject> lights = FindObject("Stage/Lights");
    if (!lights) {
        lights = CreateObject("Lights");
        if (stage) lights->SetParent(stage);
    }
    if (const Ref<SceneObject> main = FindObject("Directional light")) {
        LightMain = main->GetComponent<Light>();
        // The flag decides in both directions: when it is set, a flare already there is reused or
        // a new one added; when it is not, one that is there is removed. The volumetric light
        // below follows the same pattern.
        if (const auto flare = main->GetComponent<engine::LensFlare>(); LensFlare) {
            MainLensFlare = flare ? flare : main->AddComponent<engine::LensFlare>();
            MainLensFlare->Color = Color::White;
            MainLensFlare->FadeSpeed = 4;
        } else if (flare) {
            DestroyImmediately(flare);
        }
        if (const auto air = main->GetComponent<VolumetricLight>(); UseVolumetricLight) {
            MainVLight = air ? air : main->AddComponent<VolumetricLight>();
            SetVolumetricLightSettings(*MainVLight);
        } else if (air) {
            DestroyImmediately(air);
        }
    } else {
        const Ref<SceneObject> made = CreateObject("Directional light");
        if (LensFlare) made->AddComponent<engine::LensFlare>()->Color = Color::White;
        LightMain = made->AddComponent<Light>();
        LightMain->Type = LightType::Directional;
        made->SetParent(lights);
    }
    if (const Ref<SceneObject> sub = FindObject("Secondary light")) {
        LightSub = sub->GetComponent<Light>();
    } else {
        const Ref<SceneObject> made = CreateObject("Secondary light");
        LightSub = made->AddComponent<Light>();
        LightSub->Type = LightType::Directional;
        made->SetParent(lights);
    }

    // Both light objects exist from here on, whether or not a text can be read.
    if (SceneFile.empty()) {
        LogWarning("Assign a text in the inspector, idiot.");
        return false;
    }
    const auto path = Resources::Current().FindFile(SceneFile);
    const auto text = path ? ReadFile(*path) : std::nullopt;
    if (!text) {
        LogError("no lighting text at {}", SceneFile);
        return false;
    }

    // All values are cut out of the text before the first is parsed, so a text that ends early
    // changes no colour, direction or bloom member.
    StringRead reader(*text);
    std::array<std::string, TextSteps.size()> values;
    for (std::size_t step = 0; step < TextSteps.size(); ++step) {
        reader.Skip(static_cast<int>(TextSteps[step].Separator.size()));
        values[step] = reader.ReadUntil(TextSteps[step].End);
        if (reader.Overran()) {
            LogError("the lighting text {} ends before value {} is closed", SceneFile, step + 1);
            return false;
        }
    }
    bool ok = true;
    // Judges the parse just before it through the shared `ok`. It takes an index from 0, while the
    // message counts from 1.
    const auto check = [&](std::size_t step) {
        if (!ok)
            LogError("value {} of the lighting text {} is not a number: \"{}\"", step + 1, SceneFile, values[step]);
        return ok;
    };
    const Color ambient = StringToColor(values[0], ok);
    if (!check(0)) return false;
    AmbientColor = WithOpaque(ambient);
    // The fourth number multiplies the ambient colour: "0.5, 0.5, 0.5, 2" sets red, green and blue
    // to 1 at the end of this method.
    AmbientIntensity = ambient.a;
    LightMainColor = StringToColor(values[1], ok);
    if (!check(1)) return false;
    // Only the bearing of the position counts, not its distance: a light placed at (0, 0, 10) is
    // first brought to (0, 0, 1) and then becomes the direction (0, -1, 0).
    LightMainDir = FromModellingFrame(Normalized(StringToVector3(values[2], ok)));
    if (!check(2)) return false;
    LightSubColor = StringToColor(values[3], ok);
    if (!check(3)) return false;
    LightSubDir = FromModellingFrame(Normalized(StringToVector3(values[4], ok)));
    if (!check(4)) return false;
    // The order must match the last three entries of `TextSteps`, at index 5 to 7.
    float* const bloom[] = {&BloomThreshold, &BloomMaxThreshold, &BloomSpread};
    for (std::size_t index = 0; index < 3; ++index) {
        const auto number = ParseNumber(values[5 + index]);
        ok = number.has_value();
        if (!check(5 + index)) return false;
        *bloom[index] = *number;
    }

    // An object found by its name need not carry a light, so each of the two is tested before use.
    if (LightMain) {
        LightMain->Object().SetForward(LightMainDir);
        LightMain->Color = WithOpaque(LightMainColor);
        LightMain->Intensity = LightMainColor.a;
        LightMain->CastShadows = UseShadows;
        LightMain->ShadowStrength = 1;
        LightMain->ShadowBias = 0.05f;
    }
    if (LightSub) {
        LightSub->Object().SetForward(LightSubDir);
        LightSub->Color = WithOpaque(LightSubColor);
        LightSub->Intensity = LightSubColor.a;
        // The second light casts no shadows, whatever `UseShadows` says.
        LightSub->CastShadows = false;
    }
    SetAmbient(AmbientColor * AmbientIntensity);
    return true;
}

// Copies the row numbered by `VolumetricSetting`, 0 to 2, along with a few values common to all
// rows. With any other number it logs a warning and leaves the recipient as it was.
void SceneParameters::SetVolumetricLightSettings(VolumetricLight& recipient) const {
    struct Preset {
        float Scattering, MieG;
        bool Noise;
        float Scale, Intensity, Offset;
        Vector2 Velocity;
    };
    // The rows are filled by position, so they depend on the order of the members in `Preset`.
    constexpr std::array<Preset, 3> presets{{
        {0.135f, 0.55f, false, 0, 0, 0, {0, 0}},
        {0.265f, 0.35f, true, 0.1f, 100, 0.4f, {0.25f, -0.5f}},
        {0.285f, 0.5f, false, 0, 0, 0, {0, 0}},
    }};
    if (VolumetricSetting < 0 || VolumetricSetting >= std::ssize(presets)) {
        LogWarning("Idiot.");
        return;
    }
    const Preset& preset = presets[static_cast<std::size_t>(VolumetricSetting)];
    recipient.SampleCount = 64;
    recipient.MaxRayLength = 5;
    recipient.ExtinctionCoef = recipient.SkyboxExtinctionCoef = 0;
    recipient.ScatteringCoef = preset.Scattering;
    recipient.MieG = preset.MieG;
    recipient.Noise = preset.Noise;
    recipient.NoiseScale = preset.Scale;
    recipient.NoiseIntensity = preset.Intensity;
    recipient.NoiseIntensityOffset = preset.Offset;
    recipient.NoiseVelocity = preset.Velocity;
}

Color SceneParameters::Ambient() const { return FirstEnabledOrDefault<Environment>().AmbientSky; }

// The shade of what faces down keeps its share of the ambient colour.
void SceneParameters::SetAmbient(Color color) {
    // Works per channel on the starting colours: a ground of 0.1 under a sky of 0.4 has a share of
    // 0.25, so a new sky of 0.8 gets a ground of 0.2. Where the starting sky is almost black, the
    // share is 1, which avoids a division by zero and gives the ground the new sky value.
    const auto share = [](float ground, float up) { return up > 1e-4f ? ground / up : 1.0f; };
    for (Environment& environment : AllEnabled<Environment>()) {
        // `OnStarted` records the starting colours only for a stage with presets, so an idle one
        // has no share to keep and its ground colour is left alone.
        if (!IsIdle) {
            environment.AmbientGround = Color{color.r * share(OrigAmbGround.r, OrigAmbColor.r),
                                              color.g * share(OrigAmbGround.g, OrigAmbColor.g),
                                              color.b * share(OrigAmbGround.b, OrigAmbColor.b)};
        }
        environment.AmbientSky = color;
        // Only the first enabled environment is changed, the same one that `Ambient` reads, so
        // that each blend goes on from its own last result.
        return;
    }
}

// A stage without a cube clears the last stage's, and its shiny surfaces mirror a clear day.
void SceneParameters::OnCreated() { UpdateCubemap(); }

namespace {
const Name CubeName = "_Cube";
}

void SceneParameters::UpdateCubemap() { Service<ShaderGlobals>().SetTexture(CubeName, StageCubemap); }

// The next stage mirrors its own surroundings, or a clear day: not these.
void SceneParameters::OnDestroyed() {
    // If another stage has already put its own cube in place, the comparison fails and that cube
    // stays.
    if (Service<ShaderGlobals>().GetTexture(CubeName) == Asset<Texture>(StageCubemap)) {
        Service<ShaderGlobals>().SetTexture(CubeName, nullptr);
    }
}

void SceneParameters::OnStarted() {
    // Without presets of either kind nothing is recorded here, and the frame tick returns at once.
    IsIdle = LightPresets.empty() && LightAnimationPresets.empty();
    if (IsIdle) return;
    if (const auto main = FindObject("Directional light")) MainLightComp = main->GetComponent<Light>();
    if (const auto sub = FindObject("Secondary light")) SubLightComp = sub->GetComponent<Light>();
    if (MainLightComp) {
        // What the lights hold at this moment becomes the state they return to, so the values of
        // `ReadParameters` count as that state only if it has run before.
        OrigMainColor = MainLightComp->Color;
        OrigMainInt = MainLightComp->Intensity;
        // The target direction starts out as the resting one, so the light does not turn until a
        // preset names another.
        OrigMainDir = MainChangeDir = MainLightComp->Forward();
    }
    if (SubLightComp) {
        OrigSubColor = SubLightComp->Color;
        OrigSubInt = SubLightComp->Intensity;
        OrigSubDir = SubChangeDir = SubLightComp->Forward();
    }
    const Environment& environment = FirstEnabledOrDefault<Environment>();
    OrigAmbColor = environment.AmbientSky;
    OrigAmbGround = environment.AmbientGround;
}

// A preset whose position is practically zero names no direction, and the light keeps `origDir`.
// The index is not checked here, so it must lie within `LightPresets`.
Vector3 SceneParameters::GetNewDir(Vector3 origDir, int index) const {
    const Vector3 placed = LightPresets[static_cast<std::size_t>(index)].Direction_3dsmax;
    if (SquaredLength(placed) <= ZeroTolerance * ZeroTolerance) return origDir;
    return FromModellingFrame(placed);
}

void SceneParameters::SetLightPreset(const std::string& main, const std::string& sub, const std::string& ambient) {
    if (main == MainLight || sub == SubLight || ambient == AmbientName) return;
    MainLight = main;
    SubLight = sub;
    AmbientName = ambient;
    // An empty name asks for the recorded starting state. A name that no preset bears leaves its
    // targets as they were, and among presets of the same name the last one wins.
    for (int index = 0; index < std::ssize(LightPresets); ++index) {
        const LightPreset& preset = LightPresets[static_cast<std::size_t>(index)];
        if (preset.PresetName == main) {
            MainChangeColor = preset.LightColor;
            MainChangeInt = preset.Alpha;
            MainChangeDir = GetNewDir(OrigMainDir, index);
        } else if (main.empty()) {
            MainChangeColor = OrigMainColor;
            MainChangeInt = OrigMainInt;
            MainChangeDir = OrigMainDir;
        }
        if (preset.PresetName == sub) {
            SubChangeColor = preset.LightColor;
            SubChangeInt = preset.Alpha;
            SubChangeDir = GetNewDir(OrigSubDir, index);
        } else if (sub.empty()) {
            SubChangeColor = OrigSubColor;
            SubChangeInt = OrigSubInt;
            SubChangeDir = OrigSubDir;
        }
        // The ambient colour has no intensity of its own, so the preset's is multiplied in: a
        // channel of 0.5 with an `Alpha` of 2 becomes 1.
        if (preset.PresetName == ambient) AmbChangeColor = preset.LightColor * preset.Alpha;
        else if (ambient.empty()) AmbChangeColor = OrigAmbColor;
    }
}

void SceneParameters::SetLightAnimationPreset(const std::string& main, const std::string& sub,
                                              const std::string& ambient) {
    if (main == AnimMainLight || sub == AnimSubLight || ambient == AnimAmbient) return;
    AnimMainLight = main;
    AnimSubLight = sub;
    AnimAmbient = ambient;
    // Gradient and speed are copied as a pair, since the speed is the length over which that
    // gradient runs. A name that matches no preset leaves its pair unchanged.
    for (const LightAnimationPreset& preset : LightAnimationPresets) {
        if (preset.PresetName == main) std::tie(MainAnimColor, MainAnimSpeed) = std::tie(preset.LightGradient, preset.Speed);
        if (preset.PresetName == sub) std::tie(SubAnimColor, SubAnimSpeed) = std::tie(preset.LightGradient, preset.Speed);
        if (preset.PresetName == ambient) std::tie(AmbAnimColor, AmbAnimSpeed) = std::tie(preset.LightGradient, preset.Speed);
    }
}

// A name that no preset bears, or a preset of no length, leaves the starting colour.
Color SceneParameters::AnimatedColor(const Gradient& colors, float speed, float now, Color fallback) {
    // Written as a negation so that a speed that is not a number is caught along with zero and
    // negative ones, before the division below.
    if (!(speed > 0)) return fallback;
    // The position comes from the running clock, not from the time of entry: at a speed of 4 and a
    // clock of 10 s, the remainder 2 gives 0.5, the middle of the gradient. Animations of equal
    // speed therefore run in step.
    return colors.Evaluate(std::fmod(now, speed) / speed);
}

void SceneParameters::FrameTick() {
    if (IsIdle) return;
    // With both flags raised, neither kind of preset sets the colours, and they drift back to the
    // recorded ones. Intensity and direction look at `LightChange` alone.
    const bool changing = LightChange && !LightAnimationChange;
    if (!LightPresets.empty()) {
        // This is a share of the distance still left, so the blend slows as it nears its target: a
        // frame of 0.02 s covers 0.008 of it, and about half is left after 1.7 s.
        const float t = Clamp01(DeltaTime() * ChangeRate);
        // Starts from what the light holds now rather than from a stored beginning, so a target
        // that changes halfway causes no jump.
        const auto follow = [&](Light* light, Color color, float intensity, Vector3 direction, Color origColor,
                                float origIntensity, Vector3 origDirection) {
            if (!light) return;
            light->Color = Blend(light->Color, changing ? color : origColor, t);
            light->Intensity = Lerp(light->Intensity, LightChange ? intensity : origIntensity, t);
            const Vector3 forward = Lerp(light->Forward(), LightChange ? direction : origDirection, t);
            // Halfway between two opposite directions the blend shrinks to almost nothing and
            // points nowhere; the light then keeps its direction for this frame.
            if (SquaredLength(forward) > ZeroTolerance) light->Object().SetForward(forward);
        };
        follow(MainLightComp.Get(), MainChangeColor, MainChangeInt, MainChangeDir, OrigMainColor, OrigMainInt,
               OrigMainDir);
        follow(SubLightComp.Get(), SubChangeColor, SubChangeInt, SubChangeDir, OrigSubColor, OrigSubInt, OrigSubDir);
        SetAmbient(Blend(Ambient(), changing ? AmbChangeColor : OrigAmbColor, t));
    }
    if (!LightAnimationPresets.empty()) {
        // The animations are followed more closely than the presets: a frame of 0.02 s covers 0.05
        // of the distance left. The colour shown trails the gradient a little and eases in and out
        // when the flag changes.
        const float t = Clamp01(DeltaTime() * AnimationRate);
        const bool animating = LightAnimationChange && !LightChange;
        const float now = Now();
        if (MainLightComp) {
            MainLightComp->Color =
                Blend(MainLightComp->Color, animating ? AnimatedColor(MainAnimColor, MainAnimSpeed, now, OrigMainColor) : OrigMainColor, t);
        }
        if (SubLightComp) {
            SubLightComp->Color =
                Blend(SubLightComp->Color, animating ? AnimatedColor(SubAnimColor, SubAnimSpeed, now, OrigSubColor) : OrigSubColor, t);
        }
        SetAmbient(Blend(Ambient(), animating ? AnimatedColor(AmbAnimColor, AmbAnimSpeed, now, OrigAmbColor) : OrigAmbColor, t));
    }
}

} // namespace game
