#include "engine/Physics.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Parse.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/core/stage/PlayerStart.h"
#include "game/core/touch/TouchLayout.h"
#include "game/objects/ObjectBase.h"
#include "game/objects/rides/Bungee.h"
#include "game/objects/rides/UpDownReel.h"
#include "game/setpieces/jungle/Eagle.h"
#include "game/setpieces/vehicles/Vehicle.h"
#include "game/setpieces/waterbase/Balancer.h"
#include "game/ui/menu/OptionTables.h"
#include "tests/play/GameTest.h"
#include "tests/play/Masher.h"
#include "tests/play/Watchdog.h"
#include "tests/support/SaveFileSample.h"

// A bout is one launch of the game under mashed controls, and its number is its seed. In a stage it visits the start,
// and then as each character a random spot and, where the stage has them, a companion to become or a ride. A few brief
// bouts are played, or the long ones that the variable VARKO_BOUTS names ("0-29", "7"). The brief plan also replays the
// long bouts that once found a fault.

namespace game {
namespace {

constexpr std::array FrameRates{30, 60, 120};

constexpr float LongVisitSeconds = 12;

struct Plan {
    int FirstBout = 0;
    int LastBout = std::ssize(FrameRates) - 1;
    float VisitSeconds = 3;
    List<int> LongBouts; ///< played after the range
};

Plan ChoosePlan(const std::string& scene) {
    static const std::map<std::string, List<int>> faultyBouts{
        {"gvt_a_vk", {20001}}, {"gvt_b_vk", {20000}},       {"hqz_b_vk", {519}},  {"kzm_a_vk", {14096}},
        {"nzx_b_vk", {4039}},  {"rqf_a_vk", {1203}},        {"rqf_b_vk", {6132}}, {"test_tv", {8004}},
        {"uxe_b_vk", {10010}}, {"zlw_a_vk", {2044, 20127}}, {"zlw_b_vk", {20033}}};
    const char* variable = std::getenv("VARKO_BOUTS");
    if (!variable) return {.LongBouts = faultyBouts.contains(scene) ? faultyBouts.at(scene) : List<int>{}};
    const std::string_view range = variable;
    const std::size_t dash = range.find('-');
    return {ParseNumber<int>(range.substr(0, dash)).value(), ParseNumber<int>(range.substr(dash + 1)).value(),
            LongVisitSeconds};
}

std::set<std::string> SceneNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(InstalledDataFolders().front() / "scenes")) {
        names.insert(file.path().stem());
    }
    return names;
}

List<Name> CharacterNames() {
    List<Name> names;
    for (const std::string_view name : EnumNames<PlayerBase::Prefab>) {
        if (Load<Template>(Format("DefaultPrefabs/Player/{}", name))) names.emplace_back(name);
    }
    return names;
}

/// Open, level ground that is in plain view a few units from a place.
std::optional<Vector3> FindGroundNear(Vector3 place, RandomGenerator& dice) {
    const LayerMask solids = PlayerBase::Collision_Mask();
    const Vector3 above = place + Vector3::Up, aside = above + dice.InsideUnitSphere().WithY(0) * 8;
    RaycastHit ground;
    if (Linecast(above, aside, solids) || Linecast(aside, above, solids)) return std::nullopt;
    if (!Raycast(aside, Vector3::Down, ground, 6, solids) || ground.Normal.y < 0.8f) return std::nullopt;
    const bool isWithinGuide = Raycast(aside + Vector3::Up * 50, Vector3::Down, 50, LayerMask{"PlayerGuide"});
    const bool isOpen =
        OverlapSphere(ground.Point + Vector3::Up * 1.2f, 0.8f, DefaultQueryLayers(), TriggerQuery::Ignore).IsEmpty();
    return isOpen && !isWithinGuide ? std::optional(ground.Point) : std::nullopt;
}

/// A place to start from, facing an object of the stage.
struct Spot {
    Pose Start;
    Vector3 Sight; ///< where the object stood
};

/// Spots kept by the object's class, so that a stage's one lever is visited as often as all its rings.
using Spots = std::map<std::string, List<Spot>>;

