#pragma once

namespace tuskhold {

/// The groups of assets. Each is one folder, and holds one kind of file.
enum class eBundle {
    Game,
    TrainingOrc,
    CommonOrc,
    UI,
    Element,
    Particle,
    IconSpriteAtlas,
    TrainingBackSpriteAtlas,
    Table,
    DataAsset,
    BGM,
    Sound,
    Font,
    Tutorial,
};

} // namespace tuskhold
