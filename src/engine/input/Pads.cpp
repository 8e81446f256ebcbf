/*
 * All connected controllers are polled and merged into one set of values in the order of
 * `InputNames`. `Feed` first brings the list of open pads up to date, then reads each one, keeps
 * the strongest value per input and posts only what differs from the last call. As an idle pad
 * posts nothing, it does not overwrite values that a script has set. SDL reports axes as integers,
 * which `ReadAxis` scales and `ReadStick` shapes.
 */
#include "engine/input/Pads.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr float StickDeadZone = 0.2f;

/// A stick that leans less than this far off an axis, as a share of its tilt, counts as on it. Menus step on any
/// value but zero, and no thumb pushes quite straight.
constexpr float AxisSnap = 0.15f;
constexpr float TriggerThreshold = 0.3f;
constexpr Uint16 TapStrength = 0x5000;
constexpr Uint32 TapMilliseconds = 30;

float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL's axes reach -32768 but only 32767, so the lowest value would come out just below -1.
    return Max(SDL_GameControllerGetAxis(pad, axis) / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
}

/// The tilt grows from zero at the edge of the dead zone, so that walking slowly stays possible.
Vector2 ReadStick(SDL_GameController* pad, SDL_GameControllerAxis across, SDL_GameControllerAxis down) {
    Vector2 raw{ReadAxis(pad, across), -ReadAxis(pad, down)};
    // The tilt is measured before snapping, so that snapping turns the stick's direction without
    // weakening it. With raw (0.6, 0.08) the tilt is about 0.605 and the limit 0.091, so y becomes
    // 0 and x about (0.605 - 0.2) / 0.8 = 0.51.
    const float tilt = Length(raw);
    if (Abs(raw.x) < tilt * AxisSnap) raw.x = 0;
    if (Abs(raw.y) < tilt * AxisSnap) raw.y = 0;
    return Normalized(raw) * InverseLerp(StickDeadZone, 1, tilt);
}

/// In the order of `InputNames`.
std::array<float, InputCount> ReadPad(SDL_GameController* pad) {
    const auto button = [&](SDL_GameControllerButton which) -> float {
        return SDL_GameControllerGetButton(pad, which);
    };
    // Triggers are made into buttons: 0 up to the threshold, 1 above it.
    const auto trigger = [&](SDL_GameControllerAxis which) -> float { return ReadAxis(pad, which) > TriggerThreshold; };
    const Vector2 left = ReadStick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    const Vector2 right = ReadStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    // The order must follow `InputNames` exactly, as nothing but the position ties a value to its
    // name. Opposite D-pad buttons held together give 0.
    return {left.x,
            left.y,
            right.x,
            right.y,
            button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - button(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
            button(SDL_CONTROLLER_BUTTON_DPAD_UP) - button(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            button(SDL_CONTROLLER_BUTTON_A),
            button(SDL_CONTROLLER_BUTTON_B),
            button(SDL_CONTROLLER_BUTTON_X),
            button(SDL_CONTROLLER_BUTTON_Y),
            button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
            trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
            trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
            button(SDL_CONTROLLER_BUTTON_START),
            button(SDL_CONTROLLER_BUTTON_BACK),
            button(SDL_CONTROLLER_BUTTON_LEFTSTICK),
            button(SDL_CONTROLLER_BUTTON_RIGHTSTICK)};
}

} // namespace

Pads::Pads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("pads will not work: {}", SDL_GetError());
}

Pads::~Pads() {
    // Members are destroyed only after this body, so without the clear the pads would be closed
    // after their subsystem had quit.
    Connected.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Pads::FollowConnections() {
    bool changed =
        std::erase_if(Connected, [](const Controller& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        // A pad that is already open is found by its instance id, because device indices shift as
        // pads come and go. Without this it would be opened again on every call.
        if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device))) continue;
        // A joystick that SDL has no controller mapping for is passed over, and a pad that fails
        // to open is tried again on the next call.
        if (SDL_GameController* pad = SDL_IsGameController(device) ? SDL_GameControllerOpen(device) : nullptr) {
            Connected.emplace_back(pad, SDL_GameControllerClose);
            changed = true;
        }
    }
    return changed;
}

void Pads::Feed(Input& input) {
    SDL_GameControllerUpdate();
    if (FollowConnections()) {
        input.PadNames.clear();
        for (const Controller& pad : Connected) {
            const char* name = SDL_JoystickName(SDL_GameControllerGetJoystick(pad.get()));
            // SDL may give no name, and a string cannot be made from null. The empty entry keeps
            // one name per pad.
            input.PadNames.emplace_back(name ? name : "");
        }
    }

    std::array<float, InputCount> strongest{};
    for (const Controller& pad : Connected) {
        // Strength is measured without the sign: of 0.5 and -0.8, -0.8 wins. On a tie the pad
        // connected earlier keeps its value.
        std::ranges::transform(strongest, ReadPad(pad.get()), strongest.begin(),
                               [](float best, float value) { return Abs(value) > Abs(best) ? value : best; });
    }
    for (int index = 0; index < InputCount; ++index) {
        // When a pad is unplugged with a button held, its value falls back to 0 here and the
        // release is posted.
        if (strongest[index] != Posted[index]) input.Post(NamedChange{index, strongest[index]});
    }
    Posted = strongest;
}

void Pads::Tap() {
    // The zero leaves the low-frequency motor still, so only the high-frequency one buzzes.
    for (const Controller& pad : Connected) SDL_GameControllerRumble(pad.get(), 0, TapStrength, TapMilliseconds);
}

} // namespace engine
