/*
 * Lists the asset files and reads the templates, tables and models among them, sorting what they
 * define and what they refer to into sets of names. The constructor does all the reading, and its
 * order matters: the template list has to be complete before the loop that goes over it. Each
 * template is loaded twice, as a plain tree for its field values and as an object for its
 * animators.
 */
#include "assets/Catalogue.h"

#include "engine/model/ModelAsset.h"
#include "engine/scene/ObjectTemplate.h"
#include "foundation/assets/ResourceStation.h"
#include "harness/Game.h"

#include <nlohmann/json.hpp>

namespace tuskhold {
namespace {

nlohmann::json ReadJson(const std::string& address) {
    return nlohmann::json::parse(App().Assets().ReadFile(address));
}

NameSet KeysOf(const nlohmann::json& object) {
    NameSet keys;
    for (const auto& entry : object.items()) {
        keys.insert(entry.key());
    }
    return keys;
}

// Null if the object has no component of that type or the component lacks the field, so callers
// test the result first.
const DataNode* FieldOf(const ObjectTemplate& object, std::string_view type, std::string_view field) {
    const auto component = std::ranges::find(object.components, type, &DataNode::key);
    return component != object.components.end() ? component->Find(field) : nullptr;
}

/// The states of the animator on the object itself, whether written out or its model's.
std::vector<Clip> ClipsOf(const ObjectTemplate& object) {
    std::vector<Clip> clips;
    // States written out in the template win: the model's clips are read only if the Animator has
    // no such field.
    if (const DataNode* states = FieldOf(object, "Animator", "states")) {
        for (const DataNode& state : states->items) {
            Clip& clip = clips.emplace_back();
            clip.name = state.Find("name")->scalar;
            clip.next = state.Find("next") != nullptr ? state.Find("next")->scalar : "";
        }
    } else if (const DataNode* file = FieldOf(object, "Model", "file")) {
        clips = App().Assets().Load<ModelAsset>("Model/" + file->scalar + ".glb").clips;
    }
    return clips;
}

} // namespace

Catalogue::Catalogue()
    : templates(Addresses("Template", ".yaml")), texts(KeysOf(ReadJson("Table/LocalizationTable.json"))) {
    templates.merge(Addresses("Particle", ".yaml"));
    templates.merge(Addresses("Scene", ".yaml"));
    for (const std::string& address : templates) {
        ReadFields(App().Assets().Load<DataNode>(address));
        ReadAnimators(App().Assets().Load<ObjectTemplate>(address));
    }
    for (const std::string& name : NamesIn(eBundle::Table)) {
        ReadTable(name);
    }
    for (const std::string& address : Addresses("Model", ".glb")) {
        ReadClipSounds(address);
    }
}

NameSet Catalogue::NamesIn(eBundle group) {
    NameSet names;
    for (const std::string& address : ResourceStation::GetResourceLocations(group)) {
        names.insert(std::filesystem::path(address).stem());
    }
    return names;
}

NameSet Catalogue::SpritesOf(eBundle atlas) {
    return KeysOf(ReadJson(ResourceStation::Address(atlas, EnumName(atlas))).at("sprites"));
}

NameSet Catalogue::Addresses(const std::string& folder, std::string_view extension) {
    const std::filesystem::path assets = ProjectFolder() / "assets";
    NameSet addresses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
        if (entry.path().extension() == extension) {
            // Relative to assets rather than to the folder, so that the result, such as
            // Template/Game/Orc.yaml, can be loaded as it stands.
            addresses.insert(entry.path().lexically_relative(assets));
        }
    }
    return addresses;
}

NameSet Catalogue::StatesOf(const ObjectTemplate& object) {
    NameSet states;
    for (const Clip& clip : ClipsOf(object)) {
        states.insert(clip.name);
    }
    for (const ObjectTemplate& child : object.children) {
        states.merge(StatesOf(child));
    }
    return states;
}

// The key alone decides the set, at whatever depth the field stands. A key that has no value
// anywhere gets no entry, so `fields.at` throws for it.
void Catalogue::ReadFields(const DataNode& node) {
    if (!node.scalar.empty()) {
        fields[node.key].insert(node.scalar);
    }
    for (const DataNode& item : node.items) {
        ReadFields(item);
    }
}

void Catalogue::ReadAnimators(const ObjectTemplate& object) {
    for (const DataNode& component : object.components) {
        // Merging takes names out of its source, so the states are gathered anew for each
        // component.
        statesNear[component.key].merge(StatesOf(object));
    }
    const std::vector<Clip> clips = ClipsOf(object);
    // The first clip is where the animator starts, so the search begins with the second. With
    // clips A, B and C, where B goes on to C, only B is kept: nothing leads to it.
    for (std::size_t index = 1; index < clips.size(); ++index) {
        if (std::ranges::count(clips, clips[index].name, &Clip::next) == 0) {
            statesForCode.insert(clips[index].name);
        }
    }
    for (const ObjectTemplate& child : object.children) {
        ReadAnimators(child);
    }
}

void Catalogue::ReadTable(const std::string& name) {
    // Going over a JSON object yields its values, so a table keyed by id is read row by row like a
    // plain array.
    for (const nlohmann::json& row : ReadJson(ResourceStation::Address(eBundle::Table, name))) {
        for (const auto& cell : row.items()) {
            if (cell.value().is_string() && !cell.value().get<std::string>().empty()) {
                columns[name + "." + cell.key()].insert(cell.value().get<std::string>());
            }
        }
    }
}

void Catalogue::ReadClipSounds(const std::string& address) {
    for (const Clip& clip : App().Assets().Load<ModelAsset>(address).clips) {
        for (const ClipEvent& event : clip.events) {
            if (event.name == "PlaySound") {
                clipSounds.insert(event.argument);
            }
        }
    }
}

} // namespace tuskhold
