/*
 * Builds scene objects from data in stages: `AddOne` or `AddScene`, then `CreateComponents`,
 * `Reveal` and `Awaken`. Adding creates the objects at once but only plans their components,
 * because templates, descriptions and overrides may all contribute entries to the same one. The
 * plans keep pointers to those entries, so the data must stay alive until `Reveal` is done. Until
 * `Awaken` succeeds, the builder's destructor takes the root objects down again.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/Format.h"
#include "engine/data/Codec.h"
#include "engine/scene/Placement.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"
#include "engine/scene/TickLists.h"

namespace engine {
namespace {

/// In the whole world, so that a spawner that runs away ends in an error, too.
constexpr std::size_t MostObjects = 200000;
constexpr int DeepestNesting = 200;

/// The keys that are looked up for every object, interned once.
struct {
    Name Template = "template", Title = "name", Tag = "tag", Layer = "layer", Active = "active",
         Components = "components", Children = "children", Overrides = "overrides", Type = "type";
} const Key;

Placement PlacementOf(const SceneObject& object) {
    return {{object.LocalPosition(), object.LocalRotation()}, object.LocalScale()};
}

void Place(SceneObject& object, const Placement& placement) {
    object.SetLocalPosition(placement.At.Position);
    object.SetLocalRotation(placement.At.Rotation);
    object.SetLocalScale(placement.Scale);
}

const ClassInfo& TypeOf(const Data& entry) {
    const Data& name = entry.Require(Key.Type);
    const ClassInfo* type = ClassInfo::Find(name.AsName());
    if (!type) name.Fail(Format("there is no component type \"{}\"", name.Text()));
    return *type;
}

/// Gives a failure that does not name a file the place of `data`.
template <class Action> void Blaming(const Data& data, Action action) {
    // Keeps a failure from being given a place twice. A message that contains ".json:" keeps its
    // text and becomes a `DataError`; one that starts with this data's place passes on unchanged,
    // type included; any other gets the place from `Fail`.
    try {
        action();
    } catch (const std::exception& failure) {
        if (std::string_view(failure.what()).find(".json:") != std::string_view::npos) throw DataError(failure.what());
        if (std::string_view(failure.what()).starts_with(data.Place())) throw;
        data.Fail(failure.what());
    }
}

} // namespace

ObjectBuilder::~ObjectBuilder() {
    // Still false when any stage has thrown, so a half-built set of objects does not stay in the
    // world.
    if (Awakened) return;
    for (SceneObject* root : RootObjects) Graph.DestroyNow(*root);
}

SceneObject& ObjectBuilder::AddOne(const Data& description, SceneObject* parent) {
    if (CountCopies(description) != 1) description.Fail("a template holds one object: put the row among its children");
    // Stays open for the builder's whole life, so a template that includes itself further down is
    // caught by `ApplyTemplate`.
    OpenTemplates.push_back(&description);
    return AddCopy(description, parent, 0);
}

void ObjectBuilder::AddScene(const Data& scene) {
    scene.AllowOnly({"objects"});
    AddAll(scene.Require("objects"), nullptr);
}

void ObjectBuilder::AddAll(const Data& descriptions, SceneObject* parent) {
    for (const Data& description : descriptions.Items()) {
        // A count of 0 adds nothing.
        for (int copy = 0, count = CountCopies(description); copy < count; ++copy) AddCopy(description, parent, copy);
    }
}

SceneObject& ObjectBuilder::AddCopy(const Data& description, SceneObject* parent, int copy) {
    if (Graph.ObjectCount() >= MostObjects) description.Fail("too many objects");
    // Depths 0 to 199 pass. Checking here lets the error name the description.
    if (Depth == DeepestNesting) description.Fail("objects are nested too deeply");
    SceneObject& object = Graph.NewObject({}, parent);
    // Tested before `level` takes effect, and recorded before `Apply`, so that the destructor also
    // finds a root whose description fails.
    if (Depth == 0) RootObjects.push_back(&object);
    const Nesting level(Depth, DeepestNesting, "");
    Apply(description, object);
    // Comes after `Apply`, because the copy is placed relative to the placement that the template
    // and description have produced.
    Place(object, PlaceCopy(description, PlacementOf(object), copy));
    return object;
}

void ObjectBuilder::Apply(const Data& description, SceneObject& object) {
    description.AllowOnly({"name", "position", "components", "children", "template", "rotation", "scale", "layer",
                           "tag", "active", "overrides", "on", "row"});
    // The template comes first, so that what follows replaces its values. Children are added to
    // the template's own, and overrides come last because they look up objects that the earlier
    // steps create.
    if (const Data* source = description.Find(Key.Template)) ApplyTemplate(*source, object);
    if (const Data* name = description.Find(Key.Title)) object.SetName(name->AsName());
    if (const Data* tag = description.Find(Key.Tag)) object.SetTag(tag->AsName());
    if (const Data* layer = description.Find(Key.Layer)) object.SetLayer(Decoded<Layer>(*layer));
    if (const Data* active = description.Find(Key.Active)) Graph.SetActiveFlag(object, active->Bool());

    // Starts from the object's present placement, so that the template's values are there to build
    // on.
    Placement placement = PlacementOf(object);
    placement.Read(description);
    Place(object, placement);

    if (const Data* components = description.Find(Key.Components)) PlanComponents(*components, object);
    if (const Data* children = description.Find(Key.Children)) AddAll(*children, &object);
    if (const Data* overrides = description.Find(Key.Overrides)) ApplyOverrides(*overrides, object);
}

void ObjectBuilder::ApplyTemplate(const Data& reference, SceneObject& object) {
    const Data& description = reference.IsText() ? Decoded<Asset<Template>>(reference)->Description : reference;
    // Compared by address. The entry is popped once the template is applied, so siblings may use
    // the same template; only one inside itself fails.
    if (std::ranges::count(OpenTemplates, &description) > 0) reference.Fail("the template includes itself");
    if (CountCopies(description) != 1) description.Fail("a template holds one object: put the row among its children");
    if (reference.IsText() && object.GetName().IsEmpty()) {
        // "props/lamp" gives "lamp". Without a slash, `npos + 1` wraps to 0 and the whole text is
        // the name. A nested template finds the name already set and leaves it.
        object.SetName(std::string_view(reference.Text()).substr(reference.Text().rfind('/') + 1));
    }
    OpenTemplates.push_back(&description);
    Apply(description, object);
    OpenTemplates.pop_back();
}

void ObjectBuilder::ApplyOverrides(const Data& overrides, SceneObject& object) {
    for (const auto& [path, changes] : overrides.Members()) {
        SceneObject* inner = FindNearestBelow(object, path.Text());
        if (!inner) overrides.Fail(Format("there is no inner object \"{}\"", path));
        if (changes.Find("row")) changes.Fail("an override cannot make a row");
        Apply(changes, *inner);
        Place(*inner, PlaceCopy(changes, PlacementOf(*inner), 0));
    }
}

void ObjectBuilder::PlanComponents(const Data& entries, SceneObject& object) {
    // Indices rather than pointers, since `Plans` moves its elements as it grows.
    std::vector<std::size_t>& own = PlansOfObject[&object];
    // A copy from before this list, so two entries of one type in the same list make two
    // components instead of merging.
    std::vector<std::size_t> unclaimed = own;
    for (const Data& entry : entries.Items()) {
        const ClassInfo& type = TypeOf(entry);
        auto match = std::ranges::find(unclaimed, &type, [&](std::size_t plan) { return Plans[plan].Type; });

        // A base class stands for the template's component, and a subclass takes its place.
        const auto isRelated = [&](std::size_t plan) {
            return type.IsA(*Plans[plan].Type) || Plans[plan].Type->IsA(type);
        };
        // Only when no exact match is left, so a related type does not take a component from its
        // exact entry while both are unclaimed.
        if (match == unclaimed.end()) match = std::ranges::find_if(unclaimed, isRelated);

        if (match == unclaimed.end()) {
            own.push_back(Plans.size());
            Plans.push_back({&object, &type, {&entry}});
            continue;
        }
        Plan& plan = Plans[*match];
        // The type only ever narrows: an entry that names a base class keeps the subclass already
        // planned.
        if (type.IsA(*plan.Type)) plan.Type = &type;
        plan.Entries.push_back(&entry);
        // Claimed, so a second entry of this type goes to the next component.
        unclaimed.erase(match);
    }
}

void ObjectBuilder::CreateComponents() {
    for (Plan& plan : Plans) {
        Blaming(*plan.Entries.back(), [&] { plan.Made = &Graph.NewComponent(*plan.Object, *plan.Type); });
    }
    // A second pass, because a field may refer to a component that belongs to a later plan.
    for (const Plan& plan : Plans) LoadFields(plan);
}

void ObjectBuilder::LoadFields(const Plan& plan) const {
    const ReferenceScope scope(*plan.Object, RootObjects);
    for (auto entry = plan.Entries.begin(); entry != plan.Entries.end(); ++entry) {
        for (const Data::Member& member : (*entry)->Members()) {
            const auto overrides = [&](const Data* later) { return later->Find(member.Key) != nullptr; };
            // Entries run from the innermost template outwards, and the last one with a key wins.
            // If a template sets a field to 1 and the object sets it to 5, only 5 is loaded, and
            // the setter never sees 1.
            if (member.Key == Key.Type || std::any_of(entry + 1, plan.Entries.end(), overrides)) continue;
            const FieldInfo* field = plan.Type->FindField(member.Key);
            if (!field) (*entry)->Fail(Format("{} has no field \"{}\"", plan.Type->ClassName, member.Key));
            Blaming(member.Value, [&] { field->Load(plan.Made, member.Value); });
        }
    }
}

void ObjectBuilder::Reveal() {
    Graph.Reveal(RootObjects);
    // Needs `Made` from `CreateComponents`. Sorting leaves the indices in `PlansOfObject` stale,
    // so no components can be planned after this.
    std::ranges::sort(Plans, RunsBefore, &Plan::Made);
    for (const Plan& plan : Plans) {
        if (!plan.Made->IsDestroyed()) Blaming(*plan.Entries.back(), [&] { plan.Made->OnLoaded(); });
    }
}

void ObjectBuilder::Awaken() {
    Graph.Awaken(RootObjects);
    // Set last, so that a failure in `Awaken` still leaves the destructor to clean up.
    Awakened = true;
}

} // namespace engine