Spots FindSpots(RandomGenerator& dice) {
    List<Ref<Component>> sights{FindComponent<PlayerStart>()};
    for (const auto object : FindComponents<ObjectBase>()) sights.push_back(object);

    Spots spots;
    for (const auto sight : sights) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto ground = FindGroundNear(sight->Position(), dice);
            if (!ground) continue;
            spots[sight->Class().ClassName.Text()].push_back(
                {{*ground, LookRotation((sight->Position() - *ground).WithY(0))}, sight->Position()});
        }
    }
    return spots;
}

/// The objects that change who plays, or that carry the player: each character is sent to one of them in every bout,
/// since a visit to a random spot seldom lands beside one.
Spots SoughtSpots(const Spots& spots) {
    Spots sought;
    for (const auto& [name, found] : spots) {
        const ClassInfo* type = ClassInfo::Find(name);
        const auto isA = [&](const ClassInfo& kind) { return type && type->IsA(kind); };
        if (isA(ClassOf<AmigoSwitch>()) || isA(ClassOf<Vehicle>()) || isA(ClassOf<Uxe_Balancer>()) ||
            isA(ClassOf<Eagle>()) || isA(ClassOf<Bungee>()) || isA(ClassOf<UpDownReel>()))
            sought[name] = found;
    }
    return sought;
}

/// The object that a spot faces, in the scene as loaded again.
Ref<Component> ObjectAt(Vector3 sight) {
    Ref<Component> nearest;
    for (const auto object : FindComponents<ObjectBase>()) {
        if (!nearest || Distance(object->Position(), sight) < Distance(nearest->Position(), sight)) nearest = object;
    }
    return nearest;
}

class RandomPlay : public GameTest, public testing::WithParamInterface<std::string> {
public:
    void PlayBout(int bout, float visitSeconds) {
        Dice = RandomGenerator(bout);
        for (const char letter : Scene) Dice = RandomGenerator(Dice.Bits() + letter);
        FramesPerSecond = FrameRates.at(bout % FrameRates.size());
        IsSeenAndHeard = bout % 4 == 0;
        Begin();

        Masher hands(Dice);
        Watchdog watchdog;
        const auto start = FindComponent<PlayerStart>();
        if (!start) return Visit(hands, watchdog, visitSeconds * 3);

        // The section's own character twice, since it is the one that the section is made for.
        List<Name> characters = CharacterNames();
        characters.push_back(start->Player_Name);
        const Spots spots = FindSpots(Dice);
        Visit(hands, watchdog, visitSeconds);
        for (const Name character : characters) {
            if (IsOver) return;
            if (!spots.empty()) RespawnAs(character, AnyOf(AnyOf(spots).second).Start);
            Visit(hands, watchdog, visitSeconds);
        }
        // Last, so that the bouts before these visits play as they always did.
        const Spots sought = SoughtSpots(spots);
        for (const Name character : characters) {
            if (IsOver || sought.empty()) return;
            const Spot& spot = AnyOf(AnyOf(sought).second);
            RespawnAs(character, spot.Start);
            hands.Seek(ObjectAt(spot.Sight));
            Visit(hands, watchdog, visitSeconds);
        }
    }

    // How far the play got.
    long long FramesPlayed = 0;
    std::set<std::string> StatesMet;

private:
    template <class Items> const typename Items::value_type& AnyOf(const Items& items) {
        return *std::next(items.begin(), Dice.Range(0, static_cast<int>(items.size())));
    }

    /// Launches with random options, and half of the time with every gem.
    void Begin() {
        const SaveFileSample everyGem{.Lives = 9, .Gems = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .GemCount = 9};
        UserFolder.Write("GameData.bin", Dice.Value() < 0.5f ? everyGem.Bytes() : "");
        UserFolder.Write("preferences.json", "{}");
        Launch();
        TheWorld->Random = RandomGenerator(Dice.Bits());
        IsOver = false;
        if (IsSeenAndHeard) OpenAudioLoopback();
        ChooseOptions();
        GameManager::Instance()->LoadingTo = "test_a_vk"; // for the loading screens
        Scenes().LoadNow(Scene);
    }

    void ChooseOptions() {
        using enum MenuPage;
        for (const MenuPage page : {VideoTab, GameTab, AudioTab, GameRoom, UIConfig}) {
            for (const OptionRow& row : OptionTable::Of(page).Rows) {
                for (int steps = Dice.Range(0, 10); row.IsEditable() && steps > 0; --steps)
                    row.Step(Settings::Options(), 1);
            }
        }
        Settings::Options().TouchControlUI = Dice.Value() < 0.15f;
        Settings::Instance()->SaveSettings();
        Settings::Instance()->SetGlobalSettings();
    }

