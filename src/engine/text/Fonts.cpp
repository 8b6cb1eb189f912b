/*
 * Finds the face for a font name in two steps, name and then language, and loads it through the
 * asset store.
 */
#include "engine/text/Fonts.h"

#include "engine/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/DataNode.h"
#include "engine/text/Typeface.h"

#include <fmt/format.h>

namespace tuskhold {

const Typeface& Fonts::Face(std::string_view name) const {
    AssetStore& store = App().Assets();
    const auto& index = store.Load<DataNode>("Font/Fonts.json");
    const DataNode* files = index.Find(name);
    const DataNode* file = files == nullptr ? nullptr : files->Find(language);
    // Either miss ends here, and Fail throws, so file is not null below.
    if (file == nullptr) {
        index.Fail(fmt::format("there is no font \"{}\" for the language {}", name, language));
    }
    return store.Load<Typeface>("Font/" + file->scalar);
}

} // namespace tuskhold
