#pragma once

#include "assets/SourceFile.h"
#include "foundation/assets/Bundle.h"

#include <map>

namespace tuskhold {

struct DataNode;
struct ObjectTemplate;

/// What assets/ holds and what its files name, found by walking the folder. It needs a running `Game`.
struct Catalogue {
    Catalogue();

    /// The names of a group's files.
    static NameSet NamesIn(eBundle group);
    static NameSet SpritesOf(eBundle atlas);

    /// Of every file below a folder with that extension.
    static NameSet Addresses(const std::string& folder, std::string_view extension);

    /// The animator states on an object and below it.
    static NameSet StatesOf(const ObjectTemplate& object);

    /// The addresses of scenes, templates and particle effects.
    NameSet templates;
    NameSet texts;

    /// The values that templates give to each field, and that tables hold in each column ("WarTable.LocalName").
    std::map<std::string, NameSet> fields;
    std::map<std::string, NameSet> columns;

    /// By a component's type: the animator states on and below the objects that carry one.
    std::map<std::string, NameSet> statesNear;

    /// The states that only code can reach, since no animator starts in them or goes on to them.
    NameSet statesForCode;

    /// The arguments of the "PlaySound" events in the models' clips.
    NameSet clipSounds;

private:
    void ReadFields(const DataNode& node);
    void ReadAnimators(const ObjectTemplate& object);
    void ReadTable(const std::string& name);
    void ReadClipSounds(const std::string& address);
};

} // namespace tuskhold
