/*
 * Turns labels into checked items once, in the constructor; each call of Line then writes one JSON
 * record with the frame, the scene and a value for each item. Labels that could never have a value
 * are refused up front. At run time a missing component, body or field is therefore no error: it
 * is written as null, and the keys stay the same from line to line.
 */
#include "engine/platform/Trace.h"

#include "engine/Scene.h"
#include "engine/core/Parse.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

bool CanHave(const ClassInfo& type, Name member) {
    // A subclass's field is enough, so the component found later may still lack the member;
    // WriteMember then writes null.
    const auto hasIt = [&](const ClassInfo* other) { return other->IsA(type) && other->FindField(member); };
    return member.IsAnyOf("position", "rotation", "velocity") || std::ranges::any_of(ClassInfo::All(), hasIt);
}

void WriteMember(JsonWriter& out, const Component& component, Name member) {
    // Registered fields come first: a class with its own field named "velocity" reports that, not
    // its body's.
    if (const FieldInfo* field = component.Class().FindField(member)) return field->Trace(&component, out);
    if (member == "position") return Encode(out, component.Position());
    if (member == "rotation") return Encode(out, component.Rotation());
    const auto body = component.Object().GetComponentInParent<RigidBody>();
    if (member == "velocity" && body) return Encode(out, body->Velocity());
    out.Null();
}

} // namespace

Trace::Trace(const std::vector<std::string>& items) {
    for (const std::string& label : items) {
        Item item = Parse(Trimmed(label));
        // A record of JSON names each of its keys once.
        if (std::ranges::find(Items, item.Label, &Item::Label) != Items.end()) {
            throw DataError(Format("--trace {}: is named twice", item.Label));
        }
        Items.push_back(std::move(item));
    }
}

Trace::Item Trace::Parse(std::string_view label) {
    const auto refuse = [&](std::string_view why) { return DataError(Format("--trace {}: {}", label, why)); };
    const std::size_t colon = label.find(':');
    const std::string_view object = colon == label.npos ? std::string_view() : label.substr(0, colon);
    const std::string_view entry = colon == label.npos ? label : label.substr(colon + 1);
    // Searched only after the first colon, so "Lamp 1.5:Light.Color" reads as object "Lamp 1.5",
    // class "Light" and member "Color".
    const std::size_t dot = entry.find('.');
    if (dot == entry.npos || (colon != label.npos && object.empty())) throw refuse("expected Class.Member or Name:Class.Member");
    const Item item{std::string(label), std::string(object), ClassInfo::Find(entry.substr(0, dot)), entry.substr(dot + 1)};
    if (!item.Class) throw refuse("there is no such class");
    if (!CanHave(*item.Class, item.Member)) throw refuse("the class has no such member");
    return item;
}

std::string Trace::Line() const {
    JsonWriter out;
    out.BeginRecord();
    out.Key("frame");
    out.Int(World::Current().Time.Frame() - 1);
    out.Key("scene");
    Encode(out, Scenes().ActiveScene());
    for (const Item& item : Items) {
        out.Key(item.Label);
        const Component* source = nullptr;
        for (const auto& component : ComponentsOfClass(*item.Class)) {
            if (item.Object.empty() || component->Object().GetName() == item.Object) {
                source = component;
                break;
            }
        }
        // Taken after the key is written. A getter that throws may leave a value half written;
        // going back to this copy lets the null follow the key directly.
        const JsonWriter before = out;
        try {
            source ? WriteMember(out, *source, item.Member) : out.Null();
        } catch (const Error&) {
            // A getter that follows a reference to nothing has no value; watching must not change the run.
            out = before;
            out.Null();
        }
    }
    out.EndRecord();
    return out.Result();
}

} // namespace engine
