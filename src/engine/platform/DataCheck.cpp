/*
 * Puts data files through the engine's own loaders and treats whatever they throw as a fault.
 * `CheckData` finds a check for each file by its ending and logs a failure before going on to the
 * next, while `CheckSceneFile` takes a single scene and lets the error through. Scenes and
 * templates are both built by `CheckObjects`. The checks in the table are plain function pointers
 * that carry no state, so the game's own checks reach them through two file-wide pointers, and one
 * check must not run inside another.
 */
#include "engine/platform/DataCheck.h"

#include "engine/Scene.h"
#include "engine/animation/AnimationCheck.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/drawing/Typesetter.h"
#include "engine/data/Xml.h"
#include "engine/geometry/Mesh.h"
#include "engine/input/Input.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

// The message leaves out the file, since `CheckData` puts the name in front of messages that lack
// it.
const Data& Parsed(const std::string& file) {
    const Document* document = Resources::Current().FindDocument(file);
    if (!document) throw DataError("cannot be read");
    return document->Root();
}

/// Set for the length of one `CheckData`.
const SceneCheck* GameCheck = nullptr;
// `CheckSceneFile` leaves this null.
const TableCheck* GameTableCheck = nullptr;

// Each stage needs the one before: objects, then their components, then the animations, and last
// the game's check, which sees the finished roots. A throw skips the stages that remain. `scene`
// is used only when `isScene` is true.
void CheckObjects(const Data& data, bool isScene, std::string_view scene = {}) {
    ObjectBuilder builder(World::Current().Graph());
    if (isScene) builder.AddScene(data);
    else builder.AddOne(data, nullptr);
    builder.CreateComponents();
    builder.Reveal();
    for (SceneObject* root : builder.Roots()) CheckAnimations(*root, isScene);
    // The pointer is null outside a check, and the function behind it is empty when the game
    // supplies none; calling an empty one would throw.
    if (isScene && GameCheck && *GameCheck) (*GameCheck)(scene, builder.Roots());
}

// "scenes/Forest.json" gives "Forest".
std::string SceneName(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// The asset is dropped at once; all that counts is whether making it throws.
template <class T> void CheckAsset(const std::string& file) { AssetKind<T>::FromData(Parsed(file)); }
void CheckPicture(const std::string& file) { Image::Load(*Resources::Current().FindFile(file)); }
void CheckXml(const std::string& file) {
    const XmlElement root = XmlElement::Parse({file, ReadFile(*Resources::Current().FindFile(file)).value_or("")});
    if (GameTableCheck && *GameTableCheck) (*GameTableCheck)(file, root);
}

/// A second extension marks JSON that is no template, such as a recipe for the baker.
void CheckOtherJson(const std::string& file) {
    // "resources/Rock.json" is a template, as its stem "Rock" has no extension;
    // "resources/Rock.bake.json" is only parsed. In the next line `!isTemplate` therefore means a
    // scene.
    const bool isTemplate = file.starts_with("resources/") && !std::filesystem::path(file).stem().has_extension();
    if (isTemplate || file.starts_with("scenes/")) CheckObjects(Parsed(file), !isTemplate, SceneName(file));
    else Parsed(file);
}

struct FileKind {
    std::string_view Ending;
    void (*Check)(const std::string& file);
};

template <class T> constexpr FileKind AssetFiles{T::Extension, CheckAsset<T>};

/// The first that fits counts.
constexpr FileKind FileKinds[]{AssetFiles<AnimationClip>,
                               AssetFiles<AnimatorGraph>,
                               AssetFiles<AudioMixer>,
                               AssetFiles<Material>,
                               AssetFiles<Mesh>,
                               AssetFiles<Sprite>,
                               {".track.json", CheckAsset<Track>},
                               {"settings/keyboard.json", [](const std::string&) { Input(); }},
                               {"settings/physics.json", [](const std::string&) { physics::LayerMatrix::Check(); }},
                               {"settings/text.json", [](const std::string&) { InlineSprites(); }},
                               {".json", CheckOtherJson},
                               {".xml", CheckXml},
                               {".svg", CheckPicture},
                               {".png", CheckPicture}};

} // namespace

int CheckData(World& world, const SceneCheck& checkScene, const TableCheck& checkTable) {
    GameCheck = &checkScene;
    GameTableCheck = &checkTable;
    int checked = 0;
    for (const std::string& file : world.Assets.ListFiles("", "")) {
        // The search stops at the first ending that fits, so "a.track.json" must meet
        // ".track.json" before the general ".json". A new, longer ending belongs above the shorter
        // one that it contains.
        const auto kind = std::ranges::find_if(FileKinds, [&](auto& known) { return file.ends_with(known.Ending); });
        if (kind == std::end(FileKinds)) continue;
        // Counted before the check runs, so files that fail are included; those of no known kind
        // are not.
        ++checked;
        try {
            kind->Check(file);
        } catch (const std::exception& fault) {
            const bool namesFile = std::string_view(fault.what()).find(file) != std::string_view::npos;
            LogError("{}{}", namesFile ? "" : Format("data/{}: ", file), fault.what());
        }
        // Stands outside the `try`, so it also runs after a failed check, before the next file is
        // built.
        world.Graph().FreeDestroyed();
    }
    GameCheck = nullptr;
    GameTableCheck = nullptr;
    return checked;
}

void CheckSceneFile(World& world, const std::string& file, const SceneCheck& checkScene) {
    GameCheck = &checkScene;
    try {
        CheckObjects(world.Assets.OpenDocument(file).Root(), /*isScene=*/true, SceneName(file));
    } catch (...) {
        // The pointer may refer to a default argument that dies with the call, so it is cleared on
        // a throw as well.
        GameCheck = nullptr;
        throw;
    }
    GameCheck = nullptr;
}

} // namespace engine