    void RespawnAs(Name character, const Pose& spot) {
        CheckpointData checkpoint;
        checkpoint.Position = spot.Position;
        checkpoint.Rotation = spot.Rotation;
        checkpoint.PlayerPrefab = character;
        Attempt().checkpoint = checkpoint;
        Attempt().rings = Dice.Range(0, 3) * 50;
        SetTimeScale(1);
        Scenes().LoadNow(Scene);
        // A section shows its own character's overlay, which may lack the buttons of a character sent there: a board
        // rider needs his dash to leave flat ground. As the player starts, the overlay fits those who have their own.
        FindComponent<TouchLayout>()->Gameplay_Normal();
    }

    /// Plays for that long, and then until the watchdog has nothing to follow up and no scene is on its way, since a
    /// respawn would land in the middle of the change.
    void Visit(Masher& hands, Watchdog& watchdog, float seconds) {
        const float frameLength = 1.0f / static_cast<float>(FramesPerSecond);
        const bool isStage = static_cast<bool>(FindComponent<PlayerStart>());
        const auto isLoading = [] { return GameManager::Instance()->GameState == GameManager::State::Loading; };
        for (; !IsOver && (seconds > 0 || !watchdog.IsAtEase() || isLoading()); seconds -= frameLength) {
            if (isStage && Scenes().ActiveScene() == "MainMenu") seconds = Min(seconds, 1.0f); // it has its own bouts
            hands.MayPause = watchdog.IsAtEase();
            hands.Act(frameLength);
            RunFrames(1);
            ++FramesPlayed;
            if (const auto player = FindComponent<PlayerBase>()) StatesMet.insert(player->GetState().Text());
            if (IsSeenAndHeard && TheWorld->Time.Frame() % (2 * FramesPerSecond) == 0) LookAndListen();

            auto fault = watchdog.Check(frameLength);
            if (!Logged.Errors.empty()) fault = TakeErrors().front();
            if (fault) ADD_FAILURE() << *fault << '\n' << watchdog.History();
            IsOver = fault || TheWorld->QuitRequested;
        }
    }

    void LookAndListen() {
        DrawSmallFrame();
        EXPECT_TRUE(MixesCleanly());
    }

    const std::string Scene = GetParam();
    RandomGenerator Dice;
    bool IsSeenAndHeard = false;
    bool IsOver = false;
};

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(SceneNames()), [](const auto& scene) { return scene.param; });

TEST_P(RandomPlay, BreaksNothing) {
    const Plan plan = ChoosePlan(GetParam());
    const auto play = [&](int bout, float visitSeconds) {
        SCOPED_TRACE(Format("bout {} of {}", bout, GetParam()));
        PlayBout(bout, visitSeconds);
        Logged.Infos.clear();
    };
    for (int bout = plan.FirstBout; bout <= plan.LastBout; ++bout) play(bout, plan.VisitSeconds);
    for (const int bout : plan.LongBouts) play(bout, LongVisitSeconds);
    std::cout << FramesPlayed << " frames from " << GetParam() << ", in the states";
    for (const std::string& state : StatesMet) std::cout << ' ' << state;
    std::cout << '\n';
}

using WatchdogTest = PlayTest;

TEST_F(WatchdogTest, NoticesAFallThroughTheFloorAnEndlessFallAndALock) {
    const std::pair<std::function<void()>, const char*> mishaps[]{
        {[&] {
             Teleport({0, -3, 0});
         },
         "went through 'Floor'"},
        {[&] {
             Teleport({3000, 0, 0});
         },
         "under the world"},
        {[&] { Player().SetEnabled(false); }, "never leaves a place"}};
    FramesPerSecond = 30;
    for (const auto& [mishap, complaint] : mishaps) {
        Play();
        Watchdog watchdog;
        std::optional<std::string> fault = watchdog.Check(0);
        ASSERT_FALSE(fault);
        mishap();
        RunFrames(1);
        ASSERT_TRUE(RunUntil([&] { return (fault = watchdog.Check(1.0f / 30)).has_value(); }, 100)) << complaint;
        EXPECT_THAT(*fault, testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace game
